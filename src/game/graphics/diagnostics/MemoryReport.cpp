/*
 * Lists loaded assets as rows and writes them up as a plain-text report. Scan takes one kind at a
 * time and turns what the engine lists into the common Row through the RowOf overloads. The
 * constructor takes the collected rows, names the nameless and sorts them; after that they no
 * longer change, and the sections either group them through TotalsBy or read them in order. Asset
 * figures therefore date from the scan, while the heap, GPU and object figures are read when Text
 * runs.
 */
#include "game/graphics/diagnostics/MemoryReport.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/canvas/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsAsset.h"
#include "engine/render/Shader.h"
#include "engine/sound/AudioClip.h"
#include "engine/system/Clock.h"
#include "engine/system/Device.h"
#include "game/Prelude.h"
#include "game/graphics/diagnostics/DiagnosticsTexts.h"
#include "game/localisation/Loc.h"

#include <map>
#include <ranges>

namespace Railway::Game {
namespace {

using Kind = MemoryReport::Kind;
using Row = MemoryReport::Row;

// Indexed by the value of Kind, so a new kind needs its label at the same position. The labels
// also serve as grouping keys and have to differ from each other.
constexpr const char* KindLabels[] = {"Текстура", "Меш", "Звук", "Шрифт", "Шейдер", "Материал", "Анимация", "Terrain"};
// The heading in Heaviest spells out its 40, so it has to change together with HeaviestShown.
constexpr size_t MeshGroupsShown = 25, HeaviestShown = 40, CopiesShown = 15;
// Smaller assets are not looked at for duplicates.
constexpr std::int64_t SmallestCopy = 65'536;  ///< bytes
constexpr size_t ReportCharacters = 16'384;    ///< room made at once for a report of a loaded world

#ifdef NDEBUG
constexpr const char* BuildKind = "обычная сборка (размеры текстур — оценка)";
#else
constexpr const char* BuildKind = "development-сборка";
#endif

const char* Label(Kind kind) {
    return KindLabels[static_cast<int>(kind)];
}

double Mb(std::int64_t bytes) {
    // Converting before the division keeps the fraction: 1,572,864 bytes are 1.5.
    return static_cast<double>(bytes) / (1 << 20);
}

// The running sum of a group of rows. `readable` counts the rows that keep a copy in main memory,
// and `readableBytes` is their share of `bytes`.
struct Total {
    std::string key;
    int count = 0, readable = 0;
    std::int64_t bytes = 0, readableBytes = 0, vertices = 0;

