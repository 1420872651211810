#pragma once

namespace Railway::Game {

/// Lists the photo tasks by group, with their rewards and a way to be guided to the landmarks.
///
/// It opens both from photo mode and from the achievements, so it has a canvas of its own above either, built on first
/// use.
class PhotoTasksWindow {
public:
    PhotoTasksWindow() = delete;

    static constexpr int SortingOrder = 1100;

    /// Does nothing before the game is ready.
    static void Open();
    static void Close();
    static bool IsOpen();
    static void Refresh();

    static void ResetStatics();
};

}  // namespace Railway::Game
