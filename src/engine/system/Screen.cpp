/*
 * Holds the surface's size, density and refresh rate in one record that the setters fill, with the
 * device's facts overriding the density and cutting away a notch.
 */
#include "engine/system/Screen.h"

#include <algorithm>

#include "engine/system/Device.h"

namespace Engine {
namespace {

struct Display {
    int width = 1280;
    int height = 720;
    float dpi = 96;
    float refreshRate = 60;
} display;

}  // namespace

int Screen::Width() {
    return display.width;
}
int Screen::Height() {
    return display.height;
}
Vec2 Screen::Size() {
    return Vec2(display.width, display.height);
}
float Screen::Aspect() {
    return Size().x / Size().y;
}
float Screen::Dpi() {
    return Device::Facts.dpi > 0 ? Device::Facts.dpi : display.dpi;
}
float Screen::RefreshRate() {
    return display.refreshRate;
}

Rect Screen::SafeArea() {
    // A share of the width: 0.05 of 1280 gives 64.
    const float notch = Round(Size().x * Device::Facts.notch);
    return {notch, 0, Size().x - notch, Size().y};
}

void Screen::SetSize(int width, int height) {
    // At least 1, so that Aspect never divides by zero.
    display.width = std::max(width, 1);
    display.height = std::max(height, 1);
}

void Screen::SetDisplay(float dpi, float refreshRate) {
    // A value of 0 means unknown and leaves the last one.
    if (dpi > 0) display.dpi = dpi;
    if (refreshRate > 0) display.refreshRate = refreshRate;
}

void Screen::Reset() {
    display = {};
    TargetFrameRate = -1;
    VSync = true;
}

}  // namespace Engine
