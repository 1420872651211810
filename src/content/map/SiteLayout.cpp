#include "content/map/SiteLayout.h"

namespace Railway::Content {

namespace {

constexpr float Main = MainTrackOffset, Room = SiteLayout::StandingRoom;
constexpr float Loop = 9.25f;
constexpr float SideWidth = 4, IslandWidth = 7;
constexpr float SidePlatform = Main + PlatformGap + SideWidth / 2;
constexpr float Island = Main + PlatformGap + IslandWidth / 2;
constexpr float OuterPlatformTrack = 2 * Island - Main;

/// The layout with each of its links repeated at its other end.
SiteLayout Symmetric(SiteLayout layout) {
    for (const auto& [from, to] : std::vector(layout.links)) layout.links.push_back({{to.x, -to.y}, {from.x, -from.y}});
    return layout;
}

SiteLayout Stop() {
    return {.levelRadius = 160,
            .servedTracks = {Main, -Main},
            .platforms = {{SidePlatform, SideWidth, -1}, {-SidePlatform, SideWidth, 1}},
            .grounds = {-24, -140, 48, 280},
            .footCrossing = -112,
            .limitKmh = 60};
}

SiteLayout Terminal() {
    return Symmetric({.sidingName = "Station:",
                      .levelRadius = 420,
                      .sidings = {{OuterPlatformTrack, -Room, Room, 1}, {-OuterPlatformTrack, -Room, Room, -1}},
                      .links = {{{OuterPlatformTrack, Room}, {Main, 210}},
                                {{-OuterPlatformTrack, Room}, {-Main, 210}},
                                {{Main, 225}, {-Main, 285}},
                                {{-Main, 300}, {Main, 360}}},
                      .servedTracks = {Main, -Main, OuterPlatformTrack, -OuterPlatformTrack},
                      .platforms = {{Island, IslandWidth, 0}, {-Island, IslandWidth, 0}},
                      .grounds = {-50, -160, 130, 320},
                      .limitKmh = 50});
}

/// A crossover at each end lets trains of either direction through the loading loop without reversing.
SiteLayout Industry() {
    return Symmetric({.sidingName = ":yard",
                      .levelRadius = 200,
                      .sidings = {{Loop, -Room, Room}},
                      .links = {{{Loop, Room}, {Main, 195}}, {{Main, 210}, {-Main, 270}}},
                      .servedTracks = {Loop},
                      .grounds = {-10, -160, 160, 320}});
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

const SiteLayout& SiteLayout::Of(SiteKind kind) {
    static const std::array layouts{Stop(), Terminal(), Industry(), Depot(), PassingLoop()};
    return layouts.at(static_cast<size_t>(kind));
}

Vec2 SiteLayout::Reach() const {
    Vec2 reach = links.empty() ? Vec2(-Room, Room) : Vec2(Infinity, -Infinity);
    for (const Link& link : links) reach = {std::min(reach.x, link.from.y), std::max(reach.y, link.to.y)};
    return reach;
}

}  // namespace Railway::Content