    void Add(const Row& row) {
        ++count;
        bytes += row.bytes;
        vertices += row.vertices;
        readable += row.readable;
        readableBytes += row.readable ? row.bytes : 0;
    }
};

/// Heaviest first. Rows with an empty key are left out.
template <class KeyOf> std::vector<Total> TotalsBy(const std::vector<Row>& rows, KeyOf keyOf) {
    // The map holds the groups in order of their keys, which settles the order of equally heavy
    // groups in the stable sort below.
    std::map<std::string, Total> byKey;
    // try_emplace creates a group with its key on the first row and finds the same group for the
    // later ones.
    for (const Row& row : rows)
        if (const std::string key = keyOf(row); !key.empty()) byKey.try_emplace(key, key).first->second.Add(row);
    std::vector<Total> totals;
    for (const auto& [key, total] : byKey) totals.push_back(total);
    std::ranges::stable_sort(totals, std::greater(), &Total::bytes);
    return totals;
}

std::vector<Total> KindTotals(const std::vector<Row>& rows) {
    // No label is empty, so every row is counted. A kind without rows gets no entry.
    return TotalsBy(rows, [](const Row& row) { return Label(row.kind); });
}

// Without a row of the kind all figures stay at zero. The key stays empty, as the callers read
// only the numbers.
Total TotalOf(const std::vector<Row>& rows, Kind kind) {
    Total total;
    for (const Row& row : rows)
        if (row.kind == kind) total.Add(row);
    return total;
}

std::string MeshGroup(const std::string& name) {
    // These two prefixes are tested before the general cut, which would shorten them to a bare
    // "Track" and "Merged" and lose the explanation.
    if (name.starts_with("Track_")) return "Track_ (рельсы, строятся в игре)";
    if (name.starts_with("Merged_")) return "Merged_ (склейка «3. Склеить»)";
    // The family is what stands before the first separator or digit: "Tree_Pine 02" and "Tree7"
    // both give "Tree", and a name with neither is taken whole.
    const size_t end = name.find_first_of("_ 0123456789(");
    // A name that starts with a separator is kept whole. Cut at 0 it would be an empty key, and
    // TotalsBy would drop the mesh. This also covers the constructor's "(без имени)".
    return end == 0 ? name : name.substr(0, end);
}

Row RowOf(const GraphicsAssetInfo& asset) {
    const char* access = asset.readable ? " Read/Write" : "";
    // Shared by all kinds below, so that size, vertices and readability are filled in one way and
    // only the description differs.
    const auto row = [&](Kind kind, std::string info) {
        Row made{kind, asset.name, std::move(info), asset.bytes, asset.vertexCount, asset.readable};
        // A texture that holds nothing yet, such as a camera's target before its first frame, is counted at what it
        // will take.
        if (kind == Kind::Texture && made.bytes < 1) {
            made.bytes = MemoryReport::EstimateTexture(asset);
            made.estimated = true;
        }
        return made;
    };
    // Render textures are filed under textures and can be told apart only by their description.
    // Whatever has no case of its own is filed under Terrain.
    switch (asset.kind) {
    case GraphicsAssetKind::RenderTexture:
        return row(Kind::Texture, Format("RenderTexture {0}×{1} {2}", asset.width, asset.height, asset.format));
    case GraphicsAssetKind::Texture:
        return row(Kind::Texture,
                   Format("{0}×{1} {2} мипов {3}{4}", asset.width, asset.height, asset.format, asset.mipCount, access));
    case GraphicsAssetKind::Mesh:
        return row(Kind::Mesh, Format("{0} верш., подмешей {1}{2}", asset.vertexCount, asset.subMeshCount, access));
    case GraphicsAssetKind::Material: return row(Kind::Material, "");
    default: return row(Kind::Terrain, "");
    }
}

Row RowOf(const AudioClip& clip) {
    return {Kind::Sound, clip.Name(),
            Loc::Format("{0:0.0} с, {1}, {2} кан., {3} Гц", clip.Length(), "PCM", clip.Channels(), clip.Frequency()),
            static_cast<std::int64_t>(clip.Bytes())};
}

/// Every face paints its glyphs when they are first asked for.
Row RowOf(const Font::LoadedFace& face) {
    return {Kind::Font, face.file, "динамический", face.bytes};
}

Row RowOf(const Shader::Compiled& program) {
    return {Kind::Shader, program.name, "", program.bytes};
}

// The element type picks the RowOf overload, so a new sort of asset needs an overload of its own.
template <class Assets> std::vector<Row> RowsOf(const Assets& assets) {
    std::vector<Row> rows;
    for (const auto& asset : assets) rows.push_back(RowOf(asset));
    return rows;
}

std::vector<Row> GraphicsRows(std::initializer_list<GraphicsAssetKind> kinds) {
    std::vector<Row> rows;
    for (const GraphicsAssetKind kind : kinds)
        for (const GraphicsAssetInfo& asset : GraphicsAsset::ListLoaded(kind)) rows.push_back(RowOf(asset));
    return rows;
}

}  // namespace

MemoryReport::MemoryReport(std::vector<Row> assets) : rows(std::move(assets)) {
    // Names are filled in first, as grouping and the duplicate search use them as keys.
    for (Row& row : rows)
        if (row.name.empty()) row.name = "(без имени)";
    // Heaviest relies on this order and takes rows from the front. Rows of equal size stay in the
    // order in which they were passed in.
    std::ranges::stable_sort(rows, std::greater(), &Row::bytes);
}

std::vector<Row> MemoryReport::Scan(Kind kind) {
    switch (kind) {
    case Kind::Texture: return GraphicsRows({GraphicsAssetKind::Texture, GraphicsAssetKind::RenderTexture});
    case Kind::Mesh: return GraphicsRows({GraphicsAssetKind::Mesh});
    case Kind::Sound: {
        std::vector<Row> rows;
        for (const auto& clip : AudioClip::Loaded()) rows.push_back(RowOf(*clip));
        return rows;
    }
    case Kind::Font: return RowsOf(Font::LoadedFaces());
    case Kind::Shader: return RowsOf(Shader::ListCompiled());
    case Kind::Material: return GraphicsRows({GraphicsAssetKind::Material});
    case Kind::Animation: return {};  // Whatever moves is moved by code; the engine keeps no clips.
    case Kind::Terrain: return GraphicsRows({GraphicsAssetKind::Terrain});
    }
    // Reached only by a value outside the enumeration, as each kind returns above.
    return {};
}

std::int64_t MemoryReport::EstimateTexture(const GraphicsAssetInfo& texture) {
    // A render texture counts as one level whatever its mip count says, and a texture with a count
    // of 0 still has its base level.
    const int levels = texture.kind == GraphicsAssetKind::Texture ? std::max(texture.mipCount, 1) : 1;
    std::int64_t bytes = 0;
    for (int level = 0, width = texture.width, height = texture.height; level < levels; ++level) {
        // Halving ends at 0 on the shorter side, so each side counts as at least 1. A 4×2 texture
        // of 4 bytes a pixel with three levels takes 32 + 8 + 4 = 44 bytes. The product is 64-bit
        // from its first factor on, as a large texture can exceed 32 bits.
        bytes += std::int64_t{std::max(width, 1)} * std::max(height, 1) * texture.pixelBytes;
        width >>= 1;
        height >>= 1;
    }
    return bytes;
}

std::string MemoryReport::Text() const {
    std::string text;
    text.reserve(ReportCharacters);
    // The device and settings lines come without line breaks, so the pattern adds them.
    text +=
        Format("Dovrana — память {0:yyyy-MM-dd HH:mm}, версия {1}, {2}\n{3}\n{4}\n", Clock::LocalNow(),
               Device::Facts.appVersion, BuildKind, DiagnosticsTexts::DeviceLine(), DiagnosticsTexts::SettingsLine());
    return text += Counters() + ByKind() + MeshGroups() + Heaviest() + Copies();
}

std::string MemoryReport::Summary() const {
    std::vector<std::string> parts;
    // One part for each kind present, the heaviest first, such as "Текстура 120 МБ · Меш 45 МБ".
    for (const Total& kind : KindTotals(rows)) parts.push_back(Loc::Format("{0} {1:0} МБ", kind.key, Mb(kind.bytes)));
    return Utf8::Join(parts, " · ");
}

std::string MemoryReport::Counters() const {
    const MemoryFigures memory = Device::Memory();
    const double allocated = Mb(memory.heapUsed), reserved = Mb(memory.heapReserved),
                 graphics = Mb(Graphics::GpuBytes());
    const Total textures = TotalOf(rows, Kind::Texture), meshes = TotalOf(rows, Kind::Mesh);
    // Sound, texture, mesh and material sizes are sums over the rows; the other four are live
    // readings. The two sources are not expected to add up.
    const std::pair<const char*, double> sizes[] = {{"Total Used Memory", allocated},
                                                    {"Total Reserved Memory", reserved},
                                                    {"System Used Memory", Mb(memory.resident)},
                                                    {"Gfx Used Memory", graphics},
                                                    {"Audio Used Memory", Mb(TotalOf(rows, Kind::Sound).bytes)},
                                                    {"Texture Memory", Mb(textures.bytes)},
                                                    {"Mesh Memory", Mb(meshes.bytes)},
                                                    {"Material Memory", Mb(TotalOf(rows, Kind::Material).bytes)}};
    // The game's code is compiled with the engine's, and its heap is the engine's.
    std::string text = Loc::Format("Движок: занято {0:0} МБ, зарезервировано {1:0} МБ, скрипты (C++ куча) {0:0} из "
                                   "{1:0} МБ, графический драйвер {2:0} МБ\nСчётчики:",
                                   allocated, reserved, graphics);
    for (const auto& [name, megabytes] : sizes) text += Loc::Format(" {0} {1:0} МБ;", name, megabytes);
    return text + Loc::Format(" Texture Count {0}; Mesh Count {1}; Object Count {2};\n", textures.count, meshes.count,
                              Scene::ObjectCount());
}

std::string MemoryReport::ByKind() const {
    std::string text = "\nПо типам (штук, МБ):\n";
    std::int64_t bytes = 0;
    for (const Total& kind : KindTotals(rows)) {
        text += Loc::Format("  {0,-10} {1,6} шт. {2,8:0.0} МБ\n", kind.key, kind.count, Mb(kind.bytes));
        // Summed in bytes, so that the rounding of the single lines does not add up in the total.
        bytes += kind.bytes;
    }
    return text + Loc::Format("  Всего ресурсов: {0:0} МБ\n", Mb(bytes));
}

std::string MemoryReport::MeshGroups() const {
    // The empty key for everything but meshes makes TotalsBy leave those rows out.
    const std::vector<Total> groups =
        TotalsBy(rows, [](const Row& row) { return row.kind == Kind::Mesh ? MeshGroup(row.name) : ""; });
    std::string text = "\nМеши по группам (штук, МБ, вершин тыс., с Read/Write):\n";
    // Vertices are shown in whole thousands, cut off: a group of 999 shows 0.
    for (const Total& group : groups | std::views::take(MeshGroupsShown))
        text += Loc::Format("  {0,7:0.0} МБ {1,5} шт. {2,7} тыс.верш.  R/W {3} ({4:0.0} МБ)  {5}\n", Mb(group.bytes),
                            group.count, group.vertices / 1000, group.readable, Mb(group.readableBytes), group.key);
    return text;
}

std::string MemoryReport::Heaviest() const {
    std::string text = "\n40 самых тяжёлых:\n";
    for (const Row& row : rows | std::views::take(HeaviestShown)) {
        // The star is for an estimate.
        text += Loc::Format("  {0,7:0.0} МБ{1} {2,-9} {3}  [{4}]\n", Mb(row.bytes), row.estimated ? "*" : " ",
                            Label(row.kind), row.name, row.info);
    }
    return text;
}

std::string MemoryReport::Copies() const {
    // Rows count as copies when kind, name and size are all equal; contents are not compared. The
    // key doubles as the text of the line, with the size of one copy in bytes.
    std::vector<Total> copies = TotalsBy(rows, [](const Row& row) {
        return row.bytes >= SmallestCopy ? Format("{0}|{1}|{2}", Label(row.kind), row.name, row.bytes) : "";
    });
    // A group of one is no duplicate. The rest stay sorted by what all their copies take together,
    // so three of 1 MB come before two of 1.4 MB.
    std::erase_if(copies, [](const Total& same) { return same.count < 2; });
    if (copies.empty()) return "";
    std::string text = "\nОдинаковые копии (тип | имя | размер одной — копий, всего МБ):\n";
    for (const Total& same : copies | std::views::take(CopiesShown))
        text += Loc::Format("  {0} — {1} шт., {2:0.0} МБ\n", same.key, same.count, Mb(same.bytes));
    return text;
}

}  // namespace Railway::Game
