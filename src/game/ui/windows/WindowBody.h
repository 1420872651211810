#pragma once

#include "game/core/RailwayGame.h"
#include "game/localisation/Loc.h"
#include "game/ui/kit/ScreenPart.h"
#include "game/ui/kit/UiList.h"

namespace Railway::Game {

struct JobRecord;

/// Base of what fills a menu window.
///
/// A fill is a plain function of the game's state: it emits every row that it wants, several times a second, and never
/// keeps or deletes one. A row's action may run after the run, order or job that it was made for has gone, and even
/// after a progress reset, so it holds ids or shared records and asks `Root` for its service when it runs.
class WindowBody : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

protected:
    static RailwayGame& Root() { return *RailwayGame::Instance; }
    /// Of the window that is being filled.
    UiList& List() const;

    /// Without a balance it emits a line that says so.
    bool RequireBalance() const;
    /// A button for each option, of which the current one cannot be pressed. `current` is -1 for none.
    void ChoiceRow(std::string_view key, std::string_view text, const std::vector<std::string>& options, int current,
                   const std::function<void(int)>& choose, float buttonWidth, float height = 64) const;
    /// The choice between On and Off.
    void SwitchRow(std::string_view key, std::string_view text, bool on, const std::function<void(bool)>& set,
                   float buttonWidth = 160, float height = 64) const;
    /// A running job, with buttons that finish it for gems and shorten it by an ad.
    void SkipRow(std::string_view key, std::string_view text, const std::shared_ptr<JobRecord>& job,
                 float height) const;
    static std::string GemSkipLabel(const std::shared_ptr<JobRecord>& job);
    static std::string TimeLeft(const std::shared_ptr<JobRecord>& job);

    void SayReceived(std::string_view rewardText) const;
};

}  // namespace Railway::Game
