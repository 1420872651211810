/*
 * Builds the pause menu as an inactive modal and stores its panel and buttons in the view of the
 * pause screen. A window of fixed size is filled from the top down: resume, then a table of page
 * buttons in pairs, then the way back to the depot. One running `y` carries the position from row
 * to row.
 */
#include "content/canvas/CanvasSections.h"
#include "game/ui/screens/PauseMenu.h"

namespace Railway::Content {
namespace {

using namespace Game;
using namespace Style;

constexpr float Width = 800;
constexpr float ButtonHeight = 92;
constexpr float Pitch = ButtonHeight + 14;

// The pointer to member lets one loop fill different fields of the view, so another page is one
// more line in the table.
struct Entry {
    Ref<UiButton> PauseMenuView::*button;
    const char* name;
    const char* icon;
    const char* key;
};

/// Two to a row.
constexpr Entry Entries[] = {
    {&PauseMenuView::pauseTasksButton, "Tasks", "menu_tasks", "ui.page.tasks"},
    {&PauseMenuView::pauseExchangeButton, "Exchange", "menu_exchange", "ui.page.exchange"},
    {&PauseMenuView::pauseFactoriesButton, "Factories", "menu_factories", "ui.page.factories"},
    {&PauseMenuView::pauseAchievementsButton, "Achievements", "menu_achievements", "ui.page.achievements"},
    {&PauseMenuView::pausePhotoButton, "Photo", "menu_photo", "btn.photo_mode"},
    {&PauseMenuView::pauseSettingsButton, "Settings", "menu_settings", "ui.page.settings"},
};

}  // namespace

void BuildPauseMenu(UiParent parent, RailwayUI& ui) {
    PauseMenuView& view = ui.Pause().view;
    view.pausePanel = Modal(parent, "PauseMenu");
    UiImage& window = Ui::Box(view.pausePanel, "Window", At::Center({0, -20}, {Width + 80, 690}), Solid);
    Caption(window, "Title", At::TopBand(72, {40, 22}), "ui.pause.title", Heading(52));

    float y = -112;
    view.resumeButton = Button(window, "Resume", At::Top({0, y}, {Width, ButtonHeight + 8}),
                               {.color = Green, .key = "ui.pause.resume", .size = 38});
    y -= Pitch + 14;
    const Vec2 half((Width - 14) / 2, ButtonHeight);
    bool left = true;
    // The half buttons are 393 wide at x = ±203.5, which leaves 14 between them. `y` steps down
    // after the right-hand one only, so the table needs an even number of entries; with an odd
    // number the depot button would land on the last row. Six entries take `y` from -232 to -550.
    for (const Entry& entry : Entries) {
        const float x = (left ? -1.f : 1.f) * (Width - half.x) / 2;
        view.*entry.button = Button(window, entry.name, At::Top({x, y}, half),
                                    {.color = Slate, .key = entry.key, .size = 30, .icon = Sprite::Icon(entry.icon)});
        if ((left = !left)) y -= Pitch;
    }
    view.toDepotButton =
        Button(window, "ToDepot", At::Top({0, y - 6}, {Width, ButtonHeight}), {.key = "ui.pause.depot", .size = 34});
}

}  // namespace Railway::Content
