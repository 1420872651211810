/*
 * Builds a text box with rows of buttons along its bottom edge and keeps its height fitted to the
 * text. Build makes the canvas and the empty rows, and AddButton then fills them from left to
 * right. SetBenchUi swaps the two idle rows for the benchmark's one, and the next SetBody fits the
 * box to that.
 */
#include "game/graphics/diagnostics/DiagnosticsPanel.h"

#include "game/ui/kit/UiKit.h"

namespace Railway::Game {
namespace {

constexpr int SortingOrder = 2500;
constexpr float Width = 1120, LeastTextHeight = 60, Padding = 34;
constexpr Insets Inset{14, 10};
constexpr Vec2 ButtonSize{174, 56}, ButtonPitch{182, 62};

}  // namespace

DiagnosticsPanel& DiagnosticsPanel::Build(Object& parent) {
    Object& root = UiKit::CreateCanvas("World diagnostics UI", SortingOrder).Owner();
    root.SetParent(&parent, Keep::LocalPose);
    auto& ui = root.Add<DiagnosticsPanel>();
    UiRect& box = UiKit::Panel(root, "Panel", {0, 0, 0, 0.72f});
    box.Place(At::TopLeft({12, -12}, {Width, 400}));
    // Lets clicks on the bare box through to what lies behind it.
    box.Owner().Get<UiImage>()->SetHitTarget(false);
    ui.panel = box;
    ui.body = UiKit::MakeText(box, "Body", nullptr, 22, Anchor::UpperLeft);
    ui.body->Frame().Place(At::TopBand(0, Inset));
    ui.body->SetTruncate(false);

    const auto row = [&](const char* name, float line) {
        const Insets in{Inset.left, Inset.bottom + line * ButtonPitch.y};
        return &Ui::Node(box, name, At::BottomBand(ButtonSize.y, in)).Owner();
    };
    // Idle and Bench share the bottom line, as they are not shown together; Idle2 lies 62 units
    // higher.
    ui.rows = {row("Idle", 0), row("Idle2", 1), row("Bench", 0)};
    ui.SetBenchUi(false);
    return ui;
}

void DiagnosticsPanel::AddButton(Row row, const std::string& label, Color color, std::function<void()> action) {
    // The third button starts at 2 * 182 = 364. Six fill the width of the panel, and a seventh
    // would stick out.
    const Vec2 position{RowOf(row).Children().size() * ButtonPitch.x, 0};
    UiKit::MakeButton(RowOf(row), label, nullptr, label, color, 24, std::move(action))
        .Frame()
        .Place(At::Left(position, ButtonSize));
}

void DiagnosticsPanel::SetBenchUi(bool running) {
    RowOf(Row::Idle).SetActive(!running);
    RowOf(Row::Idle2).SetActive(!running);
    RowOf(Row::Bench).SetActive(running);
}

void DiagnosticsPanel::SetBody(std::string_view text) {
    const float height = std::max(body->SetText(text).PreferredHeight(), LeastTextHeight);
    body->Frame().SetHeight(height);
    // A text 300 high gives 300 + 34 + 124 = 458 with both idle rows, and 396 during a run.
    panel->SetHeight(height + Padding + ButtonPitch.y * (RowOf(Row::Idle2).IsActiveSelf() ? 2 : 1));
}

std::string DiagnosticsPanel::PlainBody() const {
    return body->PlainText();
}

}  // namespace Railway::Game
