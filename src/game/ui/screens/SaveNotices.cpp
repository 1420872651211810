#include "game/ui/screens/SaveNotices.h"

#include "game/core/GameEvents.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/hud/TrainHud.h"
#include "game/ui/kit/UiWindow.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"

#include <limits>

namespace Railway::Game {
namespace {

/// The time of a notice that stands until another replaces it, for as long as the game waits for its last save.
constexpr float UntilReplaced = std::numeric_limits<float>::infinity();

}  // namespace

void SaveNotices::OnEnable() {
    GameEvents::Subscribe(this, &SaveNotices::OnNotice);
}

void SaveNotices::OnDisable() {
    GameEvents::Unsubscribe(this, &SaveNotices::OnNotice);
}

void SaveNotices::OnNotice(const SaveNotice& notice) {
    using Kind = SaveNotice::Kind;
    // Where a text was kept says nothing of whether saving works; where the folder went is told once a save landed.
    const bool ofSaving = notice.kind != Kind::Kept;
    if (notice.kind == Kind::Failing) {
        reminder = notice.message;
        sinceReminder = 0;
    } else if (ofSaving) {
        reminder.clear();
    }
    // The game is ending: there is no later moment to wait for.
    if (notice.kind == Kind::Quitting || notice.kind == Kind::QuitUnsaved)
        return TellAtOnce(notice.message, notice.kind == Kind::Quitting);
    Owe(notice.message, ofSaving);
}

void SaveNotices::Owe(const std::string& message, bool ofSaving, bool standing) {
    if (message.empty()) return;
    const auto oweTo = [&](std::deque<Owed>& place) {
        if (ofSaving) std::erase_if(place, [](const Owed& owed) { return owed.ofSaving; });
        // A notice that stands until another replaces it is replaced by any other: the wait it stood for is over, as
        // for the quit's, after which only what its end tells comes.
        if (!standing) std::erase_if(place, [](const Owed& owed) { return owed.seconds == UntilReplaced; });
        place.push_back({message, standing ? UntilReplaced : ReadingSeconds(message), ofSaving});
    };
    oweTo(line);
    if (OpenWindow()) oweTo(window);
}

void SaveNotices::TellAtOnce(const std::string& message, bool standing) {
    line.clear();
    window.clear();
    Owe(message, true, standing);
    if (TrainInteraction* player = Line()) player->Show(shownOnLine = message);
    if (UiWindow* open = OpenWindow()) open->Say(shownInWindow = message);
}

void SaveNotices::OnUpdate() {
    if (!reminder.empty() && (sinceReminder += Time::RealDelta()) >= remindInterval) {
        sinceReminder = 0;
        Owe(reminder, true);
    }
    // Every window that opens while saving fails says so too.
    UiWindow* open = OpenWindow();
    if (open != lastWindow.Get()) {
        lastWindow = open;
        window.clear();
        if (open && !reminder.empty()) window.push_back({reminder, ReadingSeconds(reminder), true});
    }
    KeepOnLine();
    KeepInWindow();
}

/// On game time, as the line is: a notice that stands there during a pause is not seen under the pause menu.
void SaveNotices::KeepOnLine() {
    TrainInteraction* player = line.empty() ? nullptr : Line();
    if (!player) return;
    Owed& owed = line.front();
    const std::string& shown = player->LastMessage();
    const float elapsed = Time::Now() - player->LastMessageTime();
    const float shownFor = hud ? hud->MessageSeconds(shown) : TrainInteraction::MessageSeconds(shown);
    if (shown == owed.message && elapsed < shownFor) {
        // A standing notice is put up afresh in every frame, so that it never fades.
        if (owed.seconds == UntilReplaced) {
            player->Show(owed.message);
        } else if ((owed.seconds -= Time::Delta()) <= 0) {
            line.pop_front();
        }
    } else if (shown.empty() || elapsed >= shownFor || shown == shownOnLine) {
        player->Show(shownOnLine = owed.message);
    }
}

/// On real time, as the footer is.
void SaveNotices::KeepInWindow() {
    UiWindow* open = window.empty() ? nullptr : OpenWindow();
    if (!open) return;
    Owed& owed = window.front();
    const std::string& shown = open->footer->Text();
    if (shown == owed.message) {
        if (owed.seconds == UntilReplaced) {
            open->Say(owed.message);
        } else if ((owed.seconds -= Time::RealDelta()) <= 0) {
            window.pop_front();
        }
    } else if (shown.empty() || shown == shownInWindow) {
        open->Say(shownInWindow = owed.message);
    }
}

TrainInteraction* SaveNotices::Line() {
    if (!interaction) {
        interaction = Scene::Find<TrainInteraction>();
        hud = interaction ? interaction->Owner().Get<TrainHud>() : nullptr;
    }
    return interaction.Get();
}

UiWindow* SaveNotices::OpenWindow() const {
    UiWindow* open = RailwayUI::Instance ? RailwayUI::Instance->Windows().Open() : nullptr;
    return open && open->footer ? open : nullptr;
}

float SaveNotices::ReadingSeconds(std::string_view message) {
    Line();
    const float lineTime = hud ? hud->MessageSeconds(message) : TrainInteraction::MessageSeconds(message);
    return lineTime - TrainInteraction::FadeSeconds;
}

}  // namespace Railway::Game
