#pragma once

#include "game/Prelude.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {
class Light;
}

namespace Railway {

class RailVehicle;
class TrainConsist;

/// A locomotive's lamps, built to fit its model: white at the end that leads the train, red at the end that trails,
/// none at an end that is coupled to another cab. On a driven train the leading end also lights the track.
class LocoHeadlights final : public Component {
public:
    static constexpr bool Cloneable = true;
    static constexpr const char* RootName = "Headlights";  ///< the child that holds everything generated

    /// The lamps of one end, in metres. Heights are above the rail head; an inset moves a lamp into the end face.
    struct EndSet {
        float lampHeight = 1.35f;
        float lampSpread = 0.78f;  ///< from the centre line
        float faceInset = 0;
        float topLampHeight = 0;  ///< 0 follows the model's roof
        float topLampInset = 0;
        float topLampSide = 0;   ///< to the right of somebody looking at this end
        float lampSize = 0.28f;  ///< diameter
        float tailHeight = 1.4f;
        float tailSpread = 1.1f;
        float tailInset = 0;
        float tailSize = 0.18f;
        bool topLamp = true;
        bool tail = true;
    };
    /// What was built for one end.
    struct EndLamps {
        std::vector<Ref<Object>> white, red;       ///< the lamps
        std::vector<Ref<Object>> halos, redHalos;  ///< their glows
        std::vector<Ref<Light>> beams;
    };
    enum class Signal { Off, White, Red };

    /// Raised after the setting was toggled.
    static inline Event<> Changed;

    // The front end's lamps, in metres: heights above the rail head; an inset moves a lamp into the end face.
    float lampHeight = 1.35f;
    float lampSpread = 0.78f;  ///< from the centre line
    float faceInset = 0;
    bool topLamp = true;
    float topLampHeight = 0;  ///< 0 follows the model's roof
    float topLampInset = 0;
    float topLampSide = 0;   ///< to the right of somebody looking at this end
    float lampSize = 0.28f;  ///< diameter
    bool tailLamps = true;
    float tailLampHeight = 1.4f;
    float tailLampSpread = 1.1f;
    float tailLampInset = 0;
    float tailLampSize = 0.18f;
    bool separateRear = false;  ///< otherwise the rear end is laid out like the front
    // The rear end's own, with `separateRear`.
    float rearLampHeight = 1.35f;
    float rearLampSpread = 0.78f;
    float rearFaceInset = 0;
    bool rearTopLamp = true;
    float rearTopLampHeight = 0;
    float rearTopLampInset = 0;
    float rearTopLampSide = 0;
    float rearLampSize = 0.28f;
    bool rearTailLamps = true;
    float rearTailLampHeight = 1.4f;
    float rearTailLampSpread = 1.1f;
    float rearTailLampInset = 0;
    float rearTailLampSize = 0.18f;
    float headlightRange = 140;      ///< metres
    float headlightIntensity = 220;  ///< in the dark; a quarter by day
    float beamAngle = 34;            ///< degrees across the cone
    float beamPitch = 2.5f;          ///< degrees downward

    /// The player's setting, which switches every lamp of their own train. On until the game is ready.
    static bool On();
    static void Toggle();

    /// End 0 is the model's front, 1 its rear.
    EndSet SetFor(int end) const;
    /// Lays out one end's lamps, with the rear's own values for end 1.
    void SetEnd(int end, const EndSet& set);
    /// What an end shows, given whether the vehicle's sides toward the consist's ends A and B are open.
    static Signal EndState(bool facesA, int dirA, bool firstA, bool lastB);
    /// Whether this vehicle's side toward that end of the consist is open, and so shows lights.
    bool OuterEnd(const TrainConsist* consist, bool towardA) const;

    /// Builds the lamps again in the next frame, after the fields above or the model have changed.
    void MarkDirty() { dirty = true; }

private:
    struct Display {
        std::array<Signal, 2> ends{};
        bool beams = false;
        bool dark = false;

        bool operator==(const Display&) const = default;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Build();
    Display Decide() const;
    bool BelongsToPlayer() const;
    void Apply();

    Ref<RailVehicle> vehicle;
    Ref<Object> root;
    std::array<EndLamps, 2> lamps;
    std::optional<Display> shown;
    bool dirty = false;
    float timer = 0;  ///< seconds until the next decision
};

}  // namespace Railway
