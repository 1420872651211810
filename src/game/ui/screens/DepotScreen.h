#pragma once

#include "game/ui/kit/ScreenPart.h"
#include "game/ui/kit/UiBar.h"
#include "game/ui/kit/UiDragArea.h"
#include "game/ui/kit/ViewHolders.h"

namespace Railway::Game {

struct LocomotiveDefinition;
struct OwnedLocomotive;
struct UpgradeTrack;

struct DepotView {
    Ref<Object> depotScreen;
    Ref<UiDragArea> dragArea;  ///< shared with the consist editor
    Ref<UiButton> prevLoco, nextLoco;
    Ref<UiText> locoName, locoInfo;
    Ref<UiButton> mainButton;
    Ref<UiText> mainButtonText;
    Ref<UiRect> servicePanel;  ///< it and its children are placed by code
    Ref<UiBar> conditionBar, fuelBar;
    Ref<UiButton> repairButton, repairAdButton, refuelButton;
    Ref<UiText> repairButtonText, repairAdText, refuelButtonText;
    std::vector<Ref<UpgradeCard>> upgradeCards;
};

/// The main menu: one locomotive of the catalog at a time, to buy, choose, service and upgrade.
///
/// It keeps nothing but its place in the catalog; every refresh reads the saved game afresh.
class DepotScreen final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    DepotView view;

    void Wire();
    /// Turns to the locomotive of the player's train.
    void ShowSelected();
    void UpdateDepot();
    /// Places the service panel again for the locomotive that it last showed.
    void LayoutService();

    /// What is special about a locomotive, each feature after a comma.
    static std::string LocoExtras(const LocomotiveDefinition& definition);
    /// Anchored and pivoted at the top left, `y` downward from the parent's top.
    static void PlaceTL(const Component* component, float x, float y, float width, float height);

private:
    using Record = std::shared_ptr<OwnedLocomotive>;

    std::shared_ptr<LocomotiveDefinition> BrowsedDef() const;
    /// The player's first locomotive of that kind; none for one that the player does not own.
    static Record OwnedRecord(const LocomotiveDefinition* definition);
    Record BrowsedRecord() const;
    const UpgradeTrack* BrowsedTrack(std::size_t index) const;
    void Browse(int delta);
    void ShowBrowsed();

    void UpdateMainButton(const Record& record, const LocomotiveDefinition& definition);
    void UpdateService(const Record& record, const LocomotiveDefinition& definition);
    void UpdateUpgradeCards(const Record& record, const LocomotiveDefinition& definition);
    void UpdateRepair(const Record& record);

    void OnMainButton();
    void OnRepair();
    void OnRepairAd();
    void OnRefuel();
    void OnUpgrade(std::size_t index);
    void OnUpgradeAd(std::size_t index);

    int browseIndex = 0;
    bool serviceDiesel = true;
};

}  // namespace Railway::Game
