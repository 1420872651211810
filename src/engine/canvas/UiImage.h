#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/canvas/UiGraphic.h"

namespace Engine {

enum class ImageType {
    Simple,  ///< stretched over the rect
    Sliced,  ///< the sprite's borders keep their size; the same as `Simple` for a sprite without any
    Tiled,   ///< repeated from the lower left
    Filled,  ///< only a part, by the fill amount
};

struct ImageFill {
    enum Method { Horizontal, Vertical, Radial };

    Method method = Horizontal;  ///< from the left, from the bottom, or about the centre
    float start = 0;             ///< radial: degrees clockwise from the top
    float sweep = 360;           ///< radial: degrees clockwise at a fill amount of 1; negative goes the other way

    bool operator==(const ImageFill&) const = default;
};

/// Multiplies an image's colour, so that it keeps its shading whatever colour it is given.
struct ImageGradient {
    Color from = Color::White;  ///< at the top, or the left
    Color to = Color::White;
    bool horizontal = false;

    bool operator==(const ImageGradient&) const = default;
};

/// A line just inside the edge of an image, following its corners.
struct ImageBorder {
    float width = 0;
    Color color = Color::White;

    bool operator==(const ImageBorder&) const = default;
};

/// A soft shadow, or with a bright colour a glow, in the shape of an image.
struct DropShadow {
    float blur = 0;  ///< units to either side of the edge; 0 for none
    Vec2 offset{0};
    Color color{0, 0, 0, 0.45f};

    bool operator==(const DropShadow&) const = default;
};

/// A sprite, or without one a plain rectangle, in the graphic's colour.
class UiImage final : public UiGraphic {
public:
    explicit UiImage(SpritePtr startSprite = nullptr) : sprite(std::move(startSprite)) {}

    const SpritePtr& GetSprite() const { return sprite; }
    UiImage& SetSprite(const SpritePtr& value);
    /// `Sliced` at first.
    ImageType GetType() const { return type; }
    UiImage& SetType(ImageType value) { return Set(type, value); }
    /// Fits the sprite inside the rect undistorted; it does not apply to a sliced sprite with borders.
    bool KeepsAspect() const { return keepAspect; }
    UiImage& SetKeepAspect(bool value = true) { return Set(keepAspect, value); }
    /// Borders and tiles are this many times smaller than in the sprite.
    float PixelsPerUnitMultiplier() const { return multiplier; }
    UiImage& SetPixelsPerUnitMultiplier(float value) { return Set(multiplier, std::max(value, 0.01f)); }

    /// Makes the image `Filled`.
    UiImage& SetFill(ImageFill value) { return Set(fill, value).SetType(ImageType::Filled); }
    float FillAmount() const { return fillAmount; }
    UiImage& SetFillAmount(float value) { return Set(fillAmount, Clamp01(value)); }

    UiImage& SetGradient(const ImageGradient& value) { return Set(gradient, value); }
    UiImage& SetBorder(const ImageBorder& value) { return Set(border, value); }
    UiImage& SetDropShadow(const DropShadow& value) { return Set(dropShadow, value); }

    /// Takes the other's sprite, type, multiplier and keep-aspect flag.
    UiImage& CopyShape(const UiImage& other);
    /// Takes its shape, gradient, border and drop shadow: everything but the colour.
    UiImage& CopyLook(const UiImage& other);

    void BuildMesh(UiMesh& mesh) const override;
    float PreferredSize(int axis) const override;

private:
    template <class T> UiImage& Set(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) InvalidateMesh();
        return *this;
    }

    bool IsNineSliced() const { return sprite && sprite->HasBorder() && type != ImageType::Simple; }
    Rect DrawnBox() const;
    void AddFace(UiMesh& mesh, const Rect& box) const;
    void AddFilled(UiMesh& mesh, const Rect& box) const;

    SpritePtr sprite;
    ImageType type = ImageType::Sliced;
    bool keepAspect = false;
    float multiplier = 1;
    ImageFill fill;
    float fillAmount = 1;
    ImageGradient gradient;
    ImageBorder border;
    DropShadow dropShadow;
};

/// A part of a texture, stretched over the rect. It costs a draw call. Without a texture it is a plain rectangle.
class UiRawImage final : public UiGraphic {
public:
    explicit UiRawImage(std::shared_ptr<Texture> startTexture = nullptr) : texture(std::move(startTexture)) {}

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    UiRawImage& SetTexture(const std::shared_ptr<Texture>& value);
    /// In texture units; it may reach outside 0..1.
    const Rect& UvRect() const { return uvRect; }
    UiRawImage& SetUvRect(const Rect& value);

    void BuildMesh(UiMesh& mesh) const override;

private:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace Engine
