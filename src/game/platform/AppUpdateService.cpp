/*
 * Asks the update port for its state at start and, when the answer allows it, starts a flow of the
 * type that `immediate` selects. A flexible flow needs one more step, so an install listener
 * completes the update once it is downloaded.
 */
#include "game/platform/AppUpdateService.h"

#include "game/platform/PortCalls.h"
#include "game/platform/ports/Ports.h"

namespace Railway::Game {
namespace {

constexpr const char* Context = "Обновление";

UpdatePort& Store() {
    return *Ports::Current.update;
}

void OnInstallStatus(UpdatePort::InstallStatus status) {
    if (status == UpdatePort::InstallStatus::Downloaded) CallPort(Context, [] { Store().CompleteUpdate(); });
}

}  // namespace

void AppUpdateService::OnStart() {
    if (!Ports::Current.update) return;
    CallPort("Проверка обновления недоступна (нет библиотеки app-update?)", [this] {
        // Registered before the request, so the listener is in place before any flow can start.
        if (!immediate) Store().ListenToInstall(OnInstallStatus);
        Store().RequestInfo(WhileAlive(this, [this](const UpdatePort::Info& info) { OnInfo(info); }));
    });
}

void AppUpdateService::OnInfo(const UpdatePort::Info& info) const {
    using enum UpdatePort::Availability;
    using enum UpdatePort::Type;
    const bool offered =
        info.availability == UpdateAvailable && (immediate ? info.immediateAllowed : info.flexibleAllowed);
    // An immediate update already in progress is taken up again whatever `immediateAllowed` says.
    const bool interrupted = info.availability == InProgress && immediate;
    if (offered || interrupted)
        CallPort(Context, [this] { Store().StartFlow(immediate ? TypeImmediate : TypeFlexible); });
}

}  // namespace Railway::Game
