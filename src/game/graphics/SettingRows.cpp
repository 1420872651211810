#include "game/graphics/SettingRows.h"

#include "engine/canvas/Ui.h"

namespace Railway::Game {
namespace {

constexpr float Inset = 4;
constexpr float LabelHeight = 40, OptionHeight = 66;
constexpr Color HeaderColor{1, 0.84f, 0.4f}, SliderColor{0.36f, 0.64f, 1};
constexpr Color Lit{0.24f, 0.52f, 0.95f}, Unlit{0.17f, 0.21f, 0.29f};
constexpr BoxStyle OptionLook{.color = Unlit, .radius = 14, .shade = 0.8f, .border = {1.5f, {1, 1, 1, 0.12f}}};

UiText& RowLabel(UiRect& row, std::string_view text) {
    return Ui::Label(row, "Label", At::TopBand(LabelHeight, {Inset, 0, 0, 0}), text,
                     {.size = 25, .align = Anchor::MiddleLeft, .minSize = 17, .wrap = false, .shadow = true});
}

}  // namespace

UiRect& SettingRows::AddRow(std::string name, float height) {
    UiRect& row = Ui::Node(*this, std::move(name));
    Ui::Element(row).FixHeight(height);
    return row;
}

void SettingRows::AddHeader(std::string_view text) {
    Ui::Label(AddRow("Header", 48), "Text", At::Fill({Inset, 0, 0, 0}), text,
              {.size = 28, .color = HeaderColor, .align = Anchor::LowerLeft, .bold = true, .shadow = true});
}

void SettingRows::AddNote(Text text) {
    UiRect& row = AddRow("Note", 0);
    UiText& label = Ui::Label(row, "Text", At::Fill({Inset, 0, 0, 0}), "", {.size = 21, .align = Anchor::UpperLeft});
    refreshers.push_back([this, &row, &label, text = std::move(text)] {
        row.Owner().SetActive(!label.SetText(text()).Text().empty());
        Ui::Element(row).FixHeight(std::max(30.f, label.PreferredHeight(width - Inset) + Inset));
    });
}

void SettingRows::AddChoice(std::string name, const Choice& choice) {
    const bool labelled = !choice.label.empty();
    UiRect& row = AddRow(std::move(name), labelled ? 118 : 74);
    if (labelled) RowLabel(row, choice.label);

    const int count = static_cast<int>(choice.options.size());
    for (int i = 0; i < count; ++i) {
        const Placement at =
            At::Corners({1.f * i / count, 0}, {(i + 1.f) / count, 0}, {Inset, Inset}, {-Inset, Inset + OptionHeight});
        UiButton& button = Ui::Button(row, std::to_string(i), at, OptionLook, choice.options[i],
                                      {.size = 24, .bold = true, .minSize = 16});
        button.Clicked.Add(this, [this, i, pick = choice.pick] {
            pick(i);
            Changed.Raise();
        });
        refreshers.push_back([face = button.Owner().Get<UiImage>(), i, selected = choice.selected] {
            face->SetColor(selected() == i ? Lit : Unlit);
        });
    }
}

void SettingRows::AddSlider(std::string name, const Slider& setting) {
    UiRect& row = AddRow(std::move(name), 104);
    UiText& label = RowLabel(row, "");
    UiSlider& slider = Ui::Slider(row, "Slider", At::BottomBand(64, {Inset, 0}), SliderColor, 44);
    slider.Changed.Add(this, [this, set = setting.set](float value) {
        set(value);
        Changed.Raise();
    });
    refreshers.push_back([&label, &slider, setting] {
        label.SetText(setting.label());
        slider.SetRange(setting.min, std::max(setting.max(), setting.min + 1));
        slider.SetValueSilently(setting.get());
    });
}

void SettingRows::Refresh() const {
    for (const auto& refresh : refreshers) refresh();
}

}  // namespace Railway::Game
