#include "game/ui/screens/SaveNotices.h"

#include "engine/base/Utf8.h"
#include "game/core/GameEvents.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/hud/TrainHud.h"
#include "game/ui/kit/UiWindow.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"

#include <algorithm>

namespace Railway::Game {
namespace {

// The line's own rule, for a scene without its HUD.
constexpr float ReadingSpeed = 14;  ///< characters a second
constexpr float ShortestMessage = 3;
constexpr float LongestMessage = 10;
constexpr float FadeSeconds = 0.5f;  ///< at the end of a message's time

}  // namespace

void SaveNotices::OnEnable() {
    GameEvents::Subscribe(this, &SaveNotices::OnNotice);
}

void SaveNotices::OnDisable() {
    GameEvents::Unsubscribe(this, &SaveNotices::OnNotice);
}

void SaveNotices::OnNotice(const SaveNotice& notice) {
    using Kind = SaveNotice::Kind;
    const bool quitting = notice.kind == Kind::Quitting || notice.kind == Kind::QuitUnsaved;
    if (notice.kind == Kind::Failing) {
        reminder = notice.message;
        sinceReminder = 0;
    } else if (notice.kind == Kind::WorksAgain || quitting) {
        reminder.clear();
    }
    // The game is ending: there is no later moment to wait for.
    Tell(notice.message, quitting);
}

void SaveNotices::Tell(const std::string& message, bool atOnce) {
    if (message.empty()) return;
    line = {message, ReadingSeconds(message)};
    window = OpenWindow() ? line : Owed{};
    if (!atOnce) return;
    if (TrainInteraction* player = Line()) player->Show(shownOnLine = message);
    if (UiWindow* open = OpenWindow()) open->Say(shownInWindow = message);
}

void SaveNotices::OnUpdate() {
    if (!reminder.empty() && (sinceReminder += Time::RealDelta()) >= remindInterval) {
        sinceReminder = 0;
        Tell(reminder, false);
    }
    // Every window that opens while saving fails says so too.
    UiWindow* open = OpenWindow();
    if (open != lastWindow.Get()) {
        lastWindow = open;
        window = open && !reminder.empty() ? Owed{reminder, ReadingSeconds(reminder)} : Owed{};
    }
    KeepOnLine();
    KeepInWindow();
}

/// On game time, as the line is: a notice that stands there during a pause is not seen under the pause menu.
void SaveNotices::KeepOnLine() {
    TrainInteraction* player = line.seconds > 0 ? Line() : nullptr;
    if (!player) return;
    const std::string& shown = player->LastMessage();
    const float elapsed = Time::Now() - player->LastMessageTime();
    const float shownFor = hud ? hud->MessageSeconds(shown) : ReadingSeconds(shown) + FadeSeconds;
    if (shown == line.message && elapsed < shownFor)
        line.seconds -= Time::Delta();
    else if (shown.empty() || elapsed >= shownFor || shown == shownOnLine)
        player->Show(shownOnLine = line.message);
}

/// On real time, as the footer is.
void SaveNotices::KeepInWindow() {
    UiWindow* open = window.seconds > 0 ? OpenWindow() : nullptr;
    if (!open) return;
    const std::string& shown = open->footer->Text();
    if (shown == window.message)
        window.seconds -= Time::RealDelta();
    else if (shown.empty() || shown == shownInWindow)
        open->Say(shownInWindow = window.message);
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
    const float lineTime =
        hud ? hud->MessageSeconds(message)
            : std::clamp(static_cast<float>(Utf8::Length(message)) / ReadingSpeed + 2, ShortestMessage, LongestMessage);
    return lineTime - FadeSeconds;
}

}  // namespace Railway::Game
