/*
 * Builds the triangles of images. `BuildMesh` lays down the drop shadow, the face and the border
 * in that order, each over the one before. The face is a plain box, a nine-slice, a set of tiles
 * or a partial fill, and a gradient then recolours its vertices alone. Shadow and border are
 * nine-sliced sprites from the atlas, and a mesh has one texture, so a sprite with a texture of
 * its own gets neither.
 */
#include "engine/canvas/UiImage.h"

#include "engine/canvas/Atlas.h"

#include <array>

namespace Engine {
namespace {

/// Below this an image is there only to catch the pointer, and filling the screen with it would be wasted.
constexpr float FaintestAlpha = 0.012f;
constexpr float OpaqueAlpha = 0.97f;
constexpr float SmallestWindow = 500;  ///< units
constexpr float SmallestTile = 4;      ///< units

enum class Middle { Drawn, Empty };

/// Where the sprite is to be read from when one of its units is `scale` units of the mesh.
Atlas::Region Locate(UiMesh& mesh, const Sprite& sprite, float scale) {
    // Null for a sprite that lives in the atlas, which makes the draw list use the atlas texture.
    mesh.texture = sprite.OwnTexture();
    if (mesh.texture || !mesh.atlas) return {Vec2(0), Vec2(1), sprite.Size()};
    return mesh.atlas->ForSprite(sprite, scale * mesh.pixelsPerUnit);
}

Atlas::Region LocateFor(UiMesh& mesh, const Sprite* sprite, Vec2 size) {
    if (!sprite) return {};
    // The larger ratio is used so that neither axis is painted too small: a 100 by 50 sprite in a
    // 200 by 200 box gives 2 and 4, and is read at 4.
    const Vec2 scale = size / sprite->Size();
    return Locate(mesh, *sprite, std::max(scale.x, scale.y));
}

/// One of the three bands of a nine-slice along an axis.
struct Slice {
    // Positions are in mesh units, the others in texture coordinates.
    float from, to, uvFrom, uvTo;
};

void AddSliced(UiMesh& mesh, const Sprite& sprite, const Rect& box, float scale, Color color, Middle middle) {
    const Insets& border = sprite.Border();
    // Shrinks the corners when the box cannot hold both: borders of 20 and 20 in a box 30 wide
    // give a scale of 0.75. The lower bound avoids dividing by zero for a sprite without borders.
    const Vec2 fitting = box.Size() / glm::max(border.Sum(), Vec2(TinyLength));
    scale = std::min({scale, fitting.x, fitting.y});
    const Atlas::Region region = Locate(mesh, sprite, scale);
    if (region.size.x <= 0) return;
    // The border as it was painted in the region, whose size may differ from the size on screen;
    // it serves only the texture coordinates.
    const Insets pixels = sprite.BorderAt(RoundToInt(std::max(region.size.x, region.size.y)));

    const auto slices = [&](int axis) {
        const float min = box.Min()[axis], max = box.Max()[axis];
        // Where the two corners meet when they fill the box, in proportion to their borders: 10
        // and 30 in a box 40 wide meet at 10.
        const float seam = min + box.Size()[axis] * border.Min()[axis] / std::max(border.Sum()[axis], TinyLength);
        // Rounding to whole pixels could push the lower corner past the seam, so it stops there,
        // or at the far edge if there is no upper border.
        const float low = std::min(min + mesh.Snapped(border.Min()[axis] * scale), border.Max()[axis] > 0 ? seam : max);
        // Never below `low`, so the bands cannot overlap; the middle one may shrink to nothing.
        const float high = std::max(max - mesh.Snapped(border.Max()[axis] * scale), low);
        const float pixel = (region.uvMax[axis] - region.uvMin[axis]) / region.size[axis];
        const float uvLow = region.uvMin[axis] + pixels.Min()[axis] * pixel;
        const float uvHigh = region.uvMax[axis] - pixels.Max()[axis] * pixel;
        // The middle is read from half a pixel inside, or stretching it would smear the corners into it.
        return std::array<Slice, 3>{{{min, low, region.uvMin[axis], uvLow},
                                     {low, high, uvLow + pixel / 2, uvHigh - pixel / 2},
                                     {high, max, uvHigh, region.uvMax[axis]}}};
    };
    const auto columns = slices(0), rows = slices(1);
    for (const Slice& y : rows) {
        for (const Slice& x : columns) {
            // The addresses tell the centre cell from the other eight.
            const bool skipped = middle == Middle::Empty && &x == &columns[1] && &y == &rows[1];
            if (!skipped && x.to > x.from && y.to > y.from)
                mesh.AddBox({x.from, y.from}, {x.to, y.to}, color, {x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo});
        }
    }
}

/// The lower left `share` of the box, showing the same share of the region.
void AddPart(UiMesh& mesh, const Rect& box, Vec2 share, const Atlas::Region& region, Color color) {
    mesh.AddBox(box.Min(), box.Min() + box.Size() * share, color, region.uvMin,
                glm::mix(region.uvMin, region.uvMax, share));
}

void AddTiled(UiMesh& mesh, const Sprite& sprite, const Rect& box, float scale, Color color) {
    // The smallest tile size bounds the number of boxes that a tiny sprite or scale would produce.
    const Vec2 tile = glm::max(sprite.Size() * scale, Vec2(SmallestTile));
    const Atlas::Region region = LocateFor(mesh, &sprite, tile);
    // Tiles start at the lower left and the last ones are cut: tiles of 40 in a width of 100 give
    // two whole ones and one with a share of 0.5.
    for (float y = 0; y < box.height; y += tile.y)
        for (float x = 0; x < box.width; x += tile.x)
            AddPart(mesh, {box.x + x, box.y + y, tile.x, tile.y}, glm::min((box.Size() - Vec2(x, y)) / tile, Vec2(1)),
                    region, color);
}

/// A fan from the centre of the box to its edge, between two angles in degrees clockwise from the top.
void AddSector(UiMesh& mesh, const Rect& box, float from, float to, const Atlas::Region& region, Color color) {
    const auto add = [&](Vec2 share) {
        return mesh.AddVertex(box.Min() + box.Size() * share, color, glm::mix(region.uvMin, region.uvMax, share));
    };
    const auto addOnEdge = [&](float degrees) {
        // Sine goes to x and cosine to y, so 0 degrees points up and 90 to the right.
        const Vec2 direction(std::sin(degrees * DegToRad), std::cos(degrees * DegToRad));
        // Dividing by the larger component carries the point out to the edge of the box: 45
        // degrees gives the share (1, 1), the upper right corner.
        return add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const int center = add(Vec2(0.5f));
    addOnEdge(from);
    // Stops at each corner on the way, or a triangle would cut straight across it. From 0 to 100
    // the edge points are 0, 45 and 100; starting at 45 the next corner is 135.
    for (float corner = 90 * std::floor((from + 45) / 90) + 45; from < to; corner += 90) {
        from = std::min(corner, to);
        const int next = addOnEdge(from);
        // Relies on the edge points being added one after another, so the previous one is at `next
        // - 1`.
        mesh.AddTriangle(center, next - 1, next);
    }
}

void Shade(UiMesh& mesh, int firstVertex, const Rect& box, Color color, const ImageGradient& gradient) {
    for (size_t i = firstVertex; i < mesh.vertices.size(); ++i) {
        UiVertex& vertex = mesh.vertices[i];
        // With a vertical gradient `from` is at the top, where `share.y` is 1. The result replaces
        // the vertex colour instead of multiplying it.
        const Vec2 share = (vertex.position - box.Min()) / box.Size();
        vertex.color = color * Lerp(gradient.from, gradient.to, gradient.horizontal ? share.x : 1 - share.y);
    }
}

}  // namespace

UiImage& UiImage::SetSprite(const SpritePtr& value) {
    if (Change(sprite, value)) InvalidateMeshAndLayout();
    return *this;
}

UiImage& UiImage::CopyShape(const UiImage& other) {
    return SetSprite(other.sprite)
        .SetType(other.type)
        .Set(multiplier, other.multiplier)
        .SetKeepAspect(other.keepAspect);
}

UiImage& UiImage::CopyLook(const UiImage& other) {
    return CopyShape(other).SetGradient(other.gradient).SetBorder(other.border).SetDropShadow(other.dropShadow);
}

float UiImage::PreferredSize(int axis) const {
    // A nine-slice stretches to whatever size it is given, so it asks for none.
    return sprite && !IsNineSliced() ? sprite->Size()[axis] : 0;
}

Rect UiImage::DrawnBox() const {
    const Rect box = Frame().LocalRect();
    if (!keepAspect || !sprite || IsNineSliced()) return box;
    // The smaller ratio fits the whole sprite inside: 100 by 50 in a 200 by 200 box is drawn at
    // 200 by 100, centred.
    const Vec2 scale = box.Size() / sprite->Size();
    const Vec2 half = sprite->Size() * std::min(scale.x, scale.y) / 2.f;
    return Rect::Between(box.Center() - half, box.Center() + half);
}

void UiImage::BuildMesh(UiMesh& mesh) const {
    Rect box = DrawnBox();
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(box.width > 0 && box.height > 0)) return;
    mesh.snap = UiMesh::Snap::Vertices;
    // A picture is sharp only when it covers exactly the whole pixels that it was painted for.
    if (sprite && !IsNineSliced()) box = {box.x, box.y, mesh.Snapped(box.width), mesh.Snapped(box.height)};

