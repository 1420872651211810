/*
 * Opens and closes the menu over the driving screen, wires its buttons to windows, and adds three
 * further buttons when the layout has none. Wire must run after the windows are set up, since the
 * actions take hold of their window at that moment. SetPaused keeps the flag that IsOpen returns,
 * and RailwayUI works out the actual pause from it.
 */
#include "game/ui/screens/PauseMenu.h"

#include "game/core/Unlocks.h"
#include "game/localisation/Loc.h"
#include "game/localisation/LocalizedText.h"
#include "game/photo/PhotoMode.h"
#include "game/platform/AdsManager.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/kit/LockOverlay.h"
#include "game/ui/kit/UiFade.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {

using namespace Widgets;

namespace {

constexpr const char* PageKey = "pause_menu";

}  // namespace

void PauseMenu::Wire() {
    UiFade::Attach(view.pausePanel);
    if (view.pausePanel) GameHints::AddHelp(FindChild<UiText>(*view.pausePanel, "Window/Title"), nullptr, PageKey);

    On(view.resumeButton, [this] {
        SetPaused(false);
        AdsManager::TryInterstitialNow("resume");
    });
    On(view.toDepotButton, [this] { ui.OnToDepot(); });
    const MenuWindowsView& windows = ui.Windows().view;
    On(view.pauseTasksButton, LeadsTo(windows.tasksWindow));
    On(view.pauseExchangeButton, LeadsTo(windows.exchangeWindow));
    On(view.pauseSettingsButton, LeadsTo(windows.settingsWindow));
    SetupPauseExtras();
}

std::function<void()> PauseMenu::LeadsTo(Ref<UiWindow> window) const {
    return [this, window] { ui.OpenWindow(window); };
}

void PauseMenu::SetPaused(bool on) {
    // Opening is refused off the driving screen, but closing is let through anywhere, because
    // EnterDepot has already changed the screen when it closes the menu.
    if (on && ui.Current() != RailwayUI::Screen::Driving) return;
    paused = on;
    if (on) {
        UiFade::Show(view.pausePanel);
    } else {
        UiFade::Hide(view.pausePanel);
        ui.CloseWindow(ui.Windows().Open());
    }
    // The flag is set by now, so the pause changes at once and not at the next update.
    ui.UpdatePause();
}

void PauseMenu::UpdateLocks() {
    const std::pair<UiButton*, Feature> gates[] = {
        {view.pauseFactoriesButton, Feature::FactoriesView},
        {view.pauseExchangeButton, Feature::Exchange},
        {view.pauseAchievementsButton, Feature::Achievements},
        {view.pausePhotoButton, Feature::Photo},
    };
    for (const auto& [button, feature] : gates)
        if (button) LockOverlay::Set(button->Frame(), RailwayUI::LockLevel(feature));
}

void PauseMenu::SetupPauseExtras() {
    const MenuWindowsView& windows = ui.Windows().view;
    const auto photo = [this] { OpenPhotoFromPause(); };
    // The photo button stands for the authored set: where it exists, the extras are wired in place
    // and nothing is copied.
    if (view.pausePhotoButton) {
        On(view.pauseFactoriesButton, LeadsTo(windows.factoriesWindow));
        On(view.pauseAchievementsButton, LeadsTo(windows.achievementsWindow));
        On(view.pausePhotoButton, photo);
        return;
    }
    if (!view.pauseTasksButton || view.pauseFactoriesButton) return;
    view.pauseFactoriesButton = CopyTasksButton("Factories", "ui.page.factories", LeadsTo(windows.factoriesWindow));
    view.pauseAchievementsButton =
        CopyTasksButton("Achievements", "ui.page.achievements", LeadsTo(windows.achievementsWindow));
    view.pausePhotoButton = CopyTasksButton("Photo", "btn.photo_mode", photo);
    ArrangeInTwoColumns();
}

UiButton& PauseMenu::CopyTasksButton(std::string name, const std::string& captionKey,
                                     std::function<void()> action) const {
    UiButton& copy = Ui::Clone(*view.pauseTasksButton, view.pauseTasksButton->Owner().Parent(), std::move(name));
    // The source button already has its own action from Wire, so the copy is given this one
    // through OnlyOn and not On.
    OnlyOn(copy, std::move(action));
    // A LocalizedText takes the key; a plain caption gets the text of the current language, set
    // here once.
    if (auto* caption = copy.Owner().GetInChildren<LocalizedText>(Include::Inactive))
        caption->SetKey(captionKey);
    else
        SetText(LabelOf(copy), Loc::T(captionKey));
    return copy;
}

void PauseMenu::ArrangeInTwoColumns() const {
    constexpr float ColumnGap = 12, RowGap = 18;
    const Placement first = view.pauseTasksButton->Frame().Placed();
    // A button 412 wide becomes two of 200 with their centres 106 to each side, which together
    // span the same 412.
    const Vec2 size((first.sizeDelta.x - ColumnGap) / 2, first.sizeDelta.y);
    const auto row = [&](UiButton* left, UiButton* right, float y) {
        const float offset = (size.x + ColumnGap) / 2;
        if (left) left->Frame().SetSizeDelta(size).SetPosition({first.position.x - offset, y});
        if (right) right->Frame().SetSizeDelta(size).SetPosition({first.position.x + offset, y});
    };
    const float top = first.position.y;
    // This must be read before row moves the exchange button up. Tasks at 100 and exchange at 20
    // give a pitch of 80, so the rows lie at 100, 20 and, without a settings button, -60.
    const float pitch =
        view.pauseExchangeButton ? std::abs(view.pauseExchangeButton->Frame().Position().y - top) : size.y + RowGap;
    row(view.pauseTasksButton, view.pauseExchangeButton, top);
    row(view.pauseFactoriesButton, view.pauseAchievementsButton, top - pitch);
    row(view.pausePhotoButton, view.pauseSettingsButton,
        view.pauseSettingsButton ? view.pauseSettingsButton->Frame().Position().y : top - 2 * pitch);
}

void PauseMenu::OpenPhotoFromPause() {
    if (!ui.GateFeature(Feature::Photo)) return;
    // The menu closes first, so if photo mode cannot be entered the player is back at the driving
    // screen.
    SetPaused(false);
    if (PhotoMode::CanEnter()) PhotoMode::Toggle();
}

}  // namespace Railway::Game
