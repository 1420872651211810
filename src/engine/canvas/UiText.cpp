/*
 * Turns a string into positioned glyph quads in stages: shaping into glyphs, breaking into lines
 * at a size and width, fitting to the rect, and finally the mesh. The results of the first three
 * are kept in one cache and computed when first asked for. Setters clear that cache through
 * `Forget`, while a resized rect is noticed by `Fitted`, which compares sizes. `TextBox` and
 * `BuildMesh` both read `Fitted`, so the box and the drawn lines agree.
 */
#include "engine/canvas/UiText.h"

#include "engine/canvas/Atlas.h"
#include "engine/canvas/RichText.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float FitSlack = 0.01f;    ///< units by which a text may exceed its rect and still fit
constexpr float ItalicSlant = 0.2f;  ///< across per unit of height
constexpr int BalancingSteps = 10;   ///< of the search for the narrowest width that keeps the lines as many

/// Puts a glyph on whole pixels; the fraction of a pixel that remains chooses how it is rasterised.
void AddGlyph(UiMesh& mesh, const ShapedText::Glyph& glyph, Vec2 pen, float size, Color32 color) {
    const float scale = mesh.pixelsPerUnit;
    const Vec2 exact = (pen + Vec2(glyph.offsetX, glyph.offsetY) * size) * scale;
    // Rounding to whole phases comes before splitting off the pixel, so the phase stays below the
    // phase count. With four phases, x = 10.6 gives 42 steps, pixel 10 and phase 2; x = 10.9 gives
    // 44 steps, pixel 11 and phase 0.
    const float steps = Round(exact.x * Atlas::GlyphPhases);
    const Vec2 pixel(std::floor(steps / Atlas::GlyphPhases), Round(exact.y));
    const Atlas::Region& region =
        mesh.atlas->ForGlyph(glyph.glyph, size * scale, RoundToInt(steps - pixel.x * Atlas::GlyphPhases));
    // Leaving here also skips the slant below, which would otherwise shear the last four vertices
    // of an earlier glyph.
    if (region.size.x <= 0) return;

    const Vec2 corner = pixel + region.offset;
    mesh.AddBox(corner / scale, (corner + region.size) / scale, color, region.uvMin, region.uvMax);
    if (!glyph.italic) return;
    // Shears the box just added about the baseline: a corner 10 units above it moves 2 to the
    // right, one below it moves left.
    for (auto vertex = mesh.vertices.end() - 4; vertex != mesh.vertices.end(); ++vertex)
        vertex->position.x += (vertex->position.y - pen.y) * ItalicSlant;
}

}  // namespace

UiText& UiText::SetText(std::string_view value) {
    if (text == value) return *this;
    text = value;
    Forget(true);
    return *this;
}

std::string UiText::PlainText() const {
    return rich ? RichText::Strip(text) : text;
}

// Replaces the whole cache but can carry the shaped glyphs over, since size, wrapping, alignment
// and spacing only affect what is derived from them.
void UiText::Forget(bool glyphsToo) {
    *cache = {glyphsToo ? std::nullopt : std::move(cache->shaped)};
    InvalidateMeshAndLayout();
}

const ShapedText& UiText::Shaped() const {
    if (!cache->shaped) cache->shaped.emplace(text, *GetFont(), style, rich);
    return *cache->shaped;
}

// The second number is the scale relative to the largest size: with a best fit of up to 40, size
// 20 gives 0.5.
ShapedText::Size UiText::SizeAt(int size) const {
    return {static_cast<float>(size), static_cast<float>(size) / static_cast<float>(LargestSize())};
}

ShapedText::Block UiText::Break(int size, float width) const {
    return Shaped().Break(SizeAt(size), wrap ? width : ShapedText::Unbounded, lineSpacing);
}

float UiText::PreferredSize(int axis) const {
    if (axis == 1) return PreferredHeight(Frame().Width());
    if (!cache->preferredWidth) cache->preferredWidth = Break(LargestSize(), ShapedText::Unbounded).width;
    return *cache->preferredWidth;
}

float UiText::PreferredHeight(float width) const {
    // Only the latest width is remembered, so asking for two widths in turn breaks the text each
    // time.
    if (!cache->heightAtWidth || cache->heightAtWidth->x != width)
        cache->heightAtWidth = Vec2(width, Break(LargestSize(), width).height);
    return cache->heightAtWidth->y;
}