    const bool inAtlas = !sprite || !sprite->OwnTexture();
    // The face is drawn at 1 / `multiplier`, so its radius shrinks alike: 24 with a multiplier of
    // 2 is 12. The cap at half the shorter side turns a huge radius into a pill, and shadow and
    // border follow the same curve.
    const float radius = std::min({sprite ? sprite->CornerRadius() / multiplier : 0, box.width / 2, box.height / 2});
    if (inAtlas && dropShadow.blur > 0) {
        // Leaving out what a window covers saves filling most of the screen. A button can turn translucent by its tint.
        const bool covered = std::min(box.width, box.height) >= SmallestWindow && GetColor().a >= OpaqueAlpha &&
                             Length(dropShadow.offset) <= dropShadow.blur;
        // Grown by the blur on every side and then moved, so the soft edge has room outside the
        // box.
        const Rect spread = Rect::Between(box.Min() - dropShadow.blur + dropShadow.offset,
                                          box.Max() + dropShadow.blur + dropShadow.offset);
        AddSliced(mesh, *Sprite::SoftShadow(radius, dropShadow.blur), spread, 1, dropShadow.color,
                  covered ? Middle::Empty : Middle::Drawn);
    }
    // Only the face is left out here; shadow and border have colours of their own and are still
    // drawn.
    if (GetColor().a >= FaintestAlpha) {
        // Marks where the face begins, so that shading leaves the shadow's vertices alone.
        const int first = mesh.VertexCount();
        AddFace(mesh, box);
        if (gradient != ImageGradient()) Shade(mesh, first, box, GetColor(), gradient);
    }
    if (inAtlas && border.width > 0)
        AddSliced(mesh, *Sprite::RoundedFrame(radius, border.width), box, 1, border.color, Middle::Empty);
}

void UiImage::AddFace(UiMesh& mesh, const Rect& box) const {
    // Tested first, because a filled image handles nine-slices in its own way. A tiled image
    // without a sprite falls through to the plain box.
    if (type == ImageType::Filled)
        AddFilled(mesh, box);
    else if (type == ImageType::Tiled && sprite)
        AddTiled(mesh, *sprite, box, 1 / multiplier, GetColor());
    else if (IsNineSliced())
        AddSliced(mesh, *sprite, box, 1 / multiplier, GetColor(), Middle::Drawn);
    else
        AddPart(mesh, box, Vec2(1), LocateFor(mesh, sprite.get(), box.Size()), GetColor());
}

void UiImage::AddFilled(UiMesh& mesh, const Rect& box) const {
    if (!(fillAmount > 0)) return;
    // Horizontal grows from the left, and any other method but radial from the bottom.
    const Vec2 share = fill.method == ImageFill::Horizontal ? Vec2(fillAmount, 1) : Vec2(1, fillAmount);
    if (fill.method == ImageFill::Radial) {
        // A negative sweep runs anticlockwise: start 90, sweep -180 and amount 0.5 end at 0. The
        // two angles are then put in order, as `AddSector` only steps upwards.
        const float end = fill.start + Clamp(fill.sweep, -360, 360) * fillAmount;
        AddSector(mesh, box, std::min(fill.start, end), std::max(fill.start, end),
                  LocateFor(mesh, sprite.get(), box.Size()), GetColor());
    } else if (IsNineSliced()) {
        // A bar keeps both its rounded ends instead of being cut off.
        AddSliced(mesh, *sprite, Rect::Between(box.Min(), box.Min() + box.Size() * share), 1 / multiplier, GetColor(),
                  Middle::Drawn);
    } else {
        // The region is located for the full box, so a changing amount reveals more of the picture
        // without rescaling it.
        AddPart(mesh, box, share, LocateFor(mesh, sprite.get(), box.Size()), GetColor());
    }
}

UiRawImage& UiRawImage::SetTexture(const std::shared_ptr<Texture>& value) {
    if (Change(texture, value)) InvalidateMesh();
    return *this;
}

UiRawImage& UiRawImage::SetUvRect(const Rect& value) {
    if (Change(uvRect, value)) InvalidateMesh();
    return *this;
}

void UiRawImage::BuildMesh(UiMesh& mesh) const {
    const Rect box = Frame().LocalRect();
    // Without a texture the draw list falls back to the atlas, whose coordinates `uvRect` does not
    // describe.
    const Rect uv = texture ? uvRect : Rect();
    mesh.texture = texture;
    mesh.snap = UiMesh::Snap::Vertices;
    mesh.AddBox(box.Min(), box.Max(), GetColor(), uv.Min(), uv.Max());
}

}  // namespace Engine
