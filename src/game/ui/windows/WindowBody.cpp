/*
 * Shared rows and texts for the window bodies, all emitted into the list of the window being
 * filled. The button rows come down to `UiList::Buttons`, which takes labels, enabled flags and
 * actions as parallel lists. Actions look their service up through `Root` when pressed, not when
 * the row is made.
 */
#include "game/ui/windows/WindowBody.h"

#include "game/core/GameClock.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/Wallet.h"
#include "game/platform/AdRewards.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {
namespace {

constexpr float SkipButtonWidth = 230;

}  // namespace

UiList& WindowBody::List() const {
    return ui.Windows().List();
}

bool WindowBody::RequireBalance() const {
    if (!Root().Balance()) List().Line("no_balance", Loc::T("ui.no_balance"));
    return Root().Balance() != nullptr;
}

void WindowBody::ChoiceRow(std::string_view key, std::string_view text, const std::vector<std::string>& options,
                           int current, const std::function<void(int)>& choose, float buttonWidth, float height) const {
    std::vector<bool> enabled;
    std::vector<UiList::Action> actions;
    for (int i = 0; i < std::ssize(options); ++i) {
        // With three options and `current` 1, the flags are true, false, true. With -1 no index
        // matches, so every button stays enabled.
        enabled.push_back(i != current);
        // Copies `choose` and the index, because the press comes after this call has returned.
        actions.emplace_back([choose, i] { choose(i); });
    }
    List().Buttons(key, text, options, enabled, actions, {}, height, buttonWidth);
}

void WindowBody::SwitchRow(std::string_view key, std::string_view text, bool on, const std::function<void(bool)>& set,
                           float buttonWidth, float height) const {
    // Option 0 is On, in the order of the labels below, so swapping the labels alone would invert
    // the switch.
    const auto choose = [set](int option) { set(option == 0); };
    ChoiceRow(key, text, {Loc::T("ui.settings.on"), Loc::T("ui.settings.off")}, on ? 0 : 1, choose, buttonWidth,
              height);
}

void WindowBody::SkipRow(std::string_view key, std::string_view text, const std::shared_ptr<JobRecord>& job,
                         float height) const {
    const AdRewards& ads = Root().AdRewards();
    const MenuWindows& windows = ui.Windows();
    // In each list the gem button comes first and the ad button second. The gem button stays
    // enabled whatever the cost, while the ad button follows `CanSkipAd`.
    List().Buttons(key, text, {GemSkipLabel(job), ads.SkipLabel()}, {true, ads.CanSkipAd()},
                   {[job] { Root().Jobs().TrySkip(job); }, [this, job] { ui.ShortenByAd(job); }},
                   {windows.buttonColor, MenuWindows::AdColor}, height, SkipButtonWidth);
}

std::string WindowBody::GemSkipLabel(const std::shared_ptr<JobRecord>& job) {
    const std::int64_t cost = Root().Jobs().SkipCost(job);
    return Wallet::Mark(Currency::Gems, cost, Loc::T("ui.btn.skip", cost));
}

std::string WindowBody::TimeLeft(const std::shared_ptr<JobRecord>& job) {
    return GameClock::FormatDuration(Root().Jobs().Remaining(job));
}

void WindowBody::SayReceived(std::string_view rewardText) const {
    ui.Say(Loc::T("ui.claimed", rewardText));
}

}  // namespace Railway::Game
