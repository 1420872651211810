/*
 * Supplies the building blocks of the industries window: rows, panels, buttons, captions and table
 * cells, placed by fractions of the parent plus offsets in units. A row's builder draws its parts
 * once and hands back an action, which the kit keeps by key and runs at each fill to write the
 * live values. Panels and buttons borrow shape and look from existing menu widgets and stay plain
 * where none is found. The table helpers share one row pitch and line width, so frame and cells
 * must be sized through them to line up.
 */
#include "game/ui/windows/factories/ProductionKit.h"

#include "game/ui/kit/GameIcons.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/MenuTiles.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {
namespace {

constexpr Color HeaderCell{0.2f, 0.32f, 0.49f, 1};
constexpr Color OddCell{0.12f, 0.16f, 0.22f, 1};
constexpr Color EvenCell{0.15f, 0.19f, 0.26f, 1};
constexpr float LineWidth = 2;
// Captions above 22 are bold: 23 is, 22 is not.
constexpr int SmallestText = 12, LargestPlainText = 22;

}  // namespace

// The list sees key, variant and language joined, while the action is stored under the key alone.
// A row built afresh for another variant therefore replaces the action of the one before it.
UiRect& ProductionKit::ProductionRow(const std::string& key, std::string_view variant, float height,
                                     const std::function<Update(UiRect&)>& build) {
    // A map's references survive insertions, so this one still holds if the builder adds entries
    // of its own.
    Update& update = productionUpdates[key];
    UiRect& row = List().Custom(std::string(key).append(variant).append(Loc::Language()), height,
                                [&](UiRect& made) { update = build(made); });
    // This also runs straight after a build, which is why builders may leave their texts blank. An
    // empty action must be skipped, as calling an empty std::function throws.
    if (update) update();
    return row;
}

Placement ProductionKit::ProductionPlace(Span span, Insets insets, Span rise) {
    return At::Fractions({span.left, rise.left}, {span.right, rise.right}, insets);
}

// The offsets count from the anchor line: centre 20 and height 60 reach from 10 below it to 50
// above it, whatever the parent's height.
Placement ProductionKit::Band(Span span, float anchor, float centre, float height, float inset) {
    return At::Corners({span.left, anchor}, {span.right, anchor}, {inset, centre - height / 2},
                       {-inset, centre + height / 2});
}

UiImage& ProductionKit::ProductionPanel(UiParent parent, const Placement& at, Color color) const {
    UiImage& panel = Ui::Box(parent, "Panel", at, {.color = color});
    const MenuButton* tile = ui.Tiles().view.achievementsButton;
    if (const UiImage* skin = tile ? Widgets::FindChild<UiImage>(tile->Owner(), "Tile") : nullptr)
        panel.CopyShape(*skin);
    return panel;
}

UiButton& ProductionKit::ProductionButton(UiParent parent, Span span, std::function<void()> click, Span rise) const {
    UiImage& face = ProductionPanel(parent, ProductionPlace(span, {4, 3}, rise), ChainBlue);
    face.Owner().name = "Button";
    // ShowChosen colours the button through this graphic, so it has to be set.
    auto& button = face.Owner().AddWith<UiButton>([&](UiButton& added) { added.targetGraphic = face; });

    const UiRowTemplates* templates = ui.Windows().view.rowTemplates;
    const UiButton* model = templates && templates->action
                                ? templates->action->Owner().GetInChildren<UiButton>(Include::Inactive)
                                : nullptr;
    if (const UiImage* look = model ? model->Owner().Get<UiImage>() : nullptr) {
        face.CopyLook(*look);
        button.colors = model->colors;
    }
    // The click comes before the refresh, so that the refill already shows what the press changed.
    button.Clicked.Add(this, [this, click = std::move(click)] {
        click();
        ui.Refresh();
    });
    return button;
}

void ProductionKit::ShowChosen(const UiButton& button, bool chosen) const {
    button.targetGraphic->SetColor(chosen ? ChainBlue : ui.Windows().view.factoriesWindow->tabColor);
}

UiText& ProductionKit::Caption(UiParent parent, Span span, std::string_view text, int size, Anchor align, Color color) {
    const TextStyle style{
        .size = size, .color = color, .align = align, .bold = size > LargestPlainText, .minSize = SmallestText};
    return Ui::Label(parent, "Label", ProductionPlace(span, {8, 1}), text, style).SetFont(UiKit::DefaultFont());
}

void ProductionKit::FactoryHeading(UiParent parent, const FactoryDefinition* site, float right, float centre,
                                   float anchor) {
    constexpr float Inset = 12, IconSize = 52;
    const std::string name = site ? site->LocalizedName() : Loc::T("ui.fac.col_market");
    UiRect& caption =
        Caption(parent, Whole, name, 24, Anchor::MiddleLeft).Frame().Place(Band({0, right}, anchor, centre, 60, Inset));

    const SpritePtr icon = site ? GameIcons::Factory(site) : GameIcons::Key("base_warehouse");
    if (!icon) return;
    // Moves the text clear of the icon: the picture covers 12 to 64 and the name starts at 76.
    // Without an icon it stays at 12.
    caption.SetOffsetMin(caption.OffsetMin() + Vec2(Inset + IconSize, 0));
    Ui::Picture(parent, "Icon", At::Point({0, anchor}, {0, 0.5f}, {Inset, centre}, Vec2(IconSize)), icon);
}

// Each row brings the line above it, and the extra width is the last line at the foot: 3 rows take
// 122.
float ProductionKit::TableHeight(std::size_t rows) {
    return TableRow * static_cast<float>(rows) + LineWidth;
}

UiImage& ProductionKit::TableFrame(UiParent parent, std::string name, const Placement& at) {
    return Ui::Box(parent, std::move(name), at, {.color = GridLine});
}

// Row 0 is the top one. A cell is 38 high under a line of 2, so row 1 reaches from 42 to 80 below
// the frame's top. Outer edges leave a whole line and inner ones half, two neighbours making up
// one line. The edges are found by exact comparison, so outer columns must begin at exactly 0 or
// end at exactly 1.
UiImage& ProductionKit::TableCell(UiParent frame, Span span, int row, bool header) {
    const float top = -TableRow * static_cast<float>(row);
    const Placement at =
        At::Corners({span.left, 1}, {span.right, 1}, {span.left == 0 ? LineWidth : LineWidth / 2, top - TableRow},
                    {span.right == 1 ? -LineWidth : -LineWidth / 2, top - LineWidth});
    const Color plain = row % 2 == 1 ? OddCell : EvenCell;
    return Ui::Box(frame, header ? "Header" : "Cell", at, {.color = header ? HeaderCell : plain, .hitTarget = false});
}

UiText& ProductionKit::CellText(UiParent frame, Span span, int row, std::string_view text, int size, Anchor align,
                                bool header) {
    // The header flag overrides the weight that Caption chose by size.
    return Caption(TableCell(frame, span, row, header), Whole, text, size, align).SetBold(header);
}

}  // namespace Railway::Game
