/*
 * Puts the game's supporting components, from loading screen and sound to traffic, store services
 * and analytics, on one root object. The components are requested one after another in a fixed
 * order. Nothing is returned or stored here; other code has to find the components itself.
 */
#include "game/audio/GameAudio.h"
#include "game/audio/TrainSounds.h"
#include "game/core/RailwayGame.h"
#include "game/core/TimeSync.h"
#include "game/economy/Tutorial.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/photo/PhotoMode.h"
#include "game/photo/PhotoTasks.h"
#include "game/platform/AdsManager.h"
#include "game/platform/AppUpdateService.h"
#include "game/platform/GameCenterService.h"
#include "game/platform/GameNotifications.h"
#include "game/platform/GameplayMarkup.h"
#include "game/platform/GpgsService.h"
#include "game/root/AnalyticsTracker.h"
#include "game/traffic/AiTraffic.h"
#include "game/traffic/HornYield.h"
#include "game/traffic/TrackEvents.h"
#include "game/trains/DerailService.h"
#include "game/trains/SignalRules.h"
#include "game/ui/hud/CleanView.h"
#include "game/ui/screens/LoadingScreen.h"
#include "game/ui/screens/OfferPopup.h"
#include "game/ui/screens/SaveNotices.h"
#include "game/world/TimeOfDay.h"
#include "game/world/Weather.h"

namespace Railway::Game {

// A component that the root already has is kept, so a second call doesn't double it.
void AddCompanions(Object& root) {
    root.GetOrAdd<LoadingScreen>();
    root.GetOrAdd<TimeSync>();
    root.GetOrAdd<AdsManager>();
    root.GetOrAdd<GameplayMarkup>();
    root.GetOrAdd<TrainSounds>();
    root.GetOrAdd<AiTraffic>();
    root.GetOrAdd<SignalRules>();
    root.GetOrAdd<DerailService>();
    root.GetOrAdd<HornYield>();
    root.GetOrAdd<PhotoMode>();
    root.GetOrAdd<CleanView>();
    root.GetOrAdd<PhotoTasks>();
    root.GetOrAdd<Weather>();
    root.GetOrAdd<TrackEvents>();
    // Unlike the others, this one is looked for in the scene and not just on the root. Inactive
    // objects count too, so one that is switched off also prevents a second.
    if (!Scene::Find<TimeOfDay>(Include::Inactive)) root.Add<TimeOfDay>();  // The map may bring its own.
    root.GetOrAdd<Tutorial>();
    root.GetOrAdd<OfferPopup>();
    root.GetOrAdd<GraphicsOptions>();
    root.GetOrAdd<GameAudio>();
    // A newly added tracker starts with its ten-minute reporting period; one already on the root
    // keeps its own setting.
    root.GetOrAdd<AnalyticsTracker>();
    root.GetOrAdd<AppUpdateService>();
    root.GetOrAdd<GameCenterService>();
    root.GetOrAdd<GpgsService>();
    root.GetOrAdd<GameNotifications>();
    root.GetOrAdd<SaveNotices>();
}

}  // namespace Railway::Game
