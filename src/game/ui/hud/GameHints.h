#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

namespace Railway::Game {

/// The help pages, each known by a short key. A page comes up by itself once, the first time that its situation
/// arises, and again whenever the player asks for it.
///
/// This class decides which page is on screen and which wait their turn. The rest is in `hints/`: what a page says,
/// the window that shows it, and the watch on the player's driving.
class GameHints {
public:
    GameHints() = delete;

    static bool IsOpen();
    /// The key of the page on screen; empty for none.
    static const std::string& Showing();
    /// A page counts as seen from the moment that it is queued.
    static bool Seen(const std::string& key);

    /// Does nothing for a page that has been seen, or that would distract from the lesson.
    static void Show(const std::string& key);
    static void ShowAgain(const std::string& key);
    /// Every frame, by the main screen.
    static void Tick();

    /// Puts a "?" for the page into the title bar around `heading`, left of `close`, which may be none.
    static void AddHelp(const Ref<UiText>& heading, const Ref<UiButton>& close, const std::string& key);

    // The graphics screen hides every other canvas, so while it is open all pages but its own must wait.

    static void SuspendForGraphics();
    static void ResumeAfterGraphics();
    /// Whether the canvas is showing the graphics screen's own page.
    static bool IsGraphicsHelpCanvas(const Canvas& canvas);
    /// False when that page was not on screen.
    static bool CloseGraphicsHelp();

    static void ResetStatics();
};

}  // namespace Railway::Game
