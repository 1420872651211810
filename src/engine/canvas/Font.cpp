/*
 * Shapes text into glyphs with HarfBuzz and paints single glyphs as bitmaps with FreeType. All
 * fonts share one library of opened faces and refer to them by index; a GlyphId carries such an
 * index, which is why painting needs no Font. Shape cuts a run wherever FaceFor picks another face
 * and has the library shape each piece. A reserved face number stands for the marks, which bypass
 * both HarfBuzz and FreeType.
 */
#include "engine/canvas/Font.h"

#include "engine/base/Math.h"
#include "engine/canvas/GlyphBitmap.h"
#include "engine/canvas/MarkGlyphs.h"
#include "engine/canvas/WorldGlyphSource.h"
#include "engine/system/Paths.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <array>
#include <cmath>
#include <deque>
#include <filesystem>
#include <span>
#include <stdexcept>

namespace Engine {
namespace {

constexpr const char* FallbackFile = "DejaVuSans.ttf";
constexpr const char* SymbolFile = "MaterialIcons-Regular.ttf";
constexpr uint16_t MarkFace = 0xFFFF;   ///< its glyph indices are the marks' own characters
constexpr float Fixed = 64;             ///< the outline library counts in 64ths of a pixel
constexpr float CoverageGamma = 0.82f;  ///< blending in display space thins light text on dark; this gives it back

/// Texts print as they are written: "x3" keeps its letter and "->" stays two characters.
constexpr hb_feature_t PlainText[] = {
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
};

// One file opened twice: `outlines` paints its glyphs and `shaper` measures them. Copies share the
// handles, which FaceLibrary releases.
struct Face {
    std::string file;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    float unitsPerEm = 1;

    bool Has(char32_t character) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(shaper, character, &glyph);
    }
};

/// Every font file opened so far. Faces stay for the life of the process, so a `GlyphId` never goes stale.
class FaceLibrary {
public:
    FaceLibrary() { FT_Init_FreeType(&library); }
    FaceLibrary(const FaceLibrary&) = delete;
    ~FaceLibrary() {
        for (Face& face : faces) hb_font_destroy(face.shaper);
        hb_buffer_destroy(buffer);
        // This also closes the FreeType faces opened with the library, so the loop above has only
        // the shapers to destroy.
        FT_Done_FreeType(library);
    }

    const Face& operator[](uint16_t id) const { return faces[id]; }

    std::vector<Font::LoadedFace> List() const {
        std::vector<Font::LoadedFace> list;
        for (const Face& face : faces) {
            std::error_code failed;
            const auto bytes = std::filesystem::file_size(Paths::Font(face.file), failed);
            // The error code keeps a failed lookup from throwing; such a file is listed with 0
            // bytes.
            list.push_back({face.file, failed ? 0 : static_cast<std::int64_t>(bytes)});
        }
        return list;
    }

    // Gives the index of the face, opening the file only if no earlier call did, so fonts that
    // name the same file share it.
    uint16_t Open(const std::string& file) {
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i].file == file) return static_cast<uint16_t>(i);

        const std::string path = Paths::Font(file);
        Face face{file};
        if (FT_New_Face(library, path.c_str(), 0, &face.outlines) != 0)
            throw std::runtime_error("Cannot read the font " + path);
        hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
        hb_face_t* tables = hb_face_create(blob, 0);
        // The shaper holds its own reference to the tables, and they to the blob, so the destroy
        // calls below only give up the local ones.
        face.shaper = hb_font_create(tables);
        face.unitsPerEm = static_cast<float>(hb_face_get_upem(tables));
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
        faces.push_back(face);
        return static_cast<uint16_t>(faces.size() - 1);
    }

    /// Appends the glyphs of the characters from `begin` up to `end`.
    void Shape(uint16_t id, std::u32string_view run, size_t begin, size_t end, std::span<const hb_feature_t> features,
               std::vector<ShapedGlyph>& glyphs) {
        hb_buffer_clear_contents(buffer);
        hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
        // The cluster value is the index in the whole run, not in this piece: a piece that begins
        // at 5 reports 5 for its first character.
        for (size_t i = begin; i < end; ++i) hb_buffer_add(buffer, run[i], static_cast<unsigned>(i));
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
        // Guessing fills in only what is still unset, so it finds the script and leaves the
        // direction and language alone.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(faces[id].shaper, buffer, features.data(), static_cast<unsigned>(features.size()));

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
        // The shaper keeps its default scale of one unit per font unit, so 1024 units in a face
        // with 2048 to the em give 0.5.
        const auto ems = [&](hb_position_t units) { return static_cast<float>(units) / faces[id].unitsPerEm; };
        // After shaping, `codepoint` holds a glyph index and no longer a character.
        for (unsigned i = 0; i < count; ++i)
            glyphs.push_back({{id, static_cast<uint16_t>(infos[i].codepoint)},
                              infos[i].cluster,
                              ems(places[i].x_advance),
                              ems(places[i].x_offset),
                              ems(places[i].y_offset)});
    }

private:
    FT_Library library = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    // A deque, because adding at its end leaves references to earlier faces valid.
    std::deque<Face> faces;
};

