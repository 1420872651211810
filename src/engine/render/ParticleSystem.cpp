/*
 * Simulates particles on the CPU and writes them as camera-facing or stretched quads. Each late
 * update moves the living, drops the expired, and then lets the emission cycle bear new ones
 * through `Emit` and `Launch`. Positions and velocities are kept in the owner's space, or in the
 * world's when `worldSpace` is set, and the update, the bounds and the drawing all branch on that
 * setting. `Submit` changes no particle; it only appends to the draw list's shared stream.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Material.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/RenderScene.h"

namespace Engine {
namespace {

constexpr float EarthGravity = 9.81f;
constexpr float DampenRate = 30;  ///< times a second
constexpr float ShortestCycle = 0.01f;

float Multiplier(const Curve& curve, float time) {
    return curve.keys.empty() ? 1 : curve.Evaluate(time);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings initial, std::shared_ptr<Material> material)
    : settings(std::move(initial)) {
    shadows = ShadowCasting::Off;
    materials = {material ? std::move(material) : Material::Unlit()};
}

void ParticleSystem::Play() {
    // Only emission counts: after `Stop` a new cycle can begin while older particles are still
    // alive, and they stay.
    if (emitting) return;
    emitting = true;
    cycleTime = 0;
    owed = 0;
    random = RandomGenerator(RenderScene::Get().NextSeed());
}

void ParticleSystem::Clear() {
    particles.clear();
    BoundsChanged();
}

void ParticleSystem::OnLateUpdate() {
    // Real time is capped, so that a long stall does not throw the particles far ahead in one
    // step.
    const float delta = settings.realTime ? std::min(Time::RealDelta(), Time::LongestFrame) : Time::Delta();
    if (delta <= 0 || (!emitting && particles.empty())) return;
    // The living move first, because `Emit` already gives newborns their age and travel within
    // this frame; moving them afterwards would count that time twice.
    Move(delta);
    if (emitting) AdvanceCycle(delta);
    BoundsChanged();
}

void ParticleSystem::Move(float delta) {
    Vec3 acceleration = settings.force + Axis::Down * (EarthGravity * settings.gravity);
    // Gravity and force are given along the world's axes, so for local particles they are turned
    // into the owner's.
    if (!settings.worldSpace) acceleration = Owner().InverseTransformDirection(acceleration);
    // The power makes the loss independent of the frame rate: with a dampen of 0.5, one frame of
    // 1/30 s keeps 0.5 of the excess, and two of 1/60 s keep about 0.707 each, again 0.5 together.
    const float excessKept = std::pow(1 - Clamp01(settings.dampen), delta * DampenRate);

    for (Particle& particle : particles) {
        particle.age += delta;
        particle.velocity += acceleration * delta;
        // The default limit is infinite, so this is false and no infinity reaches the blend. With
        // a limit of 10, a speed of 20 and half the excess kept, the speed becomes 15.
        if (LengthSquared(particle.velocity) > Square(settings.speedLimit)) {
            const float speed = Length(particle.velocity);
            particle.velocity *= Lerp(settings.speedLimit, speed, excessKept) / speed;
        }
        particle.position += particle.velocity * delta;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::AdvanceCycle(float delta) {
    // A cycle of no length would give steps of zero, and a looping system would never leave the
    // loop below.
    const float duration = std::max(settings.duration, ShortestCycle);
    while (emitting && delta > 0) {
        const float left = std::max(duration - cycleTime, 0.f);
        // A frame is cut at the end of the cycle: with a duration of 1, a cycle time of 0.9 and a
        // delta of 0.25, the first step is 0.1 and the next cycle gets the other 0.15.
        const float step = std::min(delta, left);
        // The start of the step counts and its end does not, so a burst that falls on the border
        // between two steps goes off once.
        for (const ParticleBurst& burst : settings.bursts)
            if (burst.time >= cycleTime && burst.time < cycleTime + step) Emit(burst.count, 0);

        // At 50 a second and steps of 0.016 s, 0.8 is owed and none is born; the next step makes
        // it 1.6, so one is born and 0.6 is carried on.
        owed += std::max(settings.rate * Multiplier(settings.rateOverDuration, cycleTime / duration), 0.f) * step;
        const int due = TruncateToInt(owed);
        owed -= static_cast<float>(due);
        Emit(due, step);

        cycleTime += step;
        if (delta >= left) {
            cycleTime = 0;
            emitting = settings.looping;
        }
        delta -= step;
    }
}

void ParticleSystem::Emit(int count, float spreadOver) {
    const auto draw = [&](const auto& range) { return Lerp(range.from, range.to, random.Value()); };
    // Lowering `maxParticles` can make this negative, and then none are born. Those that find no
    // room are dropped, not owed for later.
    count = std::min(count, settings.maxParticles - ParticleCount());
    for (int i = 0; i < count; ++i) {
        Ray launch = Launch();
        if (settings.worldSpace)
            launch = {Owner().TransformPoint(launch.origin), Owner().TransformDirection(launch.direction)};
        // The lifetime is kept above zero because ages are divided by it for the size and colour
        // curves.
        Particle particle{.velocity = launch.direction * draw(settings.speed),
                          .color = draw(settings.color),
                          .size = draw(settings.size),
                          .rotation = draw(settings.rotation) * DegToRad,
                          // Births are spread over the frame, or rain would fall in sheets.
                          .age = spreadOver * random.Value(),
                          .lifetime = std::max(draw(settings.lifetime), TinyLength)};
        // A particle born part of the way through the step has already covered that part of its
        // path.
        particle.position = launch.origin + particle.velocity * particle.age;
        particles.push_back(particle);
    }
}

Ray ParticleSystem::Launch() {
    if (settings.shape == EmitterShape::Box)
        return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.boxSize, Axis::Forward};
    if (settings.shape == EmitterShape::Cone) {
        const Vec2 onDisc = random.InsideUnitCircle();
        const float angle = settings.coneAngle * DegToRad;
        // The spread grows from the middle to the rim: at 25 degrees, the centre launches straight
        // ahead, a point halfway out at about 13 degrees and the rim at 25.
        return {{onDisc * settings.radius, 0}, Normalized(Vec3(onDisc * std::sin(angle), std::cos(angle)))};
    }
    Vec3 inBall = random.InsideUnitSphere();
    // Folding the lower half up keeps every draw, so none has to be repeated.
    if (settings.shape == EmitterShape::Hemisphere) inBall.y = std::abs(inBall.y);
    return {inBall * settings.radius, Normalized(inBall)};
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * Multiplier(settings.sizeOverLife, particle.age / particle.lifetime);
}

Bounds ParticleSystem::ComputeBounds() const {
    Bounds bounds;
    if (particles.empty()) return bounds;
    float largest = 0;
    for (const Particle& particle : particles) {
        bounds.Include(particle.position);
        largest = std::max(largest, SizeOf(particle));
    }
    if (!settings.worldSpace) bounds = bounds.Transformed(Owner().LocalToWorld());
    // Sizes are not scaled by the owner, so the margin is added after the transform.
    return bounds.Grown(largest);
}

void ParticleSystem::Submit(DrawList& list, const Bounds& bounds) const {
    const View& view = list.GetView();
    const Mat3 basis = settings.worldSpace ? Mat3(1) : Owner().Basis();
    // Centres are relative to the view, which lets the stretched case below use them as the line
    // of sight.
    const Vec3 origin = view.Relative(settings.worldSpace ? Vec3d() : Owner().PrecisePosition());
    const Vec3 viewRight = view.rotation * Axis::Right;
    const Vec3 viewUp = view.rotation * Axis::Up;
    DrawList::Stream& stream = list.stream;
    // Taken before anything is added, this marks where this system's share of the stream begins.
    const std::size_t firstIndex = stream.indices.size();

    for (const Particle& particle : particles) {
        const Vec3 center = origin + basis * particle.position;
        const float size = SizeOf(particle);
        Vec3 right, up;
        if (settings.stretched) {
            const Vec3 velocity = basis * particle.velocity;
            // With a length scale of 2, a size of 0.1, a velocity scale of 0.05 and a speed of 10,
            // the quad is 0.2 + 0.5 = 0.7 long.
            up = Normalized(velocity) * (settings.lengthScale * size + settings.velocityScale * Length(velocity));
            right = Normalized(Cross(velocity, center)) * size;
        } else {
            const float cosine = size * std::cos(particle.rotation), sine = size * std::sin(particle.rotation);
            right = viewRight * cosine + viewUp * sine;
            up = viewUp * cosine - viewRight * sine;
        }

        const Color32 color = particle.color * settings.colorOverLife.Evaluate(particle.age / particle.lifetime);
        // Indices count from the start of the whole stream, which may already hold other vertices.
        const auto first = static_cast<std::uint32_t>(stream.vertices.size());
        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
            stream.vertices.push_back({center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), uv, color});
        stream.indices.insert(stream.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    list.AddStreamed(firstIndex, *this, bounds);
}

}  // namespace Engine
