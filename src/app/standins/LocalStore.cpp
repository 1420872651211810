/*
 * Answers review and update requests from one record, and adds a line to it for the flows that are
 * started or completed. An immediate update runs to its end by itself, while a flexible one stops
 * at Downloaded until `CompleteUpdate` is called.
 */
#include "app/standins/LocalStore.h"

namespace Railway::App {

using Game::ReviewError;

void LocalStore::RequestFlow(std::function<void(ReviewError)> done) {
    Answer([done](bool succeeds) { done(succeeds ? ReviewError::NoError : ReviewError::ErrorRequestingFlow); });
}

void LocalStore::LaunchFlow(std::function<void(ReviewError)> done) {
    Answer([this, done](bool succeeds) {
        if (succeeds) Note("review");
        done(succeeds ? ReviewError::NoError : ReviewError::ErrorLaunchingFlow);
    });
}

void LocalStore::RequestInfo(std::function<void(const Info&)> done) {
    Answer([this, done](bool succeeds) {
        // The callback has no way to carry an error, so on failure it is not called.
        if (!succeeds) return;
        const Listing now = listing.Read();
        done({now.updateAvailable ? Availability::UpdateAvailable : Availability::NotAvailable, now.flexibleAllowed,
              now.immediateAllowed});
    });
}

void LocalStore::StartFlow(Type type) {
    Note(type == Type::TypeImmediate ? "immediate update" : "flexible update");
    Answer([this, type](bool succeeds) {
        if (!succeeds) return;
        if (type == Type::TypeImmediate)
            CompleteUpdate();
        else if (installListener)
            installListener(InstallStatus::Downloaded);
    });
}

void LocalStore::CompleteUpdate() {
    Note("update completed");
    // From here on `RequestInfo` answers that there is no update.
    listing.Change([](Listing& l) { l.updateAvailable = false; });
}

void LocalStore::Note(const char* request) const {
    // Comes first, so a call that throws leaves no line in the record.
    Enter();
    listing.Change([&](Listing& l) { l.requests.emplace_back(request); });
}

}  // namespace Railway::App
