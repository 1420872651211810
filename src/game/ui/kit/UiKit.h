#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <functional>
#include <memory>
#include <string>

namespace Railway::Game {

/// The plain widgets from which overlays are assembled in code, and the game's one interface font.
///
/// Sizes are units of a canvas scaled from 1920 × 1080. A new widget is 100 × 100, centred, until it is placed.
class UiKit {
public:
    UiKit() = delete;

    /// Set by a `UiFontApplier` as it wakes, or found by `DefaultFont`.
    static inline std::shared_ptr<Font> ThemeFont;

    /// The theme font when one is known or can be found, else the engine's.
    static const std::shared_ptr<Font>& DefaultFont();
    static void ResetTheme();

    /// A new root object. A `uiScale` of 2 makes everything on it twice as large.
    static Canvas& CreateCanvas(std::string name, int sortingOrder, float uiScale = 1);
    static UiRect& Panel(UiParent parent, std::string name, Color color);
    /// White, wrapping and cut off at the bottom; it lets the pointer through. No font means the default one.
    static UiText& MakeText(UiParent parent, std::string name, const std::shared_ptr<Font>& font, int size,
                            Anchor align);
    /// Its label is the child "Text".
    static UiButton& MakeButton(UiParent parent, std::string name, const std::shared_ptr<Font>& font,
                                std::string_view label, Color color, int fontSize, std::function<void()> onClick = {});

    static void Stretch(UiParent rect, float padX = 0, float padY = 0);
    /// Keeps the pivot.
    static void Place(UiParent rect, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax);

    /// A vertical list, "Viewport"; rows added to its `content` stack from the top.
    static UiScrollView& ScrollArea(UiParent parent, Vec2 offsetMin, Vec2 offsetMax);

    /// Shows the image's texture whole, centred and undistorted, from now on.
    static void FitPhoto(const Ref<UiRawImage>& image);

private:
    static inline std::int64_t themeSearchFrame = -1;
};

/// Carries the theme font in the scene and gives it to every text below it.
class UiFontApplier final : public Component {
public:
    static constexpr int Priority = -500;

    std::shared_ptr<Font> font;

    explicit UiFontApplier(std::shared_ptr<Font> themeFont = nullptr) : font(std::move(themeFont)) {}

    void Apply();

private:
    void OnWake() override;
};

/// Fits the photo of its object's raw image again whenever the photo or the rect changes.
class PhotoFit final : public Component {
public:
    static constexpr bool Cloneable = true;

private:
    void OnLateUpdate() override;

    Ref<UiRawImage> img;
    std::weak_ptr<Texture> lastTexture;
    Vec2 lastSize{0};
};

}  // namespace Railway::Game
