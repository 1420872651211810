#pragma once

#include "game/track/TrackCursor.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class MeshRenderer;
}

namespace Railway {

class TrainConsist;
struct TrackSpan;

enum class SignalAspect { Green, Yellow, Red };

/// A block signal: a point on the track, the direction of travel it governs, and the aspect it shows.
///
/// The signal decides nothing; `RailSignals` sets every aspect. It registers under its segment when it is enabled,
/// so set its place before that.
class RailSignal final : public Component {
public:
    Ref<TrackSegment> segment;
    float distance = 0;       ///< metres from the segment's start node
    int direction = 1;        ///< governs travel toward the end node (+1) or the start node (-1)
    bool dwarf = false;       ///< a low signal for yards and platforms instead of a mast
    float sideOffset = 2.7f;  ///< metres to the right of a train that it governs

    /// A designer's own lamps. Without a red or a green one the signal builds its standard look.
    Ref<MeshRenderer> lampRed, lampYellow, lampGreen;

    /// The enabled signals, in the order they were enabled.
    static const std::vector<Ref<RailSignal>>& All();

    TrackCursor Cursor() const;
    /// The path distance at which a walk meets the signal, if it does so on this span and from the side it governs.
    std::optional<float> DistanceOn(const TrackSpan& span) const;
    SignalAspect Aspect() const { return aspect; }
    /// Game time of the last change of aspect.
    float AspectSince() const { return aspectSince; }
    /// While red because of a single consist in the block: that consist.
    const std::shared_ptr<TrainConsist>& RedCause() const { return redCause; }
    /// Red, and not merely because of this consist itself.
    bool IsRedFor(const TrainConsist& consist) const {
        return aspect == SignalAspect::Red && redCause.get() != &consist;
    }

    void SetAspect(SignalAspect next);
    void SetRedCause(std::shared_ptr<TrainConsist> consist) { redCause = std::move(consist); }
    /// Shows or hides the standard look; a designer's lamps are never hidden.
    void SetVisible(bool on);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void BuildVisual();
    void Apply();

    SignalAspect aspect = SignalAspect::Red;
    float aspectSince = 0;
    std::shared_ptr<TrainConsist> redCause;
    Ref<Object> haloR, haloY, haloG;
    Ref<Object> visual;
    bool visible = true;
};

}  // namespace Railway
