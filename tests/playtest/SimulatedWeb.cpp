/*
 * Replaces the process-wide HTTP answers and link opener with simulated ones, and undoes both when
 * it is destroyed.
 */
#include "playtest/SimulatedWeb.h"

#include "engine/system/Clock.h"
#include "engine/system/Http.h"
#include "engine/system/Links.h"
#include "game/Prelude.h"

namespace Railway {

SimulatedWeb::SimulatedWeb(bool online) {
    SetOnline(online);
    // Captures `this`, so the destructor has to clear it.
    Links::Opener = [this](const std::string& url) {
        openedLinks.push_back(url);
        return true;
    };
}

SimulatedWeb::~SimulatedWeb() {
    Http::GoOffline();
    Links::Opener = nullptr;
}

void SimulatedWeb::SetOnline(bool online) {
    if (!online) return Http::GoOffline();
    // The time is read at each request, so the answers follow the clock.
    Http::AnswerWith([](HttpMethod, const std::string&) {
        return HttpResponse{.status = 200, .headers = {{"date", Http::DateText(Clock::UnixNow())}}};
    });
}

}  // namespace Railway
