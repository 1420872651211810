#pragma once

#include "game/track/TrackPathWalker.h"
#include "game/trains/RailSignal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Railway {

class LocomotiveController;

/// Holds the player's train to the speed limits: works out the limit in force and the next change, beeps while the
/// train is too fast, announces a lower limit in time to brake, and fines speeding that lasts.
///
/// A zone limits the train from when its front enters until its rear leaves. The stretch behind a yellow signal
/// limits it only while its front is there.
class SpeedLimits final : public Component {
public:
    enum class Kind { Curve, Bridge, Tunnel, Station, Factory, Repair, Signal };

    /// A limited stretch of one segment.
    struct Zone {
        Ref<TrackSegment> segment;
        float from = 0;  ///< metres from the segment's start; not above `to`
        float to = 0;
        int kmh = 0;
        Kind kind = Kind::Curve;

        bool operator==(const Zone&) const = default;
    };

    static inline Ref<SpeedLimits> Instance;

    int defaultKmh = 120;     ///< on open line
    std::vector<Zone> zones;  ///< of the map; kinds `Curve` and `Factory` set no limit. `Rebuild` after a change
    std::shared_ptr<AudioClip> warningClip;  ///< none: the built-in beep
    float warningVolume = 0.35f;
    float tolerance = 2;       ///< km/h over the limit that still pass in silence
    float fineThreshold = 6;   ///< km/h; a fine needs a larger excess...
    float fineDelay = 2.5f;    ///< ...for more seconds than this
    float fineInterval = 8;    ///< seconds; at most one speeding fine in each
    int fineBase = 30;         ///< coins
    int finePerKmh = 4;        ///< coins
    float lookAhead = 1500;    ///< metres in which the next limit is looked for
    int loadingKmh = 40;       ///< on the loading tracks of industries
    float loadingMargin = 15;  ///< metres added to each side of an industry's zone
    int yellowKmh = 60;        ///< from a yellow signal to the next signal; 0 for no such limit

    /// Whether the player's train is being watched: out on the line, on the rails, and the game not paused.
    static bool Active();
    static int CurrentKmh();
    /// The kind of zone that sets `CurrentKmh`; none on open line.
    static std::optional<Kind> CurrentKind();
    /// The next different limit within `lookAhead`; 0 when there is none.
    static int NextKmh();
    /// Metres until `NextKmh` applies, as of the last evaluation.
    static float NextDistance();
    /// The same, counted down between evaluations.
    static float NextDistanceLive();
    /// Whether the train is too fast by more than `tolerance`.
    static bool Over();
    /// One bit for each `Kind` of zone under the train.
    static int KindsUnderTrain();
    static bool TrainOn(Kind kind) { return Active() && TrainWasOn(kind); }
    /// Like `TrainOn`, but also answers during a pause.
    static bool TrainWasOn(Kind kind) { return (KindsUnderTrain() >> static_cast<int>(kind) & 1) != 0; }

    static bool WarningsEnabled();
    static bool PenaltiesEnabled();
    /// The text that tells the player why an offence cost nothing.
    static std::string NoFineReason();
    static std::string KindLabel(std::optional<Kind> kind);
    /// Takes `amount` coins, or as many as the player has, and shows the message made for what was taken.
    static void Fine(int amount, const std::string& reason, const std::function<std::string(std::int64_t)>& message);

    /// Limits `length` metres ahead of the cursor. Keep the result for `RemoveTemporary`.
    std::vector<Zone> AddTemporary(const TrackCursor& cursor, float length, int kmh, Kind kind);
    void RemoveTemporary(const std::vector<Zone>& added);
    void Rebuild();

private:
    /// A limited stretch of the current walk, in path metres from the train's rear coupler.
    struct Piece {
        float a, b;
        int kmh;
        Kind kind;
    };
    struct Limit {
        int kmh;
        std::optional<Kind> kind;
    };
    struct PlacedSignal {
        float pd;  ///< path metres from the rear coupler
        Ref<RailSignal> sig;
    };

    void OnWake() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void BuildLoadingZones();
    void Evaluate(const LocomotiveController& locomotive, const TrainConsist& consist);
    void AddZonePieces();
    void FindSignalsAhead(float trainLength);
    void AddSignalPieces(bool frontA, float trainLength);
    void FindNextChange(float trainLength);
    Limit Window(float start, float trainLength) const;

    void Deactivate();
    void UpdateBeep(bool on);
    void WarnAhead(float kmh);
    void PunishSpeeding(float excessKmh);
    void NoticeFinesOff();
    std::shared_ptr<AudioClip> WarningSound() const;
    float WarningVolume() const;

    std::unordered_map<Ref<TrackSegment>, std::vector<Zone>> bySegment;
    std::vector<Zone> temporary;
    std::vector<Zone> loadingZones;
    bool loadingBuilt = false;

    TrackPathWalker walker;
    std::vector<Piece> pieces;
    std::vector<float> shifts;
    std::vector<PlacedSignal> signalsAhead;
    float timer = 0;
    Ref<RailSignal> lastAhead;
    SignalAspect lastAheadAspect = SignalAspect::Green;
    bool passedYellow = false;
    bool lastFrontA = false;

    float overTime = 0;  ///< seconds above `fineThreshold`
    float fineAt = -100;
    float noFineNoticeAt = -999;
    int warnedNextKmh = 0;
    float warnedAt = -100;
    Ref<AudioSource> beep;
    Ref<AudioSource> chime;
};

}  // namespace Railway
