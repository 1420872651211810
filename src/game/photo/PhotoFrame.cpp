/*
 * Derives the upright strip from one ratio, as a share of the width and as a crop in pixels, so
 * that what is marked on screen matches what is kept. At 1920 by 1080 the strip is 608 pixels wide
 * and starts at x = 656.
 */
#include "game/photo/PhotoFrame.h"

#include "engine/system/Screen.h"

namespace Railway::Game {
namespace {

constexpr float VerticalAspect = 9.f / 16;

const StartupHook resetHook(StartupHook::Reset, [] { PhotoFrame::Vertical = false; });

}  // namespace

float PhotoFrame::VerticalShare() {
    return Clamp01(Screen::Size().y * VerticalAspect / std::max(Screen::Size().x, 1.f));
}

Image PhotoFrame::Cut(Image screen) {
    const int width = std::max(RoundToInt(static_cast<float>(screen.height) * VerticalAspect), 1);
    if (!Vertical || width >= screen.width) return screen;
    return screen.Cropped((screen.width - width) / 2, 0, width, screen.height);
}

}  // namespace Railway::Game
