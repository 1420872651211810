#pragma once

#include "engine/base/Fields.h"

#include <cstdint>
#include <string>

namespace Railway::Game {

/// The player's own settings, saved with the game. Unless said otherwise, -1 means "automatic".
struct SettingsState {
    // Sound, each 0 to 1
    float musicVolume = 0.7f;
    float sfxVolume = 1;
    float locoVolume = 0.5f;
    float ambientVolume = 1;

    // Interface
    int controlScheme = 0;
    bool showHints = true;
    std::string language;  ///< empty = the system's
    bool notifications = true;
    bool trackGuide = false;  ///< show the route on the track outside the tutorial too
    bool boardingCamera = true;
    bool missionHints = true;
    bool useCutout = false;  ///< let the interface run under the display's cutout

    // World
    int aiTrains = -1;  ///< 0 to 10
    int timeOfDay = 1;  ///< morning, day, evening, night
    bool headlights = true;
    bool speedPenalties = true;
    bool randomEvents = true;
    float badWeather = -1;  ///< share of the time, 0 to 1

    // Graphics
    int graphicsQuality = -1;  ///< low, medium, high, minimal, ultra
    int graphicsVersion = 0;   ///< see SaveSystem::Migrate
    float drawDistanceM = 0;   ///< metres; below 300 is not yet set, and reads as 1000
    int drawDistance = -1;     ///< reserved
    bool postProcessing = true;
    float detailLevel = -1;  ///< 0..1
    int gfxHdr = -1;
    int gfxMsaa = -1;    ///< samples a pixel; 0 is automatic too
    float gfxScale = 0;  ///< render scale; 0 = automatic
    int gfxShadows = -1;
    int gfxTextures = -1;  ///< mip levels left out: 0 full, 1 half, 2 quarter resolution
    int gfxGrass = -1;
    int gfxFps = -1;               ///< frames a second at most; 0 = no cap
    float gfxTreeDist = -1;        ///< metres; 0 or less = the draw distance
    int gfxAutoRes = -1;           ///< 0 forbids the automatic render scale
    int tierVersion = 0;           ///< of the device tier rules last applied
    bool lowMemoryDevice = false;  ///< the system has once said that memory runs short

    // Prompts that are not to be repeated
    bool graphicsMasterSeen = false;
    int reviewAsked = 0;
    std::int64_t reviewLastUnix = 0;
    bool reviewDone = false;
    bool lowFpsOfferDone = false;

    JSON_FIELDS(musicVolume, sfxVolume, locoVolume, ambientVolume, controlScheme, showHints, language, graphicsQuality,
                graphicsVersion, drawDistanceM, postProcessing, drawDistance, notifications, aiTrains, trackGuide,
                timeOfDay, headlights, speedPenalties, randomEvents, boardingCamera, missionHints, detailLevel,
                useCutout, badWeather, gfxHdr, gfxMsaa, gfxScale, gfxShadows, gfxTextures, gfxGrass, gfxFps,
                gfxTreeDist, graphicsMasterSeen, reviewAsked, reviewLastUnix, reviewDone, lowFpsOfferDone,
                lowMemoryDevice, gfxAutoRes, tierVersion);
};

}  // namespace Railway::Game
