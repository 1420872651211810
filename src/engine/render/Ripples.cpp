/*
 * Computes the water's ripple picture as a sum of sine waves, once, when Ripples() is first
 * called; later calls return the same texture.
 */
#include "engine/render/Ripples.h"

#include "engine/base/Random.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr int Size = 128;
constexpr int WaveCount = 20;

struct Wave {
    Vec2 crests;  ///< a whole number across the texture each way, so that it tiles
    float phase;
};

Image DrawRipples() {
    // The fixed seed gives the same waves in each run.
    RandomGenerator random(7);
    std::vector<Wave> waves;
    for (int i = 0; i < WaveCount; ++i)
        waves.push_back({Vec2{random.Range(-5, 6), random.Range(2, 9)}, random.Value()});

    Image image(Size, Size);
    // Waves of random phase add up roughly as the square root of their number, so dividing by it
    // holds the contrast steady when WaveCount changes. For 20 waves the scale is about 0.06.
    const float scale = 0.27f / std::sqrt(static_cast<float>(WaveCount));
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            Vec3 sum;
            for (const Wave& wave : waves) {
                // Crests of 3 along x add three whole turns between x = 0 and x = 128, so the
                // right edge runs on into the left.
                const float angle = Tau * (Dot(wave.crests, Vec2(x, y)) / Size + wave.phase);
                // The height is a sine, so its slope follows the cosine, pointing across the
                // crests.
                sum += Vec3(Normalized(wave.crests) * std::cos(angle), 0.7f * std::sin(angle));
            }
            sum = sum * scale + 0.5f;
            image.At(x, y) = Color{sum.x, sum.y, sum.z};
        }
    }
    return image;
}

}  // namespace

const std::shared_ptr<Texture>& Ripples() {
    static const auto texture =
        Texture::Create("Ripples", DrawRipples(), {.wrap = TextureWrap::Repeat, .mipmaps = true});
    return texture;
}

}  // namespace Engine
