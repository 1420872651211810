/*
 * Adds a contest to the menu: a tile, the window that it opens, and the window's contents.
 * CreatePromoWindow has to succeed first, as the tile is not built without a window to open.
 * UpdatePromoMenu then builds the tile when its models are there and keeps its visibility and
 * badge current. OpenPromo records the first visit in the saved state, which is what puts the
 * badge out. FillPromo emits the rows from top to bottom, and both the entry row and the message
 * that Send prepares carry the same player id.
 */
#include "game/ui/windows/PromoWindow.h"

#include "engine/base/Random.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Clock.h"
#include "engine/system/Links.h"
#include "engine/system/Preferences.h"
#include "game/core/Analytics.h"
#include "game/core/GameSettings.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/core/Wallet.h"
#include "game/ui/screens/MenuTiles.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/RowText.h"
#include "game/ui/windows/SocialMenu.h"
#include "game/ui/windows/WindowBodies.h"

namespace Railway::Game {
namespace {

using namespace RowText;

constexpr Color PromoGold{0.98f, 0.75f, 0.2f, 1};
constexpr Color PromoCard{0.1f, 0.14f, 0.23f, 0.96f};
constexpr Color TitleGold{1, 0.86f, 0.35f, 1};
constexpr std::string_view NoteTint = "c9d3ea";
constexpr int RuleCount = 5;

constexpr const char* PlayerIdKey = "player_id";
// Eight picks from 32 signs allow 32^8 ids, about 1.1 trillion.
constexpr int PlayerIdLength = 8;
constexpr std::string_view PlayerIdSigns = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";  // none that is read as another

struct PrizeTier {
    const char* views;
    Price money{};                ///< the prize of a small tier; a big one wins a train
    const char* extra = nullptr;  ///< the key of what comes with the train

