#pragma once

#include "game/Prelude.h"
#include "game/platform/ports/CloudPort.h"

namespace Railway::Game {

/// The save's copy in the player's account, kept up at a calm pace: one upload in flight, a newer text replacing one
/// that has not left yet, and never over a copy that has come further.
class CloudCopy : public Referent {
public:
    static constexpr const char* CloudFile = "railway_save";
    /// Set from a progress reset until the old copy is known to be gone. Meanwhile it counts as empty, or it would
    /// block every upload and replace the new game at the next load.
    static constexpr const char* DeletionKey = "gpgs_cloud_delete_pending";

    float cloudInterval = 60;  ///< real seconds between uploads, at least 15
    /// The copy that a load saw before it fell back on a recovery copy. An upload may replace it, however far ahead.
    std::string CloudBeforeRecovery;

    /// Calls back once, with the empty text when there is nothing to be had. The player must be signed in.
    void Read(std::function<void(const std::string&)> done);
    void Queue(std::string json);
    void Tick(float realDelta);
    void FlushCloud();
    void Delete();
    /// Goes on with a deletion that could not be finished.
    void ResumeDeletion();

private:
    struct Upload {
        std::string json;
        std::string old;  ///< what it found in the cloud
        CloudPort::File file;
    };
    using UploadPtr = std::shared_ptr<Upload>;
    enum class Retry { No, Later };

    void OnOpened(const UploadPtr& upload, const CloudPort::File& file);
    void OnRead(const UploadPtr& upload, const std::string& old);
    void OnCommitted(const UploadPtr& upload, CloudStatus status);
    /// Goes on with the upload unless the last answer was a failure or the upload has been abandoned.
    void Step(const UploadPtr& upload, CloudStatus last, const std::function<void()>& next);
    void End(const UploadPtr& upload, Retry retry);

    static bool DeletionPending();
    static void SetDeletionPending(bool pending);

    std::string cloudPending;
    UploadPtr cloudWriting;
    bool flushAfterWrite = false;
    float cloudTimer = 0;
};

}  // namespace Railway::Game