int UiText::BestSize(Vec2 room) const {
    const auto fits = [&](int size) {
        const ShapedText::Block block = Break(size, room.x);
        return !block.splitsWord && block.width <= room.x + FitSlack && block.height <= room.y + FitSlack;
    };
    // Each size tried breaks the whole text again. The minimum is returned untested: in the range
    // 10 to 40, sizes 40 down to 11 are tried, and 10 is used even if the text does not fit.
    int size = LargestSize();
    while (bestFit && size > std::max(minSize, 1) && !fits(size)) --size;
    return size;
}

ShapedText::Block UiText::Balanced(int size, Vec2 room, ShapedText::Block block) const {
    const auto keeps = [&](const ShapedText::Block& narrower) {
        // Other breaks may put taller glyphs on other lines, so the height is checked as well as
        // the number of lines.
        return narrower.lines.size() == block.lines.size() && !narrower.splitsWord &&
               (narrower.height <= room.y + FitSlack || narrower.height <= block.height);
    };
    float low = 0, high = block.width;
    // Halves the range each time, lowering `high` only to widths that pass. Ten steps leave a
    // thousandth of the block's width: about 0.3 units for 300.
    for (int step = 0; step < BalancingSteps; ++step) {
        const float middle = (low + high) / 2;
        (keeps(Break(size, middle)) ? high : low) = middle;
    }
    ShapedText::Block balanced = Break(size, high);
    // If no narrower width passed, `high` is still the block's own width, which has not been
    // tested; the original block is the fallback.
    return keeps(balanced) ? balanced : block;
}

const UiText::Fit& UiText::Fitted() const {
    const Vec2 room = Frame().Size();
    if (cache->fit && cache->fitSize == room) return *cache->fit;

    Fit fit{BestSize(room)};
    ShapedText::Block& block = fit.block = Break(fit.size, room.x);
    // A full line over a word or two looks like a mistake when the lines are centred. Lines that are to be cut off
    // are not balanced, for then the lines that stay would show fewer words than fit on them.
    const bool dropsLines = truncate && block.height > room.y + FitSlack;
    if (wrap && !dropsLines && block.lines.size() > 1 && AnchorPoint(alignment).x == 0.5f)
        block = Balanced(fit.size, room, block);
    // Drops lines from the bottom and measures again after each. With bottoms at 29, 58 and 87 in
    // a room of 50, two go and the height becomes 29.
    while (truncate && block.lines.size() > 1 && block.height > room.y + FitSlack) {
        block.lines.pop_back();
        block.height = block.lines.back().bottom;
        block.width = std::ranges::max(block.lines, {}, &ShapedText::Line::width).width;
        fit.dropsLines = true;
    }
    cache->fitSize = room;
    return cache->fit.emplace(std::move(fit));
}

Rect UiText::TextBox() const {
    const Rect box = Frame().LocalRect();
    const Vec2 size(Fitted().block.width, Fitted().block.height);
    // Shares out the spare room by the anchor: 60 units of text centred in 100 start 20 in. Text
    // larger than the rect makes the spare negative and sticks out on both sides when centred.
    const Vec2 min = box.Min() + (box.Size() - size) * AnchorPoint(alignment);
    return Rect::Between(min, min + size);
}

void UiText::BuildMesh(UiMesh& mesh) const {
    if (!mesh.atlas) return;
    mesh.snap = UiMesh::Snap::Origin;
    const Rect box = TextBox();
    const ShapedText::Size size = SizeAt(Fitted().size);
    const std::vector<ShapedText::Glyph>& glyphs = Shaped().Glyphs();
    for (const ShapedText::Line& line : Fitted().block.lines) {
        // Lines are aligned within the text box, not the rect, as the box has already been placed
        // by the same anchor. Baselines are measured down from its top.
        Vec2 pen(mesh.Snapped(box.x + (box.width - line.width) * AnchorPoint(alignment).x),
                 box.Max().y - line.baseline);
        for (size_t i = line.begin; i < line.end; ++i) {
            const ShapedText::Glyph& glyph = glyphs[i];
            // A colour tag replaces the hue, but the text still fades as a whole.
            const Color color =
                glyph.color ? glyph.color->ToColor() * Color::White.WithAlpha(GetColor().a) : GetColor();
            // Spaces and control characters draw nothing, but still advance the pen.
            if (glyph.code > U' ') AddGlyph(mesh, glyph, pen, size.Of(glyph), color);
            pen.x += glyph.advance * size.Of(glyph);
        }
    }
}

}  // namespace Engine
