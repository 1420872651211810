/*
 * Puts an industry's rows into the visit's list: a warning if goods hold up production, the
 * running operation, the wagons in the zone, notices and the two tables of goods. Drawn blocks go
 * through IndustryRow, which makes a key from the visit's identity, the slot and a variant, keeps
 * the block's updater by slot and runs it at each fill. Content that an updater cannot change must
 * therefore be part of the key. The buttons of these blocks come from Buttons, which reports each
 * press through Clicked.
 */
#include "game/ui/screens/station/IndustryRows.h"

#include "engine/base/Utf8.h"
#include "engine/scene/Resources.h"
#include "game/ui/screens/station/GoodsTable.h"
#include "game/ui/screens/station/IndustryBlocks.h"

namespace Railway::Game {

namespace {

constexpr float LowStock = 0.15f;  // of the storage
constexpr int OneLineNotice = 90;  // characters

// The separator goes in only between pieces, so the first call on an empty text adds none.
void Append(std::string& text, std::string_view separator, std::string_view piece) {
    text.append(text.empty() ? "" : separator).append(piece);
}

// The first site in catalogue order that puts out the good, or null. The catalogue keeps
// ownership, so the pointer is for use at once.
const FactoryDefinition* Maker(const GameCatalog& catalog, const std::shared_ptr<GoodDefinition>& good) {
    for (const auto& site : catalog.factories)
        if (site && std::ranges::count(site->OutputGoods(), good)) return site.get();
    return nullptr;
}

// Missing inputs come first, each with a site that makes it if one is known, then outputs whose
// stock blocks a recipe. An empty result makes FillIndustry show the running line instead of the
// warning.
std::vector<std::string> ReasonsForStandstill(const StationVisit& visit) {
    std::vector<std::string> reasons;
    for (const auto& good : visit.site->InputGoods()) {
        if (!visit.factories.StockBlocksRecipe(*visit.site, good->id, false)) continue;
        reasons.push_back(Loc::T("dock.missing", good->LocalizedName()));
        if (const auto* maker = Maker(visit.catalog, good)) reasons.back() += " · " + maker->LocalizedName();
    }
    for (const auto& good : visit.site->OutputGoods())
        if (visit.factories.StockBlocksRecipe(*visit.site, good->id, true))
            reasons.push_back(Loc::T("dock.full", good->LocalizedName()));
    return reasons;
}

/// The site's goods that no wagon in the zone could carry, each with the wagon that it takes.
std::string MissingCars(const StationVisit& visit) {
    auto goods = visit.site->InputGoods();
    std::ranges::copy(visit.site->OutputGoods(), std::back_inserter(goods));
    std::set<CargoClass> covered;
    for (const Ref<WagonCargo>& wagon : visit.wagons) covered.insert(wagon->Class());

    std::string text;
    for (const auto& first : goods) {
        // The insert both tests and marks: it fails for a class that a wagon covers or that was
        // listed already, so each missing class appears once, at its first good. Without any wagon
        // nothing is listed, as AddWagons already says that the zone is empty.
        if (visit.wagons.empty() || !covered.insert(first->cargoClass).second) continue;
        std::string names;
        // Gathers all goods of the class into one entry: if A and B share a class and C has
        // another, the text has "A, B" with one wagon and C with the next.
        for (const auto& good : goods)
            if (good->cargoClass == first->cargoClass) Append(names, ", ", good->LocalizedName());
        Append(text, "    •    ", names + " → " + Loc::T(Format("dock.car.{0}", ToString(first->cargoClass))));
    }
    return text;
}

}  // namespace

void IndustryRows::FillIndustry(const StationVisit& visit) {
    // The service's address tells it from any other that lives at the same time.
    industryKey = Format("{0}_{1}_{2}_{3}_", visit.siteId, Loc::Language(),
                         reinterpret_cast<std::uintptr_t>(&visit.service), visit.owned ? "True" : "False");
    const std::vector<std::string> reasons = ReasonsForStandstill(visit);
    if (!reasons.empty()) AddWarning(visit, reasons);
    if (visit.service.IsBusy())
        IndustryRow(visit, "operation", 78, [&](UiRect& block) { return Blocks::BuildOperation(block, Buttons()); });
    AddWagons(visit);
    AddNotice(visit, "cars", MissingCars(visit));
    AddTable(visit, "materials", {visit.site->InputGoods(), false});
    AddTable(visit, "products", {visit.site->OutputGoods(), true});
    if (reasons.empty()) AddRunningLine(visit);
}

// Uses the industryKey that FillIndustry sets, so that has to run first for the same visit.
void IndustryRows::IndustryPurchase(const StationVisit& visit) {
    IndustryRow(visit, "purchase", 92,
                [&](UiRect& block) { return Blocks::BuildPurchase(block, visit.siteId, Buttons()); });
}

void IndustryRows::IndustryRow(const StationVisit& visit, const std::string& slot, float height,
                               const std::function<Blocks::Updater(UiRect&)>& build, const std::string& variant) {
    const std::string key = "industry_" + industryKey + slot + variant;
    // Kept by slot without the variant, so the updater of a new variant replaces the old one,
    // whose widgets it no longer needs to serve.
    Blocks::Updater& update = industryUpdates[slot];
    // The builders refer to locals of their callers, so they are valid only during this call and
    // must not be stored.
    visit.list.plist->Custom(key, height, [&](UiRect& block) { update = build(block); });
    // Runs whether or not the block was drawn just now, so a kept block gets current figures too.
    // Warnings and notices have no updater.
    if (update) update(visit);
}

SpritePtr IndustryRows::WagonIcon(CargoClass kind) {
    // Each class is loaded once. The entry is made before the load, so an empty result is
    // remembered as well and not tried again.
    const auto [known, added] = wagonIcons.try_emplace(kind);
    if (added) known->second = Resources::Load<Sprite>(Format("StationWagons/{0}", ToString(kind)));
    return known->second;
}

Blocks::ButtonMaker IndustryRows::Buttons() {
    return [this](UiParent parent, Blocks::Span span, std::function<void()> action) {
        const Blocks::Button button = Blocks::DockButton(parent, span, buttonLook);
        button.control->Clicked.Add(this, [this, action = std::move(action)] {
            // The action comes first, so that listeners to Clicked find its effects already in
            // place.
            action();
            Clicked.Raise();
        });
        return button;
    };
}

void IndustryRows::AddWarning(const StationVisit& visit, const std::vector<std::string>& reasons) {
    // The title says stalled only if the line of each product stands, otherwise partial. A site
    // without products counts as stalled, since the test holds for an empty list.
    const bool stopped = std::ranges::all_of(
        visit.site->OutputGoods(), [&](const auto& good) { return GoodsTable::LineStopped(visit, *good, true); });
    const std::string& title = Loc::T(stopped ? "dock.stalled" : "dock.partial");
    std::string details;
    for (const std::string& reason : reasons) Append(details, "\n", reason);
    const auto build = [&](UiRect& block) { return Blocks::BuildWarning(block, title, details); };
    // Each reason adds 34 to a base of 64, so two reasons give 132. Title and details form the
    // variant, because the block has no updater and a changed text has to be drawn anew.
    IndustryRow(visit, "blocked", 34.f * reasons.size() + 64, build, title + details);
}

void IndustryRows::AddWagons(const StationVisit& visit) {
    if (const int count = static_cast<int>(visit.wagons.size()); count > 0) {
        const auto icon = [this](CargoClass kind) { return WagonIcon(kind); };
        const auto build = [&](UiRect& block) { return Blocks::BuildWagons(block, count, Buttons(), icon); };
        // The count is the variant: BuildWagons makes a fixed number of cells, and its updater
        // would otherwise index wagons that have left.
        return IndustryRow(visit, "wagons", 96, build, std::to_string(count));
    }
    visit.list.Header("dock_zone", Loc::T("dock.zone", 0, visit.service.WagonsTotal()));
    visit.list.Line("dock_no_wagons", Loc::T("station.no_wagons_in_zone"), 48);
}

void IndustryRows::AddNotice(const StationVisit& visit, const std::string& slot, const std::string& message) {
    if (message.empty()) return;
    const auto build = [&](UiRect& block) { return Blocks::BuildNotice(block, message); };
    // Measured in characters and not bytes, so scripts with longer encodings are not taken for
    // long texts. 90 characters still get the low row, 91 the high one. The message is the
    // variant, as a notice has no updater.
    IndustryRow(visit, slot, Utf8::Length(message) > OneLineNotice ? 76 : 50, build, message);
}

void IndustryRows::AddTable(const StationVisit& visit, const std::string& slot, const GoodsTable& table) {
    if (table.goods.empty()) return;
    visit.list.Header("dock_" + slot, Loc::T("dock." + slot + (visit.owned ? "_own" : "")));
    IndustryRow(visit, slot, table.Height(), [&](UiRect& block) {
        // This callback outlives the call, so it captures only `this` and leaves a flag behind
        // once an operation has begun.
        return table.Build(block, visit, Buttons(), [this] { revealIndustryTop = true; });
    });
}

void IndustryRows::AddRunningLine(const StationVisit& visit) {
    // One threshold for each input, from the site's storage limit: at a limit of 200 it is 30, so
    // a stock of 29 is low and 30 is not. One low input is enough to show the notice in place of
    // the running line; a site without inputs gets the running line.
    const float low = LowStock * visit.factories.StorageLimit(visit.siteId);
    const auto runsLow = [&](const auto& good) { return visit.factories.Stock(visit.siteId, good->id) < low; };
    if (std::ranges::any_of(visit.site->InputGoods(), runsLow)) return AddNotice(visit, "low", Loc::T("ui.fac.low"));
    visit.list.Line("dock_running", Tinted(GoodNewsTint, Loc::T("ui.fac.running")), 36);
}

}  // namespace Railway::Game
