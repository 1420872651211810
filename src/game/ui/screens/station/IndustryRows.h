#pragma once

#include "game/ui/screens/station/Blocks.h"

#include <map>

namespace Railway::Game {

struct GoodsTable;

/// The station window at an extractor or a processor: a column of blocks instead of plain rows.
///
/// A block has too many cells to rebuild at every refresh, so it is drawn once for its key and then only updated. The
/// key holds everything that its fixed parts depend on.
class IndustryRows : public Referent {
public:
    Ref<UiImage> buttonLook;         ///< copied by the blocks' buttons; may be none
    Event<> Clicked;                 ///< after the action of any of them
    bool revealIndustryTop = false;  ///< the list should scroll up, to where a new operation shows; its owner clears it

    void FillIndustry(const StationVisit& visit);
    /// For a site that is for sale.
    void IndustryPurchase(const StationVisit& visit);

private:
    void IndustryRow(const StationVisit& visit, const std::string& slot, float height,
                     const std::function<Blocks::Updater(UiRect&)>& build, const std::string& variant = {});
    Blocks::ButtonMaker Buttons();
    void AddWarning(const StationVisit& visit, const std::vector<std::string>& reasons);
    void AddWagons(const StationVisit& visit);
    void AddNotice(const StationVisit& visit, const std::string& slot, const std::string& message);
    void AddTable(const StationVisit& visit, const std::string& slot, const GoodsTable& table);
    void AddRunningLine(const StationVisit& visit);

    /// Loaded once for each class; a missing one is remembered as none.
    SpritePtr WagonIcon(CargoClass kind);

    std::map<std::string, Blocks::Updater> industryUpdates;  ///< by slot
    /// The part of every block's key that its fixed parts depend on: the site, the language, the station service and
    /// whether the site is the player's.
    std::string industryKey;
    std::map<CargoClass, SpritePtr> wagonIcons;
};

}  // namespace Railway::Game