FaceLibrary& Faces() {
    static FaceLibrary faces;
    return faces;
}

// Lifts the middle of the range and keeps both ends: 0 and 255 stay as they are, while 128 becomes
// 145.
uint8_t AlphaOf(uint8_t coverage) {
    static const auto table = [] {
        std::array<uint8_t, 256> alphas{};
        for (size_t i = 0; i < alphas.size(); ++i)
            alphas[i] = static_cast<uint8_t>(RoundToInt(255 * std::pow(static_cast<float>(i) / 255, CoverageGamma)));
        return alphas;
    }();
    return table[coverage];
}

}  // namespace

Font::Font(const std::string& regularFile, const std::string& boldFile)
    : regularFace(Faces().Open(regularFile)), boldFace(Faces().Open(boldFile)),
      fallbackFace(Faces().Open(FallbackFile)) {}

std::vector<Font::LoadedFace> Font::LoadedFaces() {
    return Faces().List();
}

const std::shared_ptr<Font>& Font::Builtin() {
    static const auto font = std::make_shared<Font>("Inter-Regular.otf", "Inter-Bold.otf");
    return font;
}

const std::shared_ptr<GlyphSource>& Font::WorldGlyphs() const {
    if (!worldGlyphs) worldGlyphs = std::make_shared<WorldGlyphSource>(*this);
    return worldGlyphs;
}

uint16_t Font::FaceFor(char32_t character, bool bold) const {
    if (MarkGlyphs::Has(character)) return MarkFace;
    const uint16_t own = bold ? boldFace : regularFace;
    // The fallback is chosen without asking whether it has the character, which is why Has asks
    // the chosen face once more.
    return Faces()[own].Has(character) ? own : fallbackFace;
}

bool Font::Has(char32_t character) const {
    const uint16_t face = FaceFor(character, false);
    return face == MarkFace || Faces()[face].Has(character);
}

// Two letters, a mark and another letter become the pieces 0 to 2, 2 to 3 and 3 to 4. Kerning does
// not reach across a cut.
std::vector<ShapedGlyph> Font::Shape(std::u32string_view run, bool bold) const {
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(run.size());
    for (size_t begin = 0, end = 0; begin < run.size(); begin = end) {
        const uint16_t face = FaceFor(run[begin], bold);
        end = begin + 1;
        if (face == MarkFace) {
            glyphs.push_back({{face, static_cast<uint16_t>(run[begin])},
                              static_cast<uint32_t>(begin),
                              MarkGlyphs::Advance(run[begin])});
            continue;
        }
        while (end < run.size() && FaceFor(run[end], bold) == face) ++end;
        Faces().Shape(face, run, begin, end, PlainText, glyphs);
    }
    return glyphs;
}

std::optional<GlyphId> Font::FindSymbol(std::string_view name) {
    // The symbol face spells each pictogram as a ligature of its name.
    const std::u32string letters(name.begin(), name.end());
    std::vector<ShapedGlyph> glyphs;
    // No features are passed, since PlainText would switch off the ligatures that this lookup
    // relies on.
    Faces().Shape(Faces().Open(SymbolFile), letters, 0, letters.size(), {}, glyphs);
    // A known name collapses into one glyph, while an unknown one remains several. A single letter
    // would also yield one glyph without being a pictogram, hence the minimum of two.
    if (glyphs.size() != 1 || letters.size() < 2) return std::nullopt;
    return glyphs[0].glyph;
}

GlyphBitmap Font::Rasterise(GlyphId glyph, float pixelsPerEm, float shift) {
    // Marks ignore `shift`.
    if (glyph.face == MarkFace) return MarkGlyphs::Rasterise(glyph.index, pixelsPerEm);

    const Face& face = Faces()[glyph.face];
    // The slot belongs to the face and the next load overwrites it, so the pixels are copied out
    // before returning.
    const FT_GlyphSlot slot = face.outlines->glyph;
    // Light hinting puts the tops and feet of letters on pixel rows; it would bend a pictogram.
    const FT_Int32 hinting = face.file == SymbolFile ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    // A width and resolutions of zero mean the same width as height and 72 dpi, where a point is a
    // pixel: 24.5 pixels are passed as 1568.
    if (FT_Set_Char_Size(face.outlines, 0, RoundToInt(pixelsPerEm * Fixed), 0, 0) != 0 ||
        FT_Load_Glyph(face.outlines, glyph.index, hinting | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // The shift comes after hinting and before rendering, so it changes the coverage of the edges:
    // 0.25 moves the outline by 16 units.
    FT_Outline_Translate(&slot->outline, RoundToInt(shift * Fixed), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const int width = static_cast<int>(slot->bitmap.width);
    const int height = static_cast<int>(slot->bitmap.rows);
    // `bitmap_top` is the height of the top edge above the baseline. With a top of 10 and 13 rows
    // the bottom edge lies at -3.
    GlyphBitmap result{Image(width, height, ClearWhite), slot->bitmap_left, slot->bitmap_top - height};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.bitmap.At(x, height - 1 - y).a = AlphaOf(slot->bitmap.buffer[y * slot->bitmap.pitch + x]);
    return result;
}

}  // namespace Engine
