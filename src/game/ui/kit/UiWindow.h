#pragma once

#include "game/ui/kit/UiList.h"

namespace Railway::Game {

/// An authored menu window: a title, a close button, a scrolled list, and optionally a footer, tabs and an extra block.
///
/// It knows nothing of its contents. Its owner gives it a list, listens to its events and fills the list.
class UiWindow final : public Component {
public:
    static constexpr bool Cloneable = true;

    Ref<UiText> title;
    Ref<UiButton> closeButton;
    Ref<UiScrollView> scroll;
    Ref<UiRect> content;  ///< the parent of the list's rows
    Ref<UiText> footer;
    std::vector<Ref<UiButton>> tabs;
    Color tabColor{0.18f, 0.22f, 0.30f, 1};
    Color tabActiveColor{0.25f, 0.50f, 0.85f, 1};
    Ref<UiRect> extra;        ///< shown above the list
    bool scrollExtra = true;  ///< the extra block scrolls as the first element of the list instead of standing still
    Event<> CloseRequested;
    Event<int> TabChanged;
    std::shared_ptr<UiList> list;  ///< set by the owner, who gives a cloned window one of its own

    bool IsOpen() const { return Owner().IsActiveSelf(); }
    int ActiveTab() const { return activeTab; }
    /// Selects the nearest tab, clears the list, scrolls to the top and raises `TabChanged`, even for the same tab.
    void SetTab(int index);
    /// Shows a message in the footer for a few seconds of real time.
    void Say(std::string_view message);

private:
    void OnWake() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void MoveExtraIntoList();

    int activeTab = 0;
    float footerTimer = 0;  ///< seconds until the footer is cleared
};

}  // namespace Railway::Game
