/*
 * Writes the help pages: for a topic key it supplies the rows of text, the icon and the traits
 * that say when the page may appear. WritePage puts the rows together from localised paragraphs,
 * extras worked out from the catalogue and the current rules, and a closing tip. The station page
 * takes its own path, because it depends on the site where the train stands. Tables hold what
 * differs by key, and Find looks them up. Nothing is kept between calls, so a page reflects the
 * game at the moment it is written.
 */
#include "game/ui/hud/hints/HintPages.h"

#include "engine/base/Utf8.h"
#include "engine/scene/Resources.h"
#include "game/core/GameBalance.h"
#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"
#include "game/economy/OrdersService.h"
#include "game/localisation/CurrencyMarks.h"
#include "game/localisation/Loc.h"
#include "game/platform/AdsManager.h"
#include "game/stations/CargoManager.h"
#include "game/track/CargoStation.h"
#include "game/trains/SpeedLimits.h"
#include "game/ui/hud/HudText.h"
#include "game/ui/hud/SwitchCard.h"
#include "game/ui/hud/hints/DrivingHints.h"
#include "game/ui/kit/GameIcons.h"
#include "game/ui/screens/MenuTiles.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/WindowBodies.h"

#include <algorithm>

namespace Railway::Game::HintPages {
namespace {

using HudText::Bold;
using Goods = std::vector<std::shared_ptr<GoodDefinition>>;
using Rows = std::vector<HintRow>;

constexpr Traits Interrupts{.driving = true, .pauses = true, .duringTutorial = true};
// A key that is missing here gets the default traits from TraitsOf.
constexpr std::pair<std::string_view, Traits> SpecialPages[] = {
    {"back", Interrupts},
    {"signal", Interrupts},
    {"signal_red", Interrupts},
    {"speeding", Interrupts},
    {"turnout", {.driving = true, .pauses = true}},
    {"drive", {.driving = true}},
    {"wear", {.driving = true}},
    {"currency", {.duringTutorial = true}},
};

// These pages borrow the picture of a menu tile, so the table names the member that holds the tile
// and not an icon. Several keys may share one tile, as the settings pages do.
constexpr std::pair<std::string_view, Ref<MenuButton> MenuTilesView::*> TileIcons[] = {
    {"shop", &MenuTilesView::shopButton},
    {"base", &MenuTilesView::baseButton},
    {"factories", &MenuTilesView::factoriesButton},
    {"tasks", &MenuTilesView::tasksButton},
    {"exchange", &MenuTilesView::exchangeButton},
    {"pass", &MenuTilesView::passButton},
    {"leaderboard", &MenuTilesView::leaderboardButton},
    {"daily", &MenuTilesView::dailyButton},
    {"achievements", &MenuTilesView::achievementsButton},
    {"photo_tasks", &MenuTilesView::achievementsButton},
    {"settings", &MenuTilesView::settingsButton},
    {"pause_menu", &MenuTilesView::settingsButton},
    {"graphics", &MenuTilesView::settingsButton},
};

// SectionIcon looks here before it turns to the tiles, so an entry here wins over one in
// TileIcons.
constexpr std::pair<std::string_view, std::string_view> NamedIcons[] = {
    {"drive", "research_speed"},    {"speeding", "research_speed"},
    {"back", "research_brakes"},    {"wear", "base_repair_shop"},
    {"currency", "ach_money"},      {"warehouse", "base_warehouse"},
    {"wagons", "base_wagon_slots"}, {"passengers", "factory_central_station"},
};

constexpr std::pair<std::string_view, std::string_view> CurrencyTexts[] = {
    {CurrencyMarks::Coin, "hint.extra.coins"},
    {CurrencyMarks::Gem, "hint.extra.gems"},
    {CurrencyMarks::Science, "hint.extra.science"},
};

// Gives a pointer into the table, which stays valid because the tables are constants at namespace
// scope. Null means that the key is not listed. The search is linear and takes the first match.
template <class Value, std::size_t N>
const Value* Find(const std::pair<std::string_view, Value> (&table)[N], std::string_view key) {
    const auto entry = std::ranges::find(table, key, &std::pair<std::string_view, Value>::first);
    return entry != std::end(table) ? &entry->second : nullptr;
}

// Null when there is no cargo manager, no station at the train, or no catalogue; callers have to
// expect that.
std::shared_ptr<FactoryDefinition> CurrentSite() {
    const CargoStation* zone = CargoManager::Instance ? CargoManager::Instance->CurrentStation() : nullptr;
    const GameCatalog* catalog = RailwayGame::Instance->Catalog();
    return zone && catalog ? catalog->Factory(zone->factoryId) : nullptr;
}

// The goods are dereferenced unchecked, so null entries must be taken out before the call, as
// Wagons does.
std::string Names(const Goods& goods) {
    std::vector<std::string> names;
    for (const auto& good : goods) names.push_back(good->LocalizedName());
    return Utf8::Join(names, ", ");
}

const std::string& WagonName(CargoClass cargoClass) {
    return Loc::T("dock.car." + std::string(ToString(cargoClass)));
}

// Most texts stand alone; these three take numbers from the rules of the game, so that the page
// follows when a rule changes.
std::string PageText(const std::string& topic) {
    const std::string key = "hint." + topic;
    if (topic == "tasks") return Loc::T(key, RailwayGame::Instance->Orders().RunsPerDay());
    if (topic == "wear") return Loc::T(key, DrivingHints::WornCondition);
    if (topic == "turnout") return Loc::T(key, SwitchCard::ApproachMeters, SwitchCard::SwitchNearMeters);
    return Loc::T(key);
}

// Splits the text at blank lines into one row each. For "A", two breaks and "B", the first pass
// adds A, the second finds an empty piece and skips it, and the third adds B.
void Paragraphs(Rows& rows, const std::string& topic) {
    constexpr std::string_view Break = "\n\n";
    const std::string text = PageText(topic);
    for (std::size_t start = 0; start < text.size();) {
        // Without a further break the find returns npos, which min cuts to the end of the text.
        // The next start then lies past the end and stops the loop.
        const std::size_t end = std::min(text.find(Break, start), text.size());
        if (end > start) rows.push_back({text.substr(start, end - start)});
        start = end + Break.size();
    }
}

void Advice(Rows& rows, const std::string& topic) {
    const std::string key = "hint.tip." + topic;
    // A tip is optional: a topic without a text for it gets no row.
    if (!Loc::Has(key)) return;
    const GameBalance& balance = GameBalance::OrDefault(RailwayGame::Instance->Balance());
    const std::string text = topic == "base"    ? Loc::T(key, balance.maxPassiveHours)
                             : topic == "daily" ? Loc::T(key, static_cast<int>(balance.dailyRewards.size()))
                                                : Loc::T(key);
    rows.push_back({.text = Bold(Loc::T("hint.extra.tip")) + "\n" + text, .kind = HintRow::Tip});
}

void Currencies(Rows& rows) {
    for (const auto& [mark, key] : CurrencyTexts) rows.push_back({std::string(mark) + "  " + Loc::T(key)});
}

void CargoRows(Rows& rows, const Goods& goods, std::string_view heading) {
    // The heading goes in only when goods follow it, so a site without inputs shows no empty
    // section.
    if (!goods.empty()) rows.push_back({Bold(Loc::T(heading))});
    for (const auto& good : goods)
        rows.push_back({good->LocalizedName() + "  ·  " + WagonName(good->cargoClass), GameIcons::Good(good.get())});
}

void Wagons(Rows& rows, const GameCatalog& catalog) {
    // The count comes from the names of the enum, so a new cargo class gets a row of its own. This
    // relies on the classes being numbered from 0 without gaps.
    for (std::size_t index = 0; index < EnumNames(CargoClass()).size(); ++index) {
        const auto cargoClass = static_cast<CargoClass>(index);
        Goods carried = catalog.goods;
        // Works on a copy, so the catalogue keeps its goods. The null test must come first, as the
        // class is read through the pointer.
        std::erase_if(carried, [&](const auto& good) { return !good || good->cargoClass != cargoClass; });
        rows.push_back({Bold(WagonName(cargoClass)) + "\n" + Names(carried),
                        Resources::Load<Sprite>("StationWagons/" + std::string(ToString(cargoClass))), HintRow::Wagon});
    }
}

// The outputs of the source that the plant takes in, in the order of the source. Goods are matched
// by id and not by pointer: outputs of ore and coal against an input of coal leave coal.
Goods Supplied(const FactoryDefinition& source, const FactoryDefinition& plant) {
    const Goods wanted = plant.InputGoods();
    Goods goods = source.OutputGoods();
    std::erase_if(goods, [&](const auto& good) {
        return std::ranges::none_of(wanted, [&](const auto& input) { return input->id == good->id; });
    });
    return goods;
}

// Adds a row for each pair of extractor and processor that share a good, so an extractor that
// feeds two plants appears twice.
void Chains(Rows& rows, const GameCatalog& catalog) {
    const std::size_t first = rows.size();
    for (const auto& source : catalog.factories) {
        if (!source || source->kind != FactoryKind::Extractor) continue;
        for (const auto& plant : catalog.factories) {
            if (!plant || plant->kind != FactoryKind::Processor) continue;
            const Goods supplied = Supplied(*source, *plant);
            if (supplied.empty()) continue;
            // The heading waits for the first match: while the size still equals first, nothing
            // has been added here. Without a match the section is left out altogether.
            if (rows.size() == first) rows.push_back({Bold(Loc::T("hint.extra.chains"))});
            rows.push_back({Bold(source->LocalizedName() + " → " + plant->LocalizedName()) + "\n" + Names(supplied) +
                                " → " + Names(plant->OutputGoods()),
                            GameIcons::Factory(source.get())});
        }
    }
}

// Says why there are no fines, or else gives the threshold and the delay in force. With fines on
// but no SpeedLimits instance, it adds nothing.
void Fines(Rows& rows) {
    if (!SpeedLimits::PenaltiesEnabled())
        rows.push_back({Loc::T("hint.extra.nofine", SpeedLimits::NoFineReason())});
    else if (const SpeedLimits* limits = SpeedLimits::Instance)
        rows.push_back({Loc::T("hint.extra.fine", limits->fineThreshold, limits->fineDelay)});
}

// The tests are not exclusive, and their order is the order on the page: the shop gets the
// currencies, then the line on ads unless AdsManager reports Free, then the packs.
void Extras(Rows& rows, const std::string& key) {
    const GameCatalog* catalog = RailwayGame::Instance->Catalog();
    if (key == "currency" || key == "shop") Currencies(rows);
    if (key == "shop" && !AdsManager::Free()) rows.push_back({Loc::T("hint.extra.ads")});
    if (key == "shop") rows.push_back({Loc::T("hint.extra.packs")});
    if (key == "daily" && !AdsManager::Free()) rows.push_back({Loc::T("hint.extra.double")});
    if (key == "pass") rows.push_back({Loc::T("hint.extra.premium")});
    if (key == "wagons" && catalog) Wagons(rows, *catalog);
    if (key == "factories" && catalog) Chains(rows, *catalog);
    if (key == "speeding") Fines(rows);
}

/// It is about the site where the train stands, and its tip comes before the lists of goods.
Rows IndustryPage() {
    const std::shared_ptr<FactoryDefinition> site = CurrentSite();
    // Without a site the general station text is used, and the page ends after its tip.
    const std::string topic = site && site->kind == FactoryKind::Extractor ? "extractor" : "station";
    Rows rows;
    Paragraphs(rows, topic);
    Advice(rows, topic);
    if (!site) return rows;
    CargoRows(rows, site->InputGoods(), "hint.extra.incoming");
    CargoRows(rows, site->OutputGoods(), "hint.extra.outgoing");
    return rows;
}

}  // namespace

Traits TraitsOf(std::string_view key) {
    const Traits* traits = Find(SpecialPages, key);
    return traits ? *traits : Traits();
}

SpritePtr SectionIcon(std::string_view key) {
    // This guard covers the named icons too, so before the UI exists no key has an icon.
    if (!RailwayUI::Instance) return nullptr;
    if (key == "station") return GameIcons::Factory(CurrentSite().get());
    if (key == "video_promo") return RailwayUI::Instance->Bodies().promo.PromoHintIcon();
    if (const auto* name = Find(NamedIcons, key)) return GameIcons::Get(*name);
    const auto* member = Find(TileIcons, key);
    // member points to a table entry that is itself a pointer to a member, hence the two stars:
    // one reads the entry, the other applies it to the view. An unknown key, an absent tile and a
    // tile without an icon all end in null.
    const MenuButton* tile = member ? (RailwayUI::Instance->Tiles().view.**member).Get() : nullptr;
    return tile && tile->icon ? tile->icon->GetSprite() : nullptr;
}

std::vector<HintRow> WritePage(const std::string& key) {
    // Handled apart because its text depends on the site and its tip stands before the lists,
    // while the other pages close with the tip.
    if (key == "station") return IndustryPage();
    Rows rows;
    // The picture of the fork goes in first, so that the turnout text can follow it.
    if (key == "turnout") rows.push_back({.text = Loc::T("hint.extra.example"), .kind = HintRow::Fork});
    Paragraphs(rows, key);
    Extras(rows, key);
    Advice(rows, key);
    return rows;
}

}  // namespace Railway::Game::HintPages
