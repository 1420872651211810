/*
 * Turns a string into a mesh of glyph quads and submits it with the font's atlas as its texture.
 * Width, bounds and drawing all go through LaidOut(), which builds the layout when it is first
 * needed and keeps it until the text, the format or the font's atlas revision changes. The setters
 * drop the layout and report changed bounds, so that the scene files the renderer anew.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {
namespace {

constexpr float MetresPerSizeUnit = 0.1f;
constexpr float ItalicSlant = 0.2f;  ///< across per unit of height above the baseline

std::vector<GlyphLine> LayOutLines(GlyphSource& font, std::string_view text, bool bold) {
    std::vector<GlyphLine> lines;
    // The test is <= so that empty text still yields one line and "a\n" yields two, the second
    // empty. Callers rely on at least one line. At the end start becomes size + 1, which stops the
    // loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(font.LayOut(text.substr(start, end - start), bold));
        start = end + 1;
    }
    return lines;
}

void AddGlyph(MeshData& mesh, const GlyphQuad& glyph, Vec2 pen, float em, float slant) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        Vec2 point = glm::mix(glyph.min, glyph.max, corner);
        // Slants before the pen is added, so the shift depends on the height above this line's
        // baseline: 0.5 em up moves 0.1 em right, and parts below it move left.
        point.x += point.y * slant;
        mesh.positions.emplace_back((pen + point) * em, 0);
        mesh.uvs.push_back(glm::mix(glyph.uvMin, glyph.uvMax, corner));
    }
    for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.SubMesh().push_back(first + corner);
}

}  // namespace

TextMesh::TextMesh(std::string initialText, TextMeshFormat initialFormat)
    : text(std::move(initialText)), format(std::move(initialFormat)) {
    shadows = ShadowCasting::Off;
    materials = {Material::Unlit(Color::White, "Text")};
    materials[0]->depthOffset = 1;
}

void TextMesh::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    layout.reset();
    BoundsChanged();
}

void TextMesh::SetFormat(TextMeshFormat value) {
    format = std::move(value);
    layout.reset();
    BoundsChanged();
}

float TextMesh::Width() const {
    return LaidOut().width;
}

const TextMesh::Layout& TextMesh::LaidOut() const {
    // A layout without a font never passes this test, so a font that turns up later is picked up
    // on the next look.
    if (layout && layout->font && layout->atlasRevision == layout->font->AtlasRevision()) return *layout;
    layout = Layout{format.font || !DefaultFont ? format.font : DefaultFont()};
    if (!layout->font) return *layout;

    // Read first: should the atlas start afresh halfway through the text, the next look lays it out again.
    layout->atlasRevision = layout->font->AtlasRevision();
    const std::vector<GlyphLine> lines = LayOutLines(*layout->font, text, format.bold);
    const GlyphMetrics metrics = layout->font->Metrics();
    // The defaults give 64 × 0.1 × 0.1 = 0.64 metres. Everything else up to the mesh is measured
    // in ems.
    const float em = static_cast<float>(format.fontSize) * format.characterSize * MetresPerSizeUnit;
    const float height = metrics.ascent + metrics.descent + metrics.lineHeight * static_cast<float>(lines.size() - 1);

    MeshData mesh;
    // With ascent 0.8, descent 0.2, line height 1.2, two lines and anchor.y 0.5, height is 2.2 and
    // the first baseline 1.1 - 0.8 = 0.3. The text then reaches from 1.1 down to -1.1, centred on
    // the object.
    float baseline = height * (1 - format.anchor.y) - metrics.ascent;
    for (const GlyphLine& line : lines) {
        // Each line is shifted by its own width, so anchor.x 0 aligns left, 0.5 centres and 1
        // aligns right.
        for (const GlyphQuad& glyph : line.quads)
            AddGlyph(mesh, glyph, {-line.width * format.anchor.x, baseline}, em, format.italic ? ItalicSlant : 0);
        layout->width = std::max(layout->width, line.width * em);
        baseline -= metrics.lineHeight;
    }
    // Text without any quads leaves the mesh null, which ComputeBounds() and Submit() check for.
    if (!mesh.positions.empty()) layout->mesh = Mesh::Create("Text", std::move(mesh));
    return *layout;
}

Bounds TextMesh::ComputeBounds() const {
    const Mesh* mesh = LaidOut().mesh.get();
    return mesh ? mesh->LocalBounds().Transformed(Owner().LocalToWorld()) : Bounds();
}

void TextMesh::Submit(DrawList& list, const Bounds& bounds) const {
    const Layout& current = LaidOut();
    Material* material = GetMaterial().get();
    if (!current.mesh || !material) return;
    // Set after LaidOut(), so that the texture belongs to the font whose glyph coordinates the
    // mesh holds.
    material->texture = current.font->Atlas();
    Gl::Instance instance = list.InstanceAt(Owner());
    instance.color = color * material->color;
    list.Add({current.mesh.get(), current.mesh->Range(0, 1), material}, instance, list.Locate(bounds, false));
}

}  // namespace Engine
