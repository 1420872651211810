#pragma once

namespace Engine {

/// Smooth gradient noise in 0..1 that averages 0.5, with features about one unit across. Safe on any thread.
float PerlinNoise(float x, float y);

/// Layers of PerlinNoise, each twice as fine and half as strong as the last; also in 0..1.
float FractalNoise(float x, float y, int octaves);

}  // namespace Engine
