#include "content/map/SiteLayout.h"

namespace Railway::Content {

namespace {

constexpr float Main = MainTrackOffset, Room = SiteLayout::StandingRoom;
constexpr float Loop = 9.25f;
constexpr float SideWidth = 4, IslandWidth = 7;
constexpr float SidePlatform = Main + PlatformGap + SideWidth / 2;
constexpr float Island = Main + PlatformGap + IslandWidth / 2;
constexpr float OuterPlatformTrack = 2 * Island - Main;
constexpr float StopWayBack = Room + 15;  ///< metres from the centre of a stop to its crossovers

/// The same link at the other end of the site, turned about its centre.
constexpr SiteLayout::Link Mirrored(const SiteLayout::Link& link) {
    return {{link.to.x, -link.to.y}, {link.from.x, -link.from.y}};
}

/// The layout with each of its links repeated at its other end.
SiteLayout Symmetric(SiteLayout layout) {
    for (const SiteLayout::Link& link : std::vector(layout.links)) layout.links.push_back(Mirrored(link));
    return layout;
}

/// A crossover that only a train running against the traffic can take, back onto the track of its direction, with
/// its nearer switch `nearEnd` metres from the centre toward `end` (+1 or -1). A train that turned back at the site
/// so returns to its own track as soon as it has left the platforms.
constexpr SiteLayout::Link WayBack(int end, float nearEnd) {
    constexpr float Length = 60;
    if (end > 0) return {{-Main, nearEnd}, {Main, nearEnd + Length}};
    return {{-Main, -nearEnd - Length}, {Main, -nearEnd}};
}

SiteLayout Stop() {
    return {.levelRadius = 160,
            .links = {WayBack(1, StopWayBack), WayBack(-1, StopWayBack)},
            .servedTracks = {Main, -Main},
            .platforms = {{SidePlatform, SideWidth, -1}, {-SidePlatform, SideWidth, 1}},
            .grounds = {-24, -140, 48, 280},
            .footCrossing = 112,
            .limitKmh = 60};
}

/// The crossovers only lead back to the track of one's own direction: one that led across to the other track would
/// send a train against the traffic out of the station, or into it against a train that stands at its platform.
SiteLayout Terminal() {
    SiteLayout layout =
        Symmetric({.sidingName = "Station:",
                   .levelRadius = 420,
                   .sidings = {{OuterPlatformTrack, -Room, Room, 1}, {-OuterPlatformTrack, -Room, Room, -1}},
                   .links = {{{OuterPlatformTrack, Room}, {Main, 210}}, {{-OuterPlatformTrack, Room}, {-Main, 210}}},
                   .servedTracks = {Main, -Main, OuterPlatformTrack, -OuterPlatformTrack},
                   .platforms = {{Island, IslandWidth, 0}, {-Island, IslandWidth, 0}},
                   .grounds = {-50, -160, 130, 320},
                   .limitKmh = 50});
    layout.links.push_back(WayBack(1, 300));
    layout.links.push_back(WayBack(-1, 225));
    return layout;
}

/// The loading loop lies beside the track whose trains run toward +z. Beyond each end of it, a crossover takes trains
/// that run against the traffic back to the track of their direction. One that led across instead would send trains
/// on against the traffic of the other track, for as far as the next place where they can cross back: where their
/// target lies ahead on that track, that is the cheaper way there.
///
/// A `through` industry has crossovers that lead across, so that trains of either direction run through its loading
/// loop without reversing. The map needs one, so that a train can get onto every track facing either way.
SiteLayout Industry(bool through) {
    SiteLayout layout{.sidingName = ":yard",
                      .levelRadius = 200,
                      .sidings = {{Loop, -Room, Room}},
                      .links = {{{Loop, Room}, {Main, 195}}},
                      .servedTracks = {Loop},
                      .grounds = {-10, -160, 160, 320}};
    if (through) layout.links.push_back({{Main, 210}, {-Main, 270}});
    layout = Symmetric(std::move(layout));
    if (!through) layout.links.insert(layout.links.end(), {WayBack(1, 210), WayBack(-1, 210)});
    return layout;
}

SiteLayout Depot() {
    return {.sidingName = "Depot",
            .levelRadius = 380,
            .sidings = {{16, -250, 180}, {22, -250, 120}, {28, -250, 60}},
            .links = {{{28, 60}, {22, 120}}, {{22, 120}, {16, 180}}, {{16, 180}, {Main, 280}}},
            .grounds = {0, -290, 90, 480},
            .limitKmh = 40};
}

SiteLayout PassingLoop() {
    return Symmetric({.sidingName = ":lead",
                      .levelRadius = 100,
                      .sidings = {{Loop, -Room, Room, 1}},
                      .links = {{{Loop, Room}, {Main, 195}}}});
}

}  // namespace

const SiteLayout& SiteLayout::Of(SiteKind kind, bool throughLoop) {
    static const std::array layouts{Stop(), Terminal(), Industry(false), Depot(), PassingLoop()};
    static const SiteLayout through = Industry(true);
    return kind == SiteKind::Industry && throughLoop ? through : layouts.at(static_cast<size_t>(kind));
}

Vec2 SiteLayout::Reach() const {
    Vec2 reach = links.empty() ? Vec2(-Room, Room) : Vec2(Infinity, -Infinity);
    for (const Link& link : links) reach = {std::min(reach.x, link.from.y), std::max(reach.y, link.to.y)};
    return reach;
}

}  // namespace Railway::Content
