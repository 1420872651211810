/*
 * Builds rows of settings and keeps them in step with the values in force. A row that shows a
 * changing value adds a closure to a list, which Refresh runs in the order of adding. Rows start
 * with placeholder texts and colours, so Refresh has to run once after they are added. Picking an
 * option leaves the rereading to the listeners of Changed, while a slider calls Refresh itself.
 */
#include "game/graphics/SettingRows.h"

#include "engine/canvas/Ui.h"
#include "game/ui/kit/UiKit.h"

namespace Railway::Game {
namespace {

constexpr float Inset = 4;
constexpr float SnapShare = 0.5f / 100;  ///< of a slider's range
constexpr Color HeaderColor{1, 0.84f, 0.4f}, SliderColor{0.36f, 0.64f, 1};
constexpr Color Grey{0.5f, 0.5f, 0.5f}, Lit{0.24f, 0.52f, 0.95f}, Unlit{0.17f, 0.21f, 0.29f};

UiText& RowLabel(UiRect& row, std::string_view text) {
    return SettingRows::Label(row, At::Corners({0, 1}, {1, 1}, {4, -40}, {0, 0}), text,
                              {.size = 25, .align = Anchor::UpperLeft});
}

/// A track with a fill from its left end and a handle that slides along it.
UiSlider& MakeSlider(UiRect& row) {
    auto& slider = Ui::Node(row, "Slider", At::Corners({0, 0}, {1, 0}, {24, 6}, {-24, 56})).Owner().Add<UiSlider>();
    const Placement band = At::Corners({0, 0.5f}, {1, 0.5f}, {0, -6}, {0, 6});
    Ui::Box(slider, "Background", band, {.color = Color::White.WithAlpha(0.25f)});
    UiRect& fillArea = Ui::Node(slider, "Fill Area", band);
    slider.fill = Ui::Box(fillArea, "Fill", At::Fill(), {.color = SliderColor, .hitTarget = false}).Frame();
    // Inset at each end by 22, half the handle's width of 44, so that the handle does not stick
    // out beyond the track.
    UiRect& slideArea = Ui::Node(slider, "Handle Slide Area", At::Fill({22, 0, 22, 0}));
    UiImage& handle = Ui::Box(slideArea, "Handle", At::Corners({0, 0}, {0, 1}, {-22, 0}, {22, 0}), {});
    slider.handle = handle.Frame();
    slider.targetGraphic = handle;
    return slider;
}

}  // namespace

UiText& SettingRows::Label(UiParent parent, const Placement& at, std::string_view text, const TextStyle& style) {
    UiText& label = Ui::Label(parent, "Text", at, text, style);
    label.SetFont(UiKit::DefaultFont()).SetTruncate(false).SetShadow({1.5f, -1.5f});
    return label;
}

UiButton& SettingRows::Button(UiParent parent, std::string name, const Placement& at, std::string_view text,
                              Color color, int fontSize) {
    UiButton& button = Ui::Button(parent, std::move(name), at, {.color = color});
    Label(button, At::Fill({Inset, 0, Inset, 0}), text, {.size = fontSize, .bold = true});
    return button;
}

UiRect& SettingRows::AddRow(std::string name, float height) {
    UiRect& row = Ui::Node(*this, std::move(name));
    Ui::Element(row).FixHeight(height);
    return row;
}

void SettingRows::AddHeader(std::string_view text) {
    Label(AddRow("Header", 48), At::Fill({Inset, 0, 0, 0}), text,
          {.size = 28, .color = HeaderColor, .align = Anchor::LowerLeft, .bold = true});
}

void SettingRows::AddNote(Text text) {
    UiRect& row = AddRow("Note", 34);
    UiText& label = Label(row, At::Fill({Inset, 0, 0, 0}), "", {.size = 21, .align = Anchor::UpperLeft});
    // The closure holds references to the row and its label, so the row must not be destroyed
    // while Refresh can still run.
    refreshers.push_back([this, &row, &label, text = std::move(text)] {
        row.Owner().SetActive(!label.SetText(text()).Text().empty());
        // The text is measured at the width left after the inset, and the same amount is added to
        // the height. A text 52 high gives a row of 56, one 20 high the minimum of 30.
        Ui::Element(row).FixHeight(std::max(30.f, label.PreferredHeight(width - Inset) + Inset));
    });
}

void SettingRows::AddChoice(std::string name, const Choice& choice) {
    const bool labelled = !choice.label.empty();
    // The label takes the top 40 and the buttons end at 70 from the bottom, so 118 leaves a gap of
    // 8 between them.
    UiRect& row = AddRow(std::move(name), labelled ? 118 : 74);
    if (labelled) RowLabel(row, choice.label);

    const int count = static_cast<int>(choice.options.size());
    for (int i = 0; i < count; ++i) {
        // The options share the width equally: of four, number 1 spans 0.25 to 0.5, less 4 on each
        // side. The factor 1.f keeps the division from being one of integers.
        const Placement at = At::Corners({1.f * i / count, 0}, {(i + 1.f) / count, 0}, {4, 4}, {-4, 70}, {0.5f, 0});
        UiButton& button = Button(row, std::to_string(i), at, choice.options[i], Grey, 24);
        // The callback is copied, so the Choice need not outlive this call. It runs before
        // Changed, whose listeners are to read the new value.
        button.Clicked.Add(this, [this, i, pick = choice.pick] {
            pick(i);
            Changed.Raise();
        });
        refreshers.push_back([face = button.Owner().Get<UiImage>(), i, selected = choice.selected] {
            face->SetColor(selected() == i ? Lit : Unlit);
        });
    }
}

/// A move of the player's sets the value and rereads the rows, but leaves the meter as it is.
void SettingRows::AddSlider(std::string name, const Slider& setting) {
    UiRect& row = AddRow(std::move(name), 104);
    UiText& label = RowLabel(row, "");
    UiSlider& slider = MakeSlider(row);
    slider.SetRange(setting.min, setting.max);
    slider.Changed.Add(this, [this, &label, setting](float value) {
        // Set first, because the label and the rows then read what is in force, which need not be
        // the value asked for.
        setting.set(value);
        label.SetText(setting.label());
        Refresh();
    });
    refreshers.push_back([&label, &slider, setting] {
        label.SetText(setting.label());
        float max = setting.max;
        // Keeps the range from becoming empty: with a minimum of 100 and a dynamic maximum of 80,
        // the slider ends at 101.
        if (setting.dynamicMax) slider.SetRange(setting.min, max = std::max(setting.dynamicMax(), setting.min + 1));
        // In a range of 100 to 2000 the tolerance is 9.5: with 1000 in force a handle at 1005 is
        // left alone and one at 1020 is moved. The value is set silently, as raising Changed here
        // would lead back into Refresh.
        if (std::abs(slider.Value() - setting.get()) > (max - setting.min) * SnapShare)
            slider.SetValueSilently(setting.get());
    });
}

void SettingRows::Refresh() const {
    for (const auto& refresh : refreshers) refresh();
}

}  // namespace Railway::Game
