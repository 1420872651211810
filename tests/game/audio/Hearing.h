/*
 * Measures recordings of the mix and watches sources that are found in the scene by name. A
 * recording holds its two channels interleaved, and the loudness and frequency measures read only
 * the left. CountShots runs the game and stops the source it watches, so it changes what later
 * checks find.
 */
#pragma once

#include "engine/sound/AudioSource.h"
#include "game/audio/Waveforms.h"
#include "support/SoundStage.h"

#include <gtest/gtest.h>

#include <complex>

namespace Railway::Game {

/// The left channel's root mean square; NaN when any sample is.
inline double Loudness(const Recording& mix) {
    double sum = 0;
    for (std::size_t i = 0; i < mix.samples.size(); i += 2) sum += Square(mix.samples[i]);
    return std::sqrt(sum / static_cast<double>(mix.FrameCount()));
}

// An empty span gives 0. A NaN is passed over, because std::max keeps its first argument when the
// comparison fails.
inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The left channel's amplitude at one frequency.
inline double LevelAt(const Recording& mix, double hz) {
    const double frames = static_cast<double>(mix.FrameCount());
    const std::complex step = std::polar(1.0, Waveforms::Turn * hz / Recording::Frequency);
    std::complex<double> sum;
    for (std::size_t i = 0; i < mix.FrameCount(); ++i) {
        const double x = static_cast<double>(i) / frames;
        // Multiplying the sum by the step turns earlier samples on by one frame, which saves a
        // sine and cosine for each. The parabola fades both ends to 0, so other frequencies leak
        // in less.
        sum = sum * step + 4 * x * (1 - x) * mix.samples[2 * i];
    }
    // The parabola averages 2/3 and a sine gives half its amplitude to the sum, so the sum is a
    // third of amplitude times frames.
    return 3 * std::abs(sum) / frames;
}

/// The loudest frequency within 15 % of that one.
inline double StrongestNear(const Recording& mix, double hz) {
    std::pair<double, double> best;
    // Pairs compare by level first; equal levels go to the higher frequency.
    for (double probe = 0.85 * hz; probe < 1.15 * hz; probe += 0.5) best = std::max(best, {LevelAt(mix, probe), probe});
    return best.second;
}

inline AudioSource& SourceNamed(std::string_view name) {
    const Object* object = Scene::FindObject(name);
    if (!object) throw std::runtime_error("no source named " + std::string(name));
    return *object->Get<AudioSource>();
}

/// Runs the game, and counts how often the source began to sound.
inline int CountShots(SoundStage& stage, const std::string& source, float seconds,
                      const std::function<void(float)>& atTime = {}) {
    int shots = 0;
    for (float t = 0; t < seconds; t += Time::FixedStep) {
        if (atTime) atTime(t);
        stage.game.Run(Time::FixedStep);
        if (!Scene::FindObject(source) || !SourceNamed(source).IsPlaying()) continue;
        ++shots;
        // Stopped at once, so that the next start can be told from this sound going on. Several
        // starts within one step count as one.
        SourceNamed(source).Stop();
    }
    return shots;
}

}  // namespace Railway::Game
