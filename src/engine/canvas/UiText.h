#pragma once

#include "engine/canvas/ShapedText.h"
#include "engine/canvas/UiGraphic.h"

#include <string>

namespace Engine {

/// A text in a rect, with the markup of `RichText`. It is measured in canvas units and needs no graphics context.
///
/// At first it is white, 24 units, at the upper left; it wraps, and drops the lines that do not fit the height (never
/// the first).
class UiText final : public UiGraphic {
public:
    const std::string& Text() const { return text; }
    UiText& SetText(std::string_view value);
    /// The text without its markup.
    std::string PlainText() const;

    /// The built-in font unless another was set.
    const std::shared_ptr<Font>& GetFont() const { return font ? font : Font::Builtin(); }
    UiText& SetFont(const std::shared_ptr<Font>& value) { return SetAndShape(font, value); }
    FontStyle Style() const { return style; }
    UiText& SetStyle(FontStyle value) { return SetAndShape(style, value); }
    UiText& SetBold(bool bold = true) { return SetStyle(bold ? FontStyle::Bold : FontStyle::Normal); }
    UiText& SetRich(bool value) { return SetAndShape(rich, value); }

    int FontSize() const { return fontSize; }
    UiText& SetFontSize(int value) { return Set(fontSize, value); }
    Anchor Alignment() const { return alignment; }
    UiText& SetAlignment(Anchor value) { return Set(alignment, value); }
    /// Off, a line runs on past the sides of the rect.
    bool Wraps() const { return wrap; }
    UiText& SetWrap(bool value) { return Set(wrap, value); }
    /// Off, lines run on past the top and bottom of the rect.
    bool Truncates() const { return truncate; }
    UiText& SetTruncate(bool value) { return Set(truncate, value); }
    /// Neither wraps nor truncates.
    UiText& SetOverflow() { return SetWrap(false).SetTruncate(false); }
    UiText& SetLineSpacing(float value) { return Set(lineSpacing, value); }

    /// Best fit: the largest whole size in the range at which the text fits the rect with no word split. It takes the
    /// place of the font size, and size tags shrink along with it.
    UiText& SetBestFit(int min, int max) { return Set(bestFit, true).Set(minSize, min).Set(maxSize, max); }
    UiText& ClearBestFit() { return Set(bestFit, false); }
    bool HasBestFit() const { return bestFit; }
    int BestFitMin() const { return minSize; }
    int BestFitMax() const { return maxSize; }

    /// Of the longest line when nothing wraps. Under best fit both are measured at the largest size.
    float PreferredWidth() const { return PreferredSize(0); }
    /// At the rect's present width.
    float PreferredHeight() const { return PreferredSize(1); }
    float PreferredHeight(float width) const;

    /// How the text lies in its rect as that is now.
    struct Fit {
        int size = 0;             ///< the font size in use
        ShapedText::Block block;  ///< the lines that are shown
        bool dropsLines = false;
    };
    const Fit& Fitted() const;
    /// The box of the shown lines, in the rect's own units.
    Rect TextBox() const;
    const ShapedText& Shaped() const;

    void BuildMesh(UiMesh& mesh) const override;
    float PreferredSize(int axis) const override;

private:
    struct Cache {
        std::optional<ShapedText> shaped;
        std::optional<float> preferredWidth;
        std::optional<Vec2> heightAtWidth;  ///< the width last asked about, and the answer
        std::optional<Fit> fit;
        Vec2 fitSize{0};
    };

    template <class T> UiText& Set(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) Forget(false);
        return *this;
    }
    template <class T> UiText& SetAndShape(T& field, const std::type_identity_t<T>& value) {
        if (Change(field, value)) Forget(true);
        return *this;
    }
    void Forget(bool glyphsToo);

    int LargestSize() const { return std::max(bestFit ? maxSize : fontSize, 1); }
    ShapedText::Size SizeAt(int size) const;
    ShapedText::Block Break(int size, float width) const;
    int BestSize(Vec2 room) const;
    /// The same lines as `block`, made about equally long, for a centred text.
    ShapedText::Block Balanced(int size, Vec2 room, ShapedText::Block block) const;

    std::string text;
    std::shared_ptr<Font> font;
    FontStyle style = FontStyle::Normal;
    Anchor alignment = Anchor::UpperLeft;
    int fontSize = 24;
    int minSize = 10;
    int maxSize = 40;
    float lineSpacing = 1;
    bool rich = true;
    bool wrap = true;
    bool truncate = true;
    bool bestFit = false;
    mutable Transient<Cache> cache;
};

}  // namespace Engine
