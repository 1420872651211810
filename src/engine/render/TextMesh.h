#pragma once

#include <string>

#include "engine/render/GlyphSource.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Mesh;

struct TextMeshFormat {
    std::shared_ptr<GlyphSource> font;  ///< none takes `TextMesh::DefaultFont`
    int fontSize = 64;
    float characterSize = 0.1f;  ///< an em is `fontSize` × `characterSize` / 10 metres
    /// The place in the text that stands on the object: (0, 0) is lower left, (1, 1) upper right. Its x aligns the
    /// lines.
    Vec2 anchor{0.5f, 0.5f};
    bool bold = false;
    bool italic = false;  ///< slanted to the right
};

/// Lettering in the world, read from the object's -z side and hidden by whatever is in front. It brings its own
/// material, and casts no shadow.
class TextMesh final : public Renderer {
public:
    static constexpr bool Cloneable = true;
    /// Filled in by the owner of the fonts.
    static inline std::shared_ptr<GlyphSource> (*DefaultFont)() = nullptr;

    Color color = Color::White;

    explicit TextMesh(std::string initialText = {}, TextMeshFormat initialFormat = {});

    /// Plain UTF-8; a line feed starts a new line.
    const std::string& Text() const { return text; }
    void SetText(std::string value);
    const TextMeshFormat& Format() const { return format; }
    void SetFormat(TextMeshFormat value);

    /// Metres along the widest line, before the object's scale.
    float Width() const;

    void Submit(DrawList& list, const Bounds& bounds) const override;

private:
    struct Layout {
        std::shared_ptr<GlyphSource> font;
        std::shared_ptr<Mesh> mesh;
        float width = 0;
        int atlasRevision = 0;
    };

    Bounds ComputeBounds() const override;
    const Layout& LaidOut() const;

    std::string text;
    TextMeshFormat format;
    mutable std::optional<Layout> layout;
};

}  // namespace Engine
