#pragma once

#include "engine/base/Format.h"
#include "playtest/Playtest.h"

namespace Railway::Game {

class RailwayGame;

/// A person at the screen, for journeys through the real game.
///
/// The player may look at anything, but acts only through taps and keys, so what a journey achieves, anybody can.
/// Help pages are read and closed as they come. With DOVRANA_PICTURES set to a folder, the play is kept as pictures.
class Player {
public:
    enum class Hands { Keyboard, Touch };  ///< for the cab; menus are always tapped

    /// Something in the cab that has both a key and a button.
    struct Control {
        Key key;
        const char* button;
    };
    static constexpr Control Doors{Key::Q, "DoorsButton"}, Switch{Key::T, "SwitchButton"},
        Reverse{Key::R, "ReverseButton"}, PauseMenu{Key::Escape, "TopBar/Pause"}, Map{Key::M, "MiniMap/View/Map"};

    explicit Player(Playtest& play, Hands hands = Hands::Keyboard) : play(play), hands(hands) {}

    static RailwayGame& TheGame();

    void Wait(double seconds);
    void Until(const std::function<bool()>& condition, double seconds, std::string_view what);
    void UntilShown(std::string_view text, double seconds = 2);
    void WaitForTheGame();
    /// In the cab at East past the lesson, at level 10, with no news, no daily reward and no other trains to come.
    void StartAloneInTheCab();

    // In the cab

    void Use(Control control);
    /// One of `TrainInputHub::LeverRows`.
    void SetLever(int level);
    static int Lever();
    /// On the full map, unless the route guide leads there already.
    void ChooseTarget(const std::string& site);
    /// Opens the doors, lets everybody off and on, and closes them.
    void ServePassengers();
    void Load();
    void Unload();

    // In the menus

    /// These scroll the open window to the control if they have to.
    void Tap(std::string_view object);
    void TapLabel(std::string_view text);
    /// The button of the list row with this key.
    void TapRow(std::string_view key) { Tap(Format("b:{0}:1", key)); }
    /// By the name of its tile in the depot, or of its button in the pause menu.
    void OpenWindow(std::string_view name);
    /// Also leaves the pause menu.
    void CloseWindow();
    /// Returns the names of the popups that came.
    std::vector<std::string> ClosePopups();

    /// Returns the names of the popups that came.
    std::vector<std::string> ReturnToDepot();
    /// Turns the depot's plates to this locomotive, buys it if it is not the player's yet, and takes it for the train.
    void ChooseLocomotive(std::string_view id);
    void BuyWagon(std::string_view id);
    /// Couples exactly these kinds of wagon, and buys those that are missing.
    void ComposeTrain(const std::vector<std::string>& ids);
    void Depart();

    /// Keeps a picture of this moment, if pictures are wanted.
    void Look(std::string_view name);
    [[noreturn]] void GiveUp(const std::string& why);

private:
    using Finder = std::function<std::optional<Vec2>()>;

    void Step();
    void CloseHints();
    void TapWhereFound(const Finder& find, std::string_view what);
    void ScrollWindow(float screens);
    void Transfer(std::string_view label);
    void EnterConsistEditor();

    Playtest& play;
    const Hands hands;
    std::int64_t nextPictureAt = 0;
    int pictures = 0;
};

}  // namespace Railway::Game
