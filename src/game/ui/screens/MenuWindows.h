#pragma once

#include "game/ui/kit/ScreenPart.h"
#include "game/ui/kit/UiWindow.h"

#include <array>
#include <optional>

namespace Railway::Game {

enum class Feature;
class DailyRewardWindow;

struct MenuWindowsView {
    Ref<UiWindow> shopWindow, baseWindow, factoriesWindow, tasksWindow, achievementsWindow, exchangeWindow;
    Ref<UiWindow> passWindow, settingsWindow, leaderboardWindow, wagonPicker;
    Ref<UiRowTemplates> rowTemplates;  ///< without them rows are built in code, and there are no cards

    // These two are not menu windows: they never pause the game, and their owners open and fill them.
    Ref<DailyRewardWindow> dailyWindow;
    Ref<UiWindow> stationWindow;
    Ref<UiButton> stationCollapsed;
    Ref<UiText> stationCollapsedText;
};

/// Something to buy, hire or research, as a menu lists it.
struct MenuItem {
    struct Button {
        std::string label{};  ///< empty for no button
        bool enabled = true;
        std::function<void()> action{};
    };

    std::shared_ptr<Texture> photo{};
    SpritePtr sprite{};  ///< shown when there is no photo
    std::string title{};
    std::string info{};
    Button main{};
    Button second{};
    std::string ribbon{};
};

/// The frames of the menu windows, of which at most one is open: opening, closing, gates, and the list being filled.
/// What stands in them is up to `WindowBodies`.
class MenuWindows final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    MenuWindowsView view;
    Vec2 shopCardSize{220, 280};
    Vec2 pickerCardSize{250, 320};
    Vec2 researchCardSize{700, 290};
    Vec2 staffCardSize{460, 400};
    // For the buttons of rows
    Color buttonColor{0.18f, 0.42f, 0.70f, 1};
    Color quietColor{0.18f, 0.22f, 0.30f, 1};  ///< an option that is not chosen, or an action of little weight
    static constexpr Color AdColor{0.2f, 0.55f, 0.3f, 1};  ///< of the buttons that show an ad

    Ref<UiWindow> promoWindow;  ///< a copy of the settings window, made on waking
    std::string shopSource;     ///< what analytics hears about the next opening of the shop; empty for its button

    void SetUp();
    /// Any of them may be missing.
    std::array<Ref<UiWindow>, 11> AllWindows() const;
    /// The open window, or none.
    UiWindow* Open() const { return openWindow; }
    bool DailyWindowOpen() const;

    /// The hint page that the window's first opening brings up; none for a window that needs no introduction.
    const char* HintFor(const UiWindow& window) const;
    /// The feature that has to be open before the window opens; none for a window that is always open.
    std::optional<Feature> WindowFeature(const UiWindow* window) const;
    /// Whether the window may open; when not, the player is told from which level it will.
    bool GateWindow(const UiWindow& window);
    void OpenWindow(const Ref<UiWindow>& window);
    void OpenBaseTab(int tab);
    void CloseWindow(const Ref<UiWindow>& window);
    /// At once, with no fade.
    void HideAll();

    /// Emits the window's body anew. A body that throws leaves what it had emitted and a red line.
    void FillWindow(UiWindow& window);
    /// The list of the window that is being filled.
    UiList& List() const { return *list; }
    /// Emits the item as a card of the grid, or as a row where there are no cards. Returns a card's main button.
    UiRect* CardOrRow(std::string_view grid, std::string_view key, const MenuItem& item);
    /// Emits the line that stands in place of a section that is still locked.
    void LockedLine(std::string_view key, Feature feature);

private:
    void SetupWindow(UiWindow& window);
    /// Gives the window its fade and its help button.
    void Dress(UiWindow& window) const;
    Vec2 CardSize(std::string_view grid) const;
    /// The staff fill one row, and on a high screen, as at 4:3, they grow towards the foot of the window rather than
    /// leave half of it empty.
    void EmitRow(std::string_view key, const MenuItem& item);

    Ref<UiWindow> openWindow;
    std::shared_ptr<UiList> list;
};

}  // namespace Railway::Game
