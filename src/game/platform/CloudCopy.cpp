/*
 * Moves one save text to and from a cloud file through chains of asynchronous port calls. Queue
 * keeps the newest text, Tick counts down, and FlushCloud turns the text into an Upload that is
 * opened, read, compared and committed. `cloudWriting` identifies the current upload: Step and End
 * ignore any other, so clearing the pointer abandons a chain. A deletion is first marked in the
 * preferences, and the mark goes when the file is deleted or a newer upload has replaced it.
 */
#include "game/platform/CloudCopy.h"

#include "engine/base/Format.h"
#include "engine/system/Preferences.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/platform/CloudSaveBackend.h"
#include "game/platform/GpgsService.h"
#include "game/platform/PortCalls.h"
#include "game/platform/ports/Ports.h"

namespace Railway::Game {
namespace {

constexpr const char* Context = "Google Play Игры, облако";
constexpr const char* Description = "Dovrana";

CloudPort& Cloud() {
    return *Ports::Current.cloud;
}

bool HasComeFurther(const CloudPort::Content& base, const CloudPort::Content& other) {
    return CloudSaveBackend::OtherWinsConflict(base.data, other.data);
}

// Enough for a deletion, which discards the winner too, so the save texts need not be parsed.
bool WasPlayedLonger(const CloudPort::Content& base, const CloudPort::Content& other) {
    return other.playedSeconds > base.playedSeconds;
}

}  // namespace

void CloudCopy::Read(std::function<void(const std::string&)> done) {
    if (DeletionPending()) return done({});

    const auto onRead = [done](CloudStatus status, const std::string& data) {
        Log::Info(
            Format("[Railway] Google Play Игры: облачное сохранение — {0}, {1} байт.", ToString(status), data.size()));
        done(status == CloudStatus::Success ? data : std::string());
    };
    const auto onOpened = [done, onRead](CloudStatus status, const CloudPort::File& file) {
        if (status != CloudStatus::Success) {
            Log::Warning(Format("[Railway] Google Play Игры: облачный файл не открыт — {0}", ToString(status)));
            return done({});
        }
        // When the call itself fails, `onRead` is not counted on, and the caller gets its empty
        // text from here.
        if (!CallPort(Context, [&] { Cloud().Read(file, onRead); })) done({});
    };
    if (!CallPort(Context, [&] { Cloud().Open(CloudFile, CloudPort::Source::NetworkOnly, HasComeFurther, onOpened); }))
        done({});
}

void CloudCopy::Queue(std::string json) {
    if (json.empty()) return;
    // The countdown starts only when nothing is waiting and none is left over. With an interval of
    // 60, texts queued at 0 s and 50 s lead to one upload at 60 s, carrying the second text.
    if (cloudPending.empty() && cloudTimer <= 0) cloudTimer = cloudInterval;
    cloudPending = std::move(json);
}

void CloudCopy::Tick(float realDelta) {
    if (cloudPending.empty()) return;
    cloudTimer -= realDelta;
    if (cloudTimer <= 0) FlushCloud();
}

void CloudCopy::FlushCloud() {
    // Reset even when nothing can be sent: a player who is not signed in keeps the pending text,
    // and Tick tries again one interval later.
    cloudTimer = cloudInterval;
    if (cloudPending.empty() || !GpgsService::SignedIn()) return;
    if (cloudWriting) {
        flushAfterWrite = true;
        return;
    }

    const UploadPtr upload = cloudWriting = std::make_shared<Upload>(Upload{std::exchange(cloudPending, {})});
    const auto onOpened = WhileAlive(this, [this, upload](CloudStatus status, const CloudPort::File& file) {
        Step(upload, status, [&] { OnOpened(upload, file); });
    });
    // There is no earlier answer to judge yet; passing Success gives the first call the same
    // failure handling as the later ones.
    Step(upload, CloudStatus::Success,
         [&] { Cloud().Open(CloudFile, CloudPort::Source::CacheOrNetwork, HasComeFurther, onOpened); });
}

void CloudCopy::OnOpened(const UploadPtr& upload, const CloudPort::File& file) {
    upload->file = file;
    Cloud().Read(file, WhileAlive(this, [this, upload](CloudStatus status, const std::string& old) {
                     Step(upload, status, [&] { OnRead(upload, old); });
                 }));
}

void CloudCopy::OnRead(const UploadPtr& upload, const std::string& old) {
    upload->old = old;
    // Three kinds of old copy cannot block the upload: an empty one, the one a load set aside for
    // recovery, and one that is waiting to be deleted.
    const bool counts = !old.empty() && old != CloudBeforeRecovery && !DeletionPending();
    if (counts && CloudSaveBackend::KeepCloud(old, upload->json)) {
        Log::Warning("[Railway] Google Play Игры: сохранена предпочтительная облачная копия.");
        return End(upload, Retry::No);
    }
    // The service ranks versions by played time, so that is where the progress goes.
    const std::int64_t progress = std::max<std::int64_t>(1, CloudSaveBackend::Progress(upload->json));
    Cloud().Commit(upload->file, {upload->json, progress, Description},
                   WhileAlive(this, [this, upload](CloudStatus status) { OnCommitted(upload, status); }));
}

void CloudCopy::OnCommitted(const UploadPtr& upload, CloudStatus status) {
    // Commit answers do not go through Step, because it would drop the success of an abandoned
    // upload, which has to be handled below.
    if (status != CloudStatus::Success) return End(upload, Retry::Later);
    if (upload != cloudWriting) {
        // It was already on its way when the player reset, and has brought the old game back.
        SetDeletionPending(true);
        return ResumeDeletion();
    }
    SetDeletionPending(false);
    // Cleared only if this upload replaced that very copy; a different one recorded since then
    // keeps its exemption.
    if (CloudBeforeRecovery == upload->old) CloudBeforeRecovery.clear();
    Log::Info("[Railway] Google Play Игры: сохранение записано в облако.");
    End(upload, Retry::No);
}

void CloudCopy::Step(const UploadPtr& upload, CloudStatus last, const std::function<void()>& next) {
    if (upload != cloudWriting) return;
    if (last != CloudStatus::Success || !CallPort(Context, next)) End(upload, Retry::Later);
}

void CloudCopy::End(const UploadPtr& upload, Retry retry) {
    if (upload != cloudWriting) return;
    cloudWriting.reset();
    // A failed text goes back into the queue unless a newer one already waits there, which must
    // not be overwritten.
    if (retry == Retry::Later && cloudPending.empty()) cloudPending = upload->json;
    // The flag is cleared in both cases, but only a finished upload flushes at once; after a
    // failure the text waits for the timer. `cloudWriting` must be empty by now, or FlushCloud
    // would merely set the flag again.
    if (std::exchange(flushAfterWrite, false) && retry == Retry::No) FlushCloud();
}

void CloudCopy::Delete() {
    cloudPending.clear();
    cloudWriting.reset();
    CloudBeforeRecovery.clear();
    flushAfterWrite = false;
    // Marked before the attempt, so a deletion that fails or finds no signed-in player can be
    // resumed later.
    SetDeletionPending(true);
    ResumeDeletion();
}

void CloudCopy::ResumeDeletion() {
    if (!DeletionPending() || !GpgsService::SignedIn()) return;
    const auto onDeleted = WhileAlive(this, [](CloudStatus status) {
        if (status == CloudStatus::Success) SetDeletionPending(false);
    });
    const auto onOpened = WhileAlive(this, [onDeleted](CloudStatus status, const CloudPort::File& file) {
        // An upload of the new game may have done the job meanwhile.
        if (status == CloudStatus::Success && DeletionPending())
            CallPort(Context, [&] { Cloud().Delete(file, onDeleted); });
    });
    CallPort(Context, [&] { Cloud().Open(CloudFile, CloudPort::Source::NetworkOnly, WasPlayedLonger, onOpened); });
}

bool CloudCopy::DeletionPending() {
    return Preferences::GetInt(DeletionKey) != 0;
}

void CloudCopy::SetDeletionPending(bool pending) {
    if (pending)
        Preferences::SetInt(DeletionKey, 1);
    else
        Preferences::Delete(DeletionKey);
    PlayerPrefsSaveBackend::SavePreferences();
}

}  // namespace Railway::Game
