#pragma once

#include "game/Prelude.h"

#include <deque>

namespace Railway {
class TrainHud;
class TrainInteraction;
}  // namespace Railway

namespace Railway::Game {

struct SaveNotice;
class UiWindow;

/// Tells the player what becomes of the saved game: on the message line, which every screen shows, and in the footer
/// of a window that covers it.
///
/// Neither keeps a queue, and any part's message replaces a notice at once. So a notice is owed to each of the two
/// until it has stood there long enough to be read, and it goes up again as soon as the place is free, never over
/// another part's message before that has had its time. Notices are owed in turn, so that where a text was kept is
/// read to the end whatever saving does meanwhile; only the newest news of whether saving works is owed, and it
/// replaces an older one at once. That the game is saving at a quit stands for as long as it waits. While saving fails
/// the player is reminded every `remindInterval` seconds of play and in every window that opens meanwhile, until a save
/// works again.
class SaveNotices final : public Component {
public:
    float remindInterval = 50;  ///< real seconds between two reminders that the game cannot be saved

    /// The reminder, while saving fails; empty once a save works.
    const std::string& Reminder() const { return reminder; }

private:
    /// A notice that a place still has to show for so many seconds.
    struct Owed {
        std::string message;
        float seconds = 0;
        bool ofSaving = false;  ///< whether saving fails or works again, which a newer such notice makes stale
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnNotice(const SaveNotice& notice);
    /// A standing notice stays until another replaces it.
    void Owe(const std::string& message, bool ofSaving, bool standing = false);
    void TellAtOnce(const std::string& message, bool standing);
    void KeepOnLine();
    void KeepInWindow();

    TrainInteraction* Line();
    UiWindow* OpenWindow() const;
    /// Of the line's own time for the message, the part during which it is fully shown.
    float ReadingSeconds(std::string_view message);

    std::string reminder;
    float sinceReminder = 0;
    std::deque<Owed> line, window;           ///< the first is the one shown, or waiting for the place to be free
    std::string shownOnLine, shownInWindow;  ///< what this put there last, which a newer notice may replace at once
    Ref<UiWindow> lastWindow;                ///< open in the last frame
    Ref<TrainInteraction> interaction;
    Ref<TrainHud> hud;
};

}  // namespace Railway::Game