    // A tier counts as big simply because it names no money, so an entry written with the views
    // alone, like "25 000", promises the train.
    bool IsBig() const { return money.amount == 0; }
    std::string Prize() const {
        if (!IsBig()) return Wallet::WithIcon(money.currency, money.amount);
        return Loc::T("promo.loco_set") + (extra ? " + " + Loc::T(extra) : "");
    }
};

// The order matters: the last entry is drawn as the main prize, and an entry's position goes into
// its row key.
constexpr PrizeTier PrizeTiers[] = {
    {"1 000", {Currency::Coins, 5000}}, {"5 000", {Currency::Gems, 50}}, {"10 000", {Currency::Gems, 100}}, {"25 000"},
    {"50 000", {}, "promo.starter"},    {"100 000", {}, "promo.driver"},
};

constexpr float PanelMultiplier = 1.9375f;  ///< corners of 16
constexpr float ViewsMultiplier = 1.4090909f;
constexpr float TextsRight = 30;  ///< from the right edge of the panel
constexpr Vec2 LabelShadow{1, -1};

/// A rounded panel stretched over its parent, `inset` in on every side.
UiImage& PPanel(UiParent parent, std::string name, Color color, Insets inset) {
    return SocialMenu::Pill(parent, std::move(name), At::Fill(inset), color, PanelMultiplier);
}

/// Wrapped across its box, and running on below it rather than losing a line.
UiText& PLabel(UiParent parent, std::string name, const Placement& at, const std::string& text, TextStyle style) {
    UiText& label = Ui::Label(parent, std::move(name), at, text, style);
    label.SetShadow(LabelShadow);
    label.SetTruncate(false);
    return label;
}

/// Across the parent from `left` to 30 short of its right edge, `top` below its top edge.
Placement PPlace(float left, float top, float height) {
    return At::TopBand(height, {left, 0, TextsRight, top});
}

void BuildHero(UiRect& row, const SpritePtr& artwork) {
    // The second inset is the bottom one: 10 of the row's 230 stay empty as a gap to the next row.
    // The frame is not a drawn outline but this gold panel showing 4 wide around the darker one
    // inside it.
    UiImage& hero = PPanel(row, "Hero", PromoGold, {0, 10, 0, 0});
    UiImage& inner = PPanel(hero, "Inner", {0.16f, 0.12f, 0.3f, 1}, 4);
    if (artwork) Ui::Picture(inner, "Icon", At::Left({28, 0}, {150, 150}), artwork);
    // The picture takes 28 to 178, so the text starts at 205 beside it; without artwork the text
    // moves left to 36.
    const float left = artwork ? 205 : 36;
    const auto line = [&](std::string name, float top, float height, const std::string& text, TextStyle style) {
        style.align = Anchor::UpperLeft;
        PLabel(inner, std::move(name), PPlace(left, top, height), text, style);
    };
    line("Title", 22, 70, Loc::T("promo.title"), {.size = 50, .color = TitleGold, .bold = true});
    line("Sub", 94, 66, Loc::T("promo.intro"), {.size = 25, .color = {0.92f, 0.94f, 1, 1}});
    line("Dates", 162, 34, Loc::T("promo.dates"), {.size = 22, .color = {0.6f, 0.85f, 1, 1}, .bold = true});
}

void BuildPrize(UiRect& row, const PrizeTier& tier) {
    // The main prize is recognised by its address, so `tier` must be the element of PrizeTiers
    // itself; a copy would be drawn as an ordinary card.
    const bool top = &tier == std::end(PrizeTiers) - 1;
    UiImage& card = PPanel(row, "Card", top ? PromoGold : Color{0.24f, 0.3f, 0.45f, 1}, {0, 6, 0, 0});
    UiImage& inner = top ? PPanel(card, "Inner", {0.2f, 0.15f, 0.06f, 1}, 3) : PPanel(card, "Inner", PromoCard, 2);
    UiImage& views = SocialMenu::Pill(inner, "Views", At::LeftBand(300, {10, 8}),
                                      tier.IsBig() ? PromoGold : Color{0.25f, 0.5f, 0.85f, 1}, ViewsMultiplier);
    PLabel(views, "Text", At::Fill(), Loc::T("promo.views", tier.views),
           {.size = 25, .color = tier.IsBig() ? Color{0.16f, 0.1f, 0.02f, 1} : Color::White, .bold = true});

    const std::string prize = tier.Prize() + (top ? "   " + Small(Tinted(GoldTint, Loc::T("promo.main_prize"))) : "");
    PLabel(inner, "Prize", At::Fill({340, 0, 16, 0}), prize,
           {.size = 27, .color = top ? TitleGold : Color::White, .align = Anchor::MiddleLeft, .bold = true});
}

/// A drawn row is built once for its key, so the key holds the language.
std::string InLanguage(std::string_view key) {
    return Format("{0}_{1}", key, Loc::Language());
}

}  // namespace

bool PromoWindow::PromoRunning() {
    // The end is exclusive: at the very moment of PromoEnd the contest is over.
    return Clock::UnixNow() < Calendar::FromLocal(PromoEnd);
}

bool PromoWindow::PromoSeen() {
    // Readiness is tested first because the state must not be read before the game is up. Until
    // then the answer is "not seen".
    return RailwayGame::IsReady() && std::ranges::count(Root().State().hintsSeen, PromoSeenKey) > 0;
}

SpritePtr PromoWindow::PromoHintIcon() const {
    return promoMenu && promoMenu->icon ? promoMenu->icon->GetSprite() : nullptr;
}

// The first call makes the id and writes it out at once, so the id that the player has read or
// sent is still the same after a restart. Later calls only read it back.
std::string PromoWindow::PlayerId() {
    std::string id = Preferences::GetString(PlayerIdKey);
    if (!id.empty()) return id;
    for (int i = 0; i < PlayerIdLength; ++i) id += Random::Pick(PlayerIdSigns);
    Preferences::SetString(PlayerIdKey, id);
    PlayerPrefsSaveBackend::SavePreferences();
    return id;
}

void PromoWindow::CreatePromoWindow() {
    MenuWindows& windows = ui.Windows();
    // A second call changes nothing, and without a settings window there is nothing to copy.
    if (windows.promoWindow || !windows.view.settingsWindow) return;
    const Object& original = windows.view.settingsWindow->Owner();
    // The copy starts inactive, so it is not on show while it still holds the rows and title of
    // the settings.
    Object& copy = original.CloneInactive(original.Parent());
    copy.name = "PromoWindow";
    const UiWindow& window = *(windows.promoWindow = copy.Get<UiWindow>());

    if (window.content)
        for (Object* row : std::vector(window.content->Owner().Children())) row->DestroyNow();
    Widgets::SetTextKey(window.title, "promo.window");
}

void PromoWindow::UpdatePromoMenu() {
    // Building can fail while the tiles it copies from are not there yet. The pointer then stays
    // null, and the next call tries again.
    if (!promoMenu) BuildPromoMenu();
    if (!promoMenu) return;
    promoMenu->Owner().SetActive(PromoRunning() && SocialMenu::LinksOnOffer());
    promoMenu->SetBadge(!PromoSeen());
}

void PromoWindow::BuildPromoMenu() {
    const MenuButton* source = ui.Tiles().view.passButton;
    // The pass button lends the tile its looks, the spare tile its parent and its place.
    const MenuButton* spare = ui.Bodies().social.SpareTile();
    if (!source || !spare || !ui.Windows().promoWindow) return;
    promoMenu = SocialMenu::CloneTile(*source, spare->Owner().Parent(), {"PromoVideo", promoSprite, "promo.menu"},
                                      [this] { OpenPromo(); });
    promoMenu->Owner().Get<UiRect>()->Place(spare->Owner().Get<UiRect>()->Placed());
    MenuTiles::TwoLineLabel(promoMenu);
}

void PromoWindow::OpenPromo() {
    if (!ui.Windows().promoWindow) return;
    // The mark is set once per saved game, so the analytics event counts first openings and not
    // every visit. If the game is not ready, the window still opens and the mark is left for a
    // later time.
    if (RailwayGame::IsReady() && !PromoSeen()) {
        Root().State().hintsSeen.emplace_back(PromoSeenKey);
        Root().RequestSave();
        Analytics::Event("promo_open");
    }
    ui.OpenWindow(ui.Windows().promoWindow);
}

void PromoWindow::FillPromo() {
    List().Custom(InLanguage("promo_hero"), 230, [this](UiRect& row) { BuildHero(row, promoSprite); });
    FillPrizes();
    FillRules();
    FillEntry();
}

void PromoWindow::FillPrizes() {
    List().Header("promo_prizes", Loc::T("promo.prizes"));
    List().Line("promo_prizes_note", Sized(21, Tinted(NoteTint, Loc::T("promo.prizes_note"))), 34);
    // The row builders capture `tier` by reference, which stays valid after the loop because
    // PrizeTiers is a constant of the file. Subtracting the array's start gives the index, so the
    // first card's key begins with "promo_prize_0".
    for (const PrizeTier& tier : PrizeTiers)
        List().Custom(InLanguage(Format("promo_prize_{0}", &tier - PrizeTiers)), 74,
                      [&tier](UiRect& row) { BuildPrize(row, tier); });
}

void PromoWindow::FillRules() {
    List().Header("promo_rules", Loc::T("promo.rules"));
    // The texts are numbered from promo.rule1 to promo.rule5, so RuleCount has to match the number
    // of texts.
    for (int rule = 1; rule <= RuleCount; ++rule) {
        const std::string number = std::to_string(rule);
        List().Line("promo_rule_" + number, Tinted(GoldTint, "•") + "  " + Loc::T("promo.rule" + number));
    }
}

void PromoWindow::FillEntry() {
    List().Header("promo_how", Loc::T("promo.how"));
    List().Line("promo_how_text", Loc::T("promo.how_text", GameSettings::Current.contestContact));

    const std::string idText = Bold(Loc::T("promo_code.your_id")) + "  " + Tinted(GoldTint, Sized(30, PlayerId())) +
                               "\n" + Sized(19, Tinted(NoteTint, Loc::T("promo.id_hint")));
    const auto copy = [this] {
        Clipboard::SetText(PlayerId());
        ui.Say(Loc::T("promo_code.copied"));
    };
    List().ActionRow("promo_id", idText, Loc::T("promo_code.copy"), true, copy, 84);
    List().Line("promo_note", Small(Tinted("9aa6c0", Loc::T("promo.note"))), 34);
    List().Buttons("promo_send", Bold(Loc::T("promo.send_hint")), {Loc::T("promo.send")}, {}, {Send},
                   {UiList::ClaimGreen}, 90, 460);
    // Icon names no row, so it has to come right after the row it is meant for.
    List().Icon(ui.Bodies().social.telegramSprite);
}

// The event is recorded even when no conversation is configured, in which case nothing opens. The
// message is escaped because spaces or an ampersand would cut the query short, and the configured
// link must not have a query of its own, as "?text=" is appended to it.
void PromoWindow::Send() {
    Analytics::Event("promo_send");
    const std::string& conversation = GameSettings::Current.links["contest"];
    if (!conversation.empty())
        Links::Open(conversation + "?text=" + Links::Escape(Loc::T("promo.tg_message", PlayerId())));
}

}  // namespace Railway::Game
