/*
 * Fills the base window's active tab with upgrades, staff or research. Levels, jobs and
 * permissions are read from the base service at each fill, and the rows are built from them and
 * from the balance asset. Button actions carry a copied key, kind or job and call the service's
 * Try methods, whose message is then shown for upgrades, hires and research. Research nodes are
 * first grouped into lines by key, and each line appears as its one current step, as a card or as
 * a plain row depending on what the list supports.
 */
#include "game/ui/windows/BaseWindow.h"

#include "engine/base/Utf8.h"
#include "game/core/GameBalance.h"
#include "game/core/GameClock.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/Unlocks.h"
#include "game/economy/BaseService.h"
#include "game/platform/AdRewards.h"
#include "game/ui/kit/GameIcons.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/windows/RowText.h"
#include "game/ui/windows/WindowBodies.h"

namespace Railway::Game {
namespace {

using namespace RowText;

constexpr float RowHeight = 80;
constexpr float LineHeight = 72;  ///< of a row that has nothing left to press
/// A repair crew's effect is a share of the time, of which the base saves four fifths.
constexpr float RepairPercentPerEffect = 80;

// A repair crew with an effect of 0.25 shows 20, while other kinds show their effect as it is,
// with up to one decimal. The text key ends in the lower-cased name of the kind, so a new kind
// needs a text of its own.
std::string StaffEffect(const StaffDef& staff) {
    const std::string figure = staff.kind == StaffKind::RepairCrew
                                   ? Loc::Number(staff.effectPerUnit * RepairPercentPerEffect, "0")
                                   : Loc::Number(staff.effectPerUnit, "0.#");
    return Loc::T("ui.staff." + Utf8::ToLower(ToString(staff.kind)), figure);
}

/// How long it takes, or why it cannot begin.
std::string ResearchNote(const BaseService& base, const ResearchNode& node) {
    // A refusal that carries no message falls back to the duration, so the note is not left blank.
    const Outcome allowed = base.CanResearch(node);
    return allowed || allowed.message.empty() ? GameClock::FormatDuration(node.seconds)
                                              : Tinted(MissingTint, allowed.message);
}

}  // namespace

void BaseWindow::FillBase() {
    if (!RequireBalance()) return;
    // Without a window the tab counts as 0. A tab that is neither research nor staff shows the
    // upgrades.
    const UiWindow* window = ui.Windows().view.baseWindow;
    switch (window ? window->ActiveTab() : 0) {
    case Whereabouts::Research: return FillResearch();
    case Whereabouts::Staff: return FillStaff();
    default: return FillUpgrades();
    }
}

void BaseWindow::FillUpgrades() {
    const BaseService& base = Root().Base();
    const GameBalance& balance = *Root().Balance();
    List().Header("passive", Loc::T("ui.base.passive"));
    List().Line("passive_line",
                Loc::T("ui.base.passive_line", Loc::Number(base.CoinsPerHour(), "0"),
                       Loc::Number(base.SciencePerHour(), "0.#"), Loc::Number(balance.maxPassiveHours, "0")));

    List().Header("base_up", Loc::T("ui.base.upgrades"));
    for (const auto& upgrade : balance.baseUpgrades) {
        if (!upgrade || upgrade->track.key.empty()) continue;
        UpgradeRow(*upgrade);
        List().Icon(GameIcons::BaseUpgrade(upgrade.get()));
    }
}

void BaseWindow::UpgradeRow(const NamedUpgrade& upgrade) {
    const std::string& key = upgrade.track.key;
    const std::string rowKey = "bu_" + key;
    const int level = Root().Base().Level(key);
    const std::string name = Bold(upgrade.LocalizedName());
    std::string description = upgrade.LocalizedDescription();
    if (!description.empty()) description = Below(description);
    const auto withState = [&](const std::string& state) { return name + " — " + state + description; };

    // The order of the cases matters. The lock applies only at level 0, so a centre that is
    // already built keeps its normal row. A running job comes before the next level, so the row
    // offers to skip the work and not to order it again. With no job and no next level, the
    // upgrade is at its maximum.
    if (key == BaseService::ResearchCenter && level == 0 && !Unlocks::Open(Feature::ResearchCenter)) {
        const std::string locked = Tinted(MissingTint, Unlocks::LockedText(Feature::ResearchCenter));
        List().Line(rowKey, name + description + Below(locked), RowHeight);
    } else if (const auto job = Root().Base().UpgradeJobFor(key)) {
        SkipRow(rowKey, withState(Loc::T("ui.upgrade.in_work", TimeLeft(job))), job, RowHeight);
    } else if (const auto next = upgrade.track.NextLevel(level)) {
        const std::string state = Loc::T("ui.base.level", level, GameClock::FormatDuration(next->durationSeconds));
        // Capturing the reference by value copies the string, so the action does not depend on the
        // upgrade after the fill.
        const auto start = [this, key] { ui.Say(Root().Base().TryUpgrade(key).message); };
        List().ActionRow(rowKey, withState(state), RailwayUI::PriceLabel(next->cost), true, start, RowHeight);
    } else {
        List().Line(rowKey, withState(Loc::T("ui.base.level_max", level)), LineHeight);
    }
}

void BaseWindow::FillStaff() {
    List().Header("staff", Loc::T("ui.base.staff"));
    if (!Unlocks::Open(Feature::Staff)) return ui.Windows().LockedLine("staff_locked", Feature::Staff);
    for (const auto& staff : Root().Balance()->staff)
        if (staff) StaffItem(*staff);
}

void BaseWindow::StaffItem(const StaffDef& staff) {
    const int hired = Root().Base().StaffCount(staff.kind);
    const bool canHire = hired < staff.maxCount;
    // The price of the next hire depends on how many are hired already: with 2 hired it is
    // CostFor(2).
    const Price price{staff.hireCost.currency, staff.CostFor(hired)};
    const std::string key = Format("staff_{0}", ToString(staff.kind));
    const MenuItem item{
        .sprite = GameIcons::Staff(&staff),
        .title = Format("{0}  {1}/{2}", staff.LocalizedName(), hired, staff.maxCount),
        .info = StaffEffect(staff),
        .main = {canHire ? Loc::T("ui.btn.hire", RailwayUI::PriceLabel(price)) : Loc::T("ui.up.max_btn"), canHire,
                 [this, kind = staff.kind] { ui.Say(Root().Base().TryHire(kind).message); }},
        .ribbon = canHire ? "" : Loc::T("ui.up.max"),
    };

    // Where cards are supported, a full staff still gets its card, with a disabled button and a
    // ribbon. In a plain list it becomes a line without a button, and the icon is then added
    // separately, right after the row.
    if (List().SupportsCards() || canHire)
        ui.Windows().CardOrRow("staff", key, item);
    else
        List().Line(key, Titled(item.title, item.info), LineHeight);
    if (!List().SupportsCards()) List().Icon(item.sprite);
}

void BaseWindow::FillResearch() {
    const bool open = Unlocks::Open(Feature::Research);
    if (open) ui.Bodies().shop.FillScienceForGems("base_");
    List().Header("research", Loc::T("ui.base.research"));
    if (!open) return ui.Windows().LockedLine("research_locked", Feature::Research);
    // A missing centre adds only this notice. The research lines are still listed, and CanResearch
    // decides for each whether its button works.
    if (!Root().Base().HasResearchCenter())
        List().Line("need_center", Tinted(MissingTint, Loc::T("research.need_center")));

    for (const ResearchLine& line : ResearchLines(*Root().Balance())) {
        const std::string key = Format("rs_{0}", ResearchLineKey(line.front()->key));
        const Step step = CurrentStep(line);
        const MenuItem item = ResearchItem(step, line.size());
        if (List().SupportsCards())
            ui.Windows().CardOrRow("research", key, item);
        else
            ResearchRowFallback(key, step, item);
    }
}

// For "speed_2" the last character that is not a digit is the underscore at 5, so "speed" is
// returned. "speed2", "speed_", "_2" and "42" each fail one of the tests and come back whole. The
// result is a view into the argument, whose text must outlive it.
std::string_view BaseWindow::ResearchLineKey(std::string_view key) {
    const std::size_t mark = key.find_last_not_of("0123456789");
    const bool numbered = mark != std::string_view::npos && mark > 0 && mark + 1 < key.size() && key[mark] == '_';
    return numbered ? key.substr(0, mark) : key;
}

std::vector<BaseWindow::ResearchLine> BaseWindow::ResearchLines(const GameBalance& balance) {
    std::vector<ResearchLine> lines;
    const auto keyOf = [](const ResearchLine& line) { return ResearchLineKey(line.front()->key); };
    for (const auto& node : balance.research) {
        if (!node || node->key.empty()) continue;
        // Keys speed_1, load_1, speed_2 give two lines, speed with two steps and load with one.
        // Steps keep the order of the balance asset and are not sorted by number, so the asset
        // must list them in sequence. A line is created together with its first node, so front()
        // and back() can be used on every line returned here.
        const auto line = std::ranges::find(lines, ResearchLineKey(node->key), keyOf);
        (line == lines.end() ? lines.emplace_back() : *line).push_back(node);
    }
    return lines;
}

// The autopilot is simply unlocked, so its text takes no figure.
std::string BaseWindow::EffectText(const ResearchNode& node) {
    if (node.effect == ResearchEffect::UnlockAutopilot) return Loc::T("research.effect.autopilot");
    return Loc::T("research.effect." + Utf8::ToLower(ToString(node.effect)), Loc::Number(node.value, "0.#"));
}

BaseWindow::Step BaseWindow::CurrentStep(const ResearchLine& line) {
    const BaseService& base = Root().Base();
    // A running job wins over everything, even if an earlier step is still to be researched.
    // Otherwise the first step not yet researched is current, and a finished line shows its last
    // step. The result refers to a node owned by the line, so it must not outlive it.
    for (std::ptrdiff_t i = 0; i < std::ssize(line); ++i)
        if (auto job = base.ResearchJobFor(line[i]->key)) return {*line[i], i, std::move(job)};
    for (std::ptrdiff_t i = 0; i < std::ssize(line); ++i)
        if (!base.IsResearched(line[i]->key)) return {*line[i], i};
    return {.node = *line.back(), .index = std::ssize(line) - 1, .done = true};
}

MenuItem BaseWindow::ResearchItem(const Step& step, std::size_t lineLength) {
    const ResearchNode& node = step.node;
    MenuItem item{.sprite = GameIcons::Research(&node), .title = node.LocalizedName(), .info = EffectText(node)};
    // The index counts from 0, so the second of three steps reads "2/3". A line with one step gets
    // no such ribbon, and a finished line replaces it below.
    if (lineLength > 1) item.ribbon = Format("{0}/{1}", step.index + 1, lineLength);

    if (step.done) {
        item.ribbon = Loc::T("ui.research.done");
    } else if (const auto& job = step.job) {
        const AdRewards& ads = Root().AdRewards();
        item.info += "\n" + Tinted(GoldTint, Loc::T("ui.upgrade.in_work", TimeLeft(job)));
        // The actions hold the job itself, not the step, which is gone once the fill ends.
        item.main = {GemSkipLabel(job), true, [job] { Root().Jobs().TrySkip(job); }};
        item.second = {ads.SkipLabel(), ads.CanSkipAd(), [this, job] { ui.ShortenByAd(job); }};
    } else {
        item.info += "\n" + ResearchNote(Root().Base(), node);
        // The price is shown even when research is refused. The button is then disabled, and the
        // note above gives the reason if there is one.
        item.main = {RailwayUI::PriceLabel({Currency::Science, node.scienceCost}),
                     Root().Base().CanResearch(node).success,
                     [this, key = node.key] { ui.Say(Root().Base().TryResearch(key).message); }};
    }
    return item;
}

void BaseWindow::ResearchRowFallback(std::string_view key, const Step& step, const MenuItem& item) {
    // The effect is worked out again because item.info may already hold the time left or the note,
    // which this row adds in its own place.
    const std::string text = Titled(item.title, EffectText(step.node));
    if (step.done)
        List().Line(key, text + DoneMark(), LineHeight);
    else if (step.job)
        SkipRow(key, text + " — " + Loc::T("ui.upgrade.in_work", TimeLeft(step.job)), step.job, RowHeight);
    else
        List().ActionRow(key, text + "  " + ResearchNote(Root().Base(), step.node), item.main.label, item.main.enabled,
                         item.main.action, RowHeight);
    List().Icon(item.sprite);
}

}  // namespace Railway::Game
