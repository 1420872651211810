/*
 * Records the panel's authored size and the rows below the fuel bar, then derives each layout from
 * those records, the fuel flag and the extra text height.
 */
#include "game/ui/hud/StatusPanel.h"

#include "game/ui/kit/UiBar.h"

namespace Railway::Game {
namespace {

constexpr float TextSlack = 6;

}  // namespace

StatusPanel::StatusPanel(UiBar& fuelBar, Ref<UiText> text) : fuelRow(fuelBar.Owner()), consistText(text) {
    const UiRect& fuelRect = fuelRow->GetOrAdd<UiRect>();
    panel = fuelRect.Parent();
    panelSize = panel->SizeDelta();
    fuelIcon = panel->Owner().Find("FuelIcon");
    for (Object* child : panel->Owner().Children()) {
        UiRect* row = child->Get<UiRect>();
        // The margin of 1 leaves out whatever sits level with the fuel bar; those rows stay put
        // when it goes.
        if (row && child != fuelIcon.Get() && row->Position().y < fuelRect.Position().y - 1)
            statusRows.push_back({row, row->Position()});
    }
    if (consistText) consistSize = consistText->SetTruncate(false).Frame().SizeDelta();
}

void StatusPanel::FitConsistText() {
    if (consistText) LayoutStatusPanel(statusFuel, consistText->PreferredHeight() - consistSize.y + TextSlack);
}

void StatusPanel::LayoutStatusPanel(bool fuel, float extra) {
    // Text shorter than its authored height gives a negative value, which must not shrink the
    // panel.
    extra = std::max(Round(extra), 0.f);
    if (statusCached && fuel == statusFuel && extra == statusExtra) return;
    statusCached = true;
    statusFuel = fuel;
    statusExtra = extra;

    fuelRow->SetActive(fuel);
    if (fuelIcon) fuelIcon->SetActive(fuel);
    const float shift = fuel ? 0 : RowPitch;
    for (const Row& row : statusRows)
        if (row.rect) row.rect->SetPosition(row.position + Vec2(0, shift));
    if (consistText) consistText->Frame().SetSizeDelta(consistSize + Vec2(0, extra));
    // With no fuel row and text 20 over, the height changes by 20 - 48 = -28.
    panel->SetSizeDelta(panelSize + Vec2(0, extra - shift));
}

}  // namespace Railway::Game
