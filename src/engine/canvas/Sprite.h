#pragma once

#include "engine/base/Color.h"
#include "engine/canvas/Anchor.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class Sprite;
class Texture;
struct Image;

using SpritePtr = std::shared_ptr<Sprite>;

/// A picture for a `UiImage`. Most sprites are drawings rather than pixels: they are painted into the atlas at the size
/// at which they are shown, so they are sharp on every screen. Sizes are canvas units.
///
/// The shapes and symbols are white, to be tinted by the image, and shared: asking twice gives the same sprite.
class Sprite {
public:
    /// A nine-slice panel. In a rect too small for them the corners shrink and stay round.
    static SpritePtr Rounded(float radius);
    /// A nine-slice panel whose short sides are half circles.
    static SpritePtr Pill();
    /// The nine-slice outline of `Rounded`, drawn inward from its edge.
    static SpritePtr RoundedFrame(float radius, float thickness);
    /// A nine-slice `Rounded` panel blurred `blur` to either side of its edge, which lies `blur` inside the rect.
    static SpritePtr SoftShadow(float radius, float blur);
    static SpritePtr Circle();
    /// `thickness` is a fraction of the diameter.
    static SpritePtr Ring(float thickness);
    /// A disc that fades from its centre to nothing at its edge.
    static SpritePtr Glow();
    /// A pictogram of the symbol face by name: "settings", "close", "pause", "arrow_back". None for an unknown name.
    static SpritePtr Symbol(const std::string& name);

    /// None when the text is not an SVG document.
    static SpritePtr FromSvg(std::string svg, Insets border = {});
    /// The drawing `data/icons/<name>.svg`, shared; none when there is no such file.
    static SpritePtr Icon(const std::string& name);

    /// One unit a pixel.
    static SpritePtr FromImage(Image bitmap, Insets border = {});
    /// Asks `pixel` for the colour of each column and row; row 0 is the bottom.
    static SpritePtr Generate(int width, int height, const std::function<Color(int x, int y)>& pixel,
                              Insets border = {});
    /// For a picture that lives on the graphics card. Unlike the others it costs a draw call.
    static SpritePtr FromTexture(std::shared_ptr<Texture> texture, Insets border = {});

    Vec2 Size() const { return size; }
    /// The edges that keep their size when the sprite is drawn sliced.
    const Insets& Border() const { return border; }
    bool HasBorder() const { return !border.IsZero(); }
    /// The corner radius of a shape, from which an image derives its border and drop shadow.
    float CornerRadius() const { return cornerRadius; }
    const std::shared_ptr<Texture>& OwnTexture() const { return texture; }

    uint32_t Id() const { return id; }
    /// How many pixels long the longer side is painted when one unit covers `scale` pixels.
    int LongSideAt(float scale) const;
    /// The border in the pixels of the picture painted at that length.
    Insets BorderAt(int longSide) const;
    Image Paint(int longSide) const;

private:
    using Painter = std::function<Image(int longSide)>;
    /// Alpha at a point in pixels from the centre, given the half side and the pixels per unit.
    using Coverage = std::function<float(Vec2 point, float half, float scale)>;

    static SpritePtr Make(Vec2 size, Insets border, Painter painter);
    static SpritePtr MakeShape(float side, float border, float cornerRadius, Coverage coverage);

    Sprite() = default;

    uint32_t id = 0;
    Vec2 size{0};
    Insets border;
    float cornerRadius = 0;
    int largestSide = 1024;  ///< pixels; beyond it the picture is magnified instead
    bool isPanel = false;    ///< a nine-slice shape: two corners and a middle of two pixels
    Painter painter;
    std::shared_ptr<Texture> texture;
};

}  // namespace Engine
