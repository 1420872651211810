#pragma once

#include "game/ui/screens/station/StationVisit.h"

/// The pieces from which the blocks of an industry's window are drawn. A `Span` is two fractions of the parent's width.
namespace Railway::Game::Blocks {

/// A block is drawn once, and returns this to bring it up to date at every refresh. It may be empty.
using Updater = std::function<void(const StationVisit&)>;

struct Span {
    float left = 0, right = 1;
};

constexpr Color Grid{0.32f, 0.42f, 0.55f};
constexpr Color Navy{0.12f, 0.16f, 0.22f};
constexpr Color Slate{0.16f, 0.21f, 0.29f};
constexpr Color Blue{0.18f, 0.43f, 0.79f};
constexpr Color Green{0.12f, 0.65f, 0.43f};
constexpr Color Gold{1, 0.84f, 0.37f};
constexpr Color Barred{0.37f, 0.42f, 0.50f};

struct Button {
    Ref<UiButton> control;
    Ref<UiText> caption;

    /// The colour is its face's, whether it takes touches or not.
    void Show(std::string_view text, bool enabled, Color color) const;
};
/// Makes the buttons of blocks, so that all look and report alike.
using ButtonMaker = std::function<Button(UiParent, Span, std::function<void()>)>;

UiImage& Box(UiParent parent, Span span, Color color, float pad = 0);
UiRect& BandRow(UiParent parent, float top, float height);
/// It shrinks to fit.
UiText& Label(UiParent parent, Span span, std::string_view text, int size, Anchor align = Anchor::MiddleCenter);
UiImage& Picture(UiParent parent, float right, const SpritePtr& picture);
void ShowPicture(UiImage& image, const SpritePtr& picture);
/// Centred at a fraction of the parent's height; returns its fill.
UiImage& Meter(UiParent parent, float y);
void FillMeter(UiImage& fill, float amount, float limit);
/// `look` may be none.
Button DockButton(UiParent parent, Span span, const UiImage* look);

}  // namespace Railway::Game::Blocks
