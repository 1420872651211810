// How the rows of a `UiList` are made; filling them is in UiList.cpp.

#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/UiList.h"

namespace Railway::Game {
namespace {

constexpr float NarrowestMeasuredLabel = 60;  ///< a narrower label has not been laid out yet
constexpr float TextMargin = 10;
constexpr float SliderWidth = 420;
constexpr float SliderLabelMinWidth = 160;
constexpr float SliderValueWidth = 80;

/// The child "Label"; else the first text that is not part of a button; else the first text.
UiText* FindLabel(const Object& row) {
    const Object* named = row.Find("Label");
    if (UiText* label = named ? named->Get<UiText>() : nullptr) return label;
    // Inactive texts count as well, since a template may be authored with its label switched off.
    const std::vector<UiText*> texts = row.GetAllInChildren<UiText>(Include::Inactive);
    for (UiText* text : texts)
        if (!text->Owner().GetInParents<UiButton>(Include::Inactive)) return text;
    return texts.empty() ? nullptr : texts.front();
}

UiSlider& MakeSlider(Object& row) {
    const Vec2 trackMin(0, 0.38f), trackMax(1, 0.62f);
    auto& slider = Ui::Make<UiSlider>(row, "Slider");
    Ui::Element(slider).FixWidth(SliderWidth);
    Ui::Box(slider, "Background", At::Corners(trackMin, trackMax, {0, 0}, {0, 0}), {.color = {0, 0, 0, 0.45f}});
    UiRect& fillArea = Ui::Node(slider, "Fill Area", At::Corners(trackMin, trackMax, {4, 0}, {-4, 0}));
    slider.fill = Ui::Box(fillArea, "Fill", At::Fill(), {.color = {0.3f, 0.8f, 0.5f, 1}}).Frame();
    // The inset of 16 is half the knob's width of 32, which keeps the knob inside the track at
    // both ends.
    UiRect& slideArea = Ui::Node(slider, "Handle Slide Area", At::Corners({0, 0}, {1, 1}, {16, 0}, {-16, 0}));
    const Placement knob{{0, 0.15f}, {0, 0.85f}, Vec2(0.5f), {0, 0}, {32, 0}};
    UiImage& handle = Ui::Box(slideArea, "Handle", knob, {.color = {1, 1, 1, 1}});
    slider.handle = handle.Frame();
    slider.targetGraphic = handle;
    slider.SetValueSilently(0);
    return slider;
}

}  // namespace

// Call this after setting the text, which it measures. With a height of 40, a text 55 high gives
// 65, and one 25 high gives 40. Each fill starts from the height passed in, so a row shrinks again
// when its text gets shorter. A hidden label is not measured.
void UiList::Row::FitHeight(float height) const {
    if (label->Frame().Width() > NarrowestMeasuredLabel && label->Owner().IsActiveSelf())
        height = std::max(height, label->PreferredHeight() + TextMargin);
    if (!Approximately(layout->Height().preferred, height)) layout->FixHeight(height);
}

void UiList::Row::ShowSliderValue() const {
    const float value = slider->Value();
    // Without a format, 0.456 is shown as 46%.
    valueText->SetText(format ? format(value) : std::to_string(RoundToInt(value * 100)) + "%");
}

float UiList::Row::IconSize() const {
    // Leaves a little air above and below the icon, within limits: a row 50 high gives 44, one 64
    // high gives 52, and one 36 high gives 34.
    return layout ? Clamp(layout->Height().min - 6, 34, 52) : 42;
}

void UiList::Row::MakeIcon() {
    const Vec2 size(IconSize());
    icon = Ui::Picture(go, "Icon", At::Left({8, 0}, size), nullptr);
    if (!go->Get<HorizontalLayout>()) return;
    Ui::Element(icon).FixSize(size).FlexHeight(0);
    // Taking over the label's index puts the icon directly before it. Without a horizontal layout
    // the icon stays at the left edge, and UiList::Icon moves the label aside.
    icon->Owner().SetSiblingIndex(label->Owner().SiblingIndex());
}

void UiList::BuildRow(const RowPtr& row, const std::string& storedKey, int buttonCount, float height) {
    row->go =
        Ui::Row(content, storedKey, {}, {.spacing = 10, .align = Anchor::MiddleLeft, .expandHeight = true}).Owner();
    row->layout = Ui::Element(row->go).FixHeight(height);
    row->label = UiKit::MakeText(row->go, "Label", font, fontSize, Anchor::MiddleLeft);
    // A width of zero marks the label as not laid out yet, so FitHeight does not measure its text
    // wrapped to a meaningless width.
    row->label->Frame().SetSizeDelta({0, 0});
    Ui::Element(row->label).FlexWidth();
    for (int i = 0; i < buttonCount; ++i) {
        UiButton& button = UiKit::MakeButton(row->go, "Button" + std::to_string(i), font, "", buttonColor, fontSize);
        Ui::Element(button).FixWidth(buttonWidth);
        AddButton(row, button);
    }
}

// The key's prefix tells a header from a line; without a header template, the line template serves
// for both. Whichever template is used needs at least one text to act as the label.
void UiList::CloneRow(const RowPtr& row, const std::string& storedKey, int buttonCount, float height) {
    const bool isHeader = storedKey.starts_with("h:") && templates->header;
    const UiRect& model = buttonCount > 0 ? *templates->action : isHeader ? *templates->header : *templates->line;
    row->go = Ui::Clone(model, content, storedKey).Owner();
    row->layout = Ui::Element(row->go);
    const LayoutWish own = row->layout->Height();
    // The template's own height wins where it is larger. Headers keep this result, because Header
    // does not call FitHeight.
    row->layout->SetHeight({std::max(own.min, height), std::max(own.preferred, height), own.flexible});
    row->label = FindLabel(*row->go);
    // Whatever width the label was authored with says nothing about the one that its layout will give it.
    const auto* line = row->label->Owner().Parent()->Get<HorizontalLayout>();
    if (line && line->Settings().controlWidth) row->label->Frame().SetWidth(0);

    UiButton* first = buttonCount > 0 ? row->go->GetInChildren<UiButton>(Include::Inactive) : nullptr;
    for (int i = 0; first && i < buttonCount; ++i) {
        UiButton& button = i == 0 ? *first : *first->Owner().Clone(first->Owner().Parent()).Get<UiButton>();
        // Copies are placed right behind the first button, so that their order matches the labels
        // even if the template has something after its button.
        button.Owner().SetSiblingIndex(first->Owner().SiblingIndex() + i);
        AddButton(row, button);
    }
}

// Wires a button once, when its row is made. The handler looks up `actions` at the moment of the
// click, so later fills only replace the entry. The four button vectors grow together here and
// share one index.
void UiList::AddButton(const RowPtr& row, UiButton& button) {
    button.Clicked.Clear();
    // The index is captured before the button is appended, so it is the place that the button is
    // about to take.
    button.Clicked.Add(this, [this, row, index = row->buttons.size()] { RunAction(row->actions[index]); });
    row->buttons.emplace_back(button);
    row->buttonTexts.emplace_back(button.Owner().GetInChildren<UiText>(Include::Inactive));
    row->actions.emplace_back();
    // Read before StyleButton has coloured anything, so this is the authored colour to which an
    // enabled button returns when it is given none.
    row->baseColors.push_back(button.targetGraphic ? button.targetGraphic->GetColor() : Color::White);
}

UiText& UiList::MakeSliderText(Object& row, std::string name, Anchor align) const {
    // A list made from templates gets no font, so its slider texts are copied from the line
    // template's label.
    const UiText* model = UseTemplates() ? FindLabel(templates->line->Owner()) : nullptr;
    if (model) return Ui::Clone(*model, row, std::move(name)).SetAlignment(align);
    return UiKit::MakeText(row, std::move(name), font, fontSize, align);
}

// Slider rows are built in code even when templates are in use; only their texts come from a
// template.
void UiList::BuildSliderRow(const RowPtr& row, const std::string& storedKey, float height) {
    const LinearSettings line{.spacing = 16, .padding = {12, 0}, .align = Anchor::MiddleLeft, .expandHeight = true};
    row->go = Ui::Row(content, storedKey, {}, line).Owner();
    row->layout = Ui::Element(row->go).FixHeight(height);
    row->label = MakeSliderText(*row->go, "Label", Anchor::MiddleLeft);
    Ui::Element(row->label).SetWidth({.min = SliderLabelMinWidth, .flexible = 1});
    row->slider = MakeSlider(*row->go);
    row->valueText = MakeSliderText(*row->go, "Value", Anchor::MiddleRight);
    Ui::Element(row->valueText).FixWidth(SliderValueWidth).FlexWidth(0);
    row->slider->Changed.Add(this, [row](float value) {
        row->ShowSliderValue();
        // The action is copied first, because it may refill the list and thereby replace
        // `onSlider` while it is still running.
        if (const SliderAction action = row->onSlider) action(value);
    });
}

ProductCard& UiList::CloneCard(Object& grid, const std::string& key) {
    ProductCard& card = Ui::Clone(*templates->card, grid, key);
    // Binds the button to a member of the card rather than to its present value. Whatever `onMain`
    // or `onSecond` holds at the time of the click is what runs, so an owner can reassign them on
    // every fill without wiring the buttons again.
    const auto listen = [&](UiButton* button, Action ProductCard::*action) {
        if (!button) return;
        button->Clicked.Clear();
        button->Clicked.Add(this, [this, &card, action] { RunAction(card.*action); });
    };
    listen(card.button, &ProductCard::onMain);
    listen(card.button2, &ProductCard::onSecond);
    return card;
}

}  // namespace Railway::Game
