/*
 * Fills a keyed list on each refresh. Between Begin and End, each row call passes through Emit,
 * which notes the key and finds or creates the Row; the content is then written over whatever the
 * last refresh left. End destroys what was not emitted and sorts the remainder. Grids are rows
 * too, with their cards tracked separately. The member `last` lets Icon and LastButton reach the
 * latest labelled row, so they must follow the call that emitted it.
 */
#include "game/ui/kit/UiList.h"

namespace Railway::Game {
namespace {

constexpr float HeaderHeight = 50;
constexpr int HeaderExtraSize = 4;
constexpr float SliderTolerance = 0.001f;
constexpr float IconGap = 10;     ///< between an icon and a label that is placed by hand
constexpr float LabelMargin = 8;  ///< of such a label when there is no icon

std::string StoredKey(std::string_view prefix, std::string_view key) {
    return std::string(prefix).append(key);
}

// Callers go through the indices upwards from 0, so the places before `index` are already settled.
// With children b, a, c and order a, b, c, only a is moved; b and c are then found in place.
void MoveTo(Object* object, size_t index) {
    if (!object) return;
    const std::vector<Object*>& siblings = object->Parent()->Children();
    if (index >= siblings.size() || siblings[index] != object) object->SetSiblingIndex(static_cast<int>(index));
}

}  // namespace

void UiList::Begin() {
    used.clear();
    order.clear();
    usedCards.clear();
    gridOrder.clear();
    last = nullptr;
}

void UiList::End() {
    // Destroying empties the reference, so the same test drops both the cards removed here and
    // those destroyed elsewhere. Sorting has to wait for this, as leftover siblings would shift
    // the indices.
    std::erase_if(cards, [&](const auto& entry) {
        const auto& [key, card] = entry;
        if (card && !usedCards.contains(key)) card->Owner().DestroyNow();
        return !card;
    });
    for (const auto& [gridKey, keys] : gridOrder)
        for (size_t i = 0; i < keys.size(); ++i)
            if (const auto card = cards.find(keys[i]); card != cards.end()) MoveTo(&card->second->Owner(), i);

    std::erase_if(rows, [&](const auto& entry) {
        const auto& [key, row] = entry;
        if (row->go && !used.contains(key)) row->go->DestroyNow();
        return !row->go;
    });
    for (size_t i = 0; i < order.size(); ++i)
        if (const auto row = rows.find(order[i]); row != rows.end()) MoveTo(row->second->go, i);
}

void UiList::Clear() {
    // The map is emptied before the first row is destroyed, so nothing can look up a
    // half-destroyed row in it. Cards are children of their grid rows and go with them; only their
    // references are left to drop.
    for (const auto& [key, row] : std::exchange(rows, {}))
        if (row->go) row->go->DestroyNow();
    cards.clear();
}

const UiList::RowPtr& UiList::Emit(const std::string& storedKey) {
    used.insert(storedKey);
    order.push_back(storedKey);
    RowPtr& row = rows[storedKey];
    // A row whose object was destroyed elsewhere gets a fresh Row, because its label and button
    // references belonged to the old object.
    if (!row || !row->go) row = std::make_shared<Row>();
    return row;
}

UiList::Row& UiList::EmitLabelled(const std::string& storedKey, int buttonCount, float height) {
    last = Emit(storedKey);
    if (!last->go)
        UseTemplates() ? CloneRow(last, storedKey, buttonCount, height)
                       : BuildRow(last, storedKey, buttonCount, height);
    return *last;
}

void UiList::Header(std::string_view key, std::string_view text) {
    UiText& label = *EmitLabelled(StoredKey("h:", key), 0, HeaderHeight).label;
    if (UseTemplates())
        label.SetText(text);
    else
        label.SetText("<b><color=#ffd75e>" + std::string(text) + "</color></b>")
            .SetFontSize(fontSize + HeaderExtraSize);
}

void UiList::Line(std::string_view key, std::string_view text, float height) {
    const Row& row = EmitLabelled(StoredKey("l:", key), 0, height);
    row.label->SetText(text);
    row.FitHeight(height);
}

void UiList::Buttons(std::string_view key, std::string_view text, const std::vector<std::string>& labels,
                     const std::vector<bool>& enabled, const std::vector<Action>& actions,
                     const std::vector<Color>& colors, float height, float width) {
    // The number of labels is part of the key, as a row keeps the buttons it was made with. Going
    // from two labels to three makes a new row, and End removes the old one.
    const std::string storedKey = StoredKey("b:", key) + ":" + std::to_string(labels.size());
    Row& row = EmitLabelled(storedKey, static_cast<int>(labels.size()), height);
    row.label->SetText(text).Owner().SetActive(!text.empty());
    row.FitHeight(height);
    // Counts the row's buttons and not the labels, since a template without a button yields a row
    // with none.
    for (size_t i = 0; i < row.buttons.size(); ++i) {
        row.buttonTexts[i]->SetText(labels[i]);
        row.actions[i] = i < actions.size() ? actions[i] : nullptr;
        // Has to come before StyleButton, which chooses the colour by whether the button is
        // interactable.
        row.buttons[i]->SetInteractable(i >= enabled.size() || enabled[i]);
        StyleButton(row, i, i < colors.size() ? std::optional(colors[i]) : std::nullopt, width);
    }
}

// Without templates, a disabled button shows its given colour at half strength, or `disabledColor`
// if none was given, and a width of zero or less becomes `buttonWidth`. With templates, such a
// width leaves the button's own width alone.
void UiList::StyleButton(const Row& row, size_t index, std::optional<Color> color, float width) const {
    const UiButton& button = *row.buttons[index];
    if (UseTemplates()) {
        // One that cannot be pressed keeps its colour, and shows the button's own tint for that.
        if (!button.IsInteractable())
            color.reset();
        else
            color = color.value_or(row.baseColors[index]);
    } else {
        if (button.IsInteractable())
            color = color.value_or(buttonColor);
        else
            color = color ? *color * 0.5f : disabledColor;
        if (width <= 0) width = buttonWidth;
    }
    if (button.targetGraphic && color) button.targetGraphic->SetColor(*color);
    if (auto* element = button.Owner().Get<LayoutElement>(); element && width > 0) element->FixWidth(width);
}

void UiList::ActionRow(std::string_view key, std::string_view text, std::string_view button, bool enabled,
                       Action action, float height, std::optional<Color> color) {
    Buttons(key, text, {std::string(button)}, {enabled}, {std::move(action)},
            color ? std::vector{*color} : std::vector<Color>(), height);
}

void UiList::SliderRow(std::string_view key, std::string_view text, float value, SliderAction onChanged, float height,
                       SliderFormat format) {
    const std::string storedKey = StoredKey("s:", key);
    last = Emit(storedKey);
    if (!last->go) BuildSliderRow(last, storedKey, height);
    last->label->SetText(text);
    last->onSlider = std::move(onChanged);
    last->format = std::move(format);
    // Silent, so that a refresh does not call `onSlider` as if the player had dragged the handle.
    // Differences of up to 0.001 are left alone.
    if (std::abs(last->slider->Value() - value) > SliderTolerance) last->slider->SetValueSilently(value);
    last->ShowSliderValue();
}

UiRect& UiList::Custom(std::string_view key, float height, const std::function<void(UiRect&)>& build) {
    const std::string storedKey = StoredKey("c:", key);
    const RowPtr row = Emit(storedKey);
    if (!row->go) {
        row->layout = Ui::Make<LayoutElement>(content, storedKey, {});
        row->go = row->layout->Owner();
        if (build) build(row->layout->Frame());
    }
    // A custom row has no label or buttons known to the list, so a following Icon or LastButton
    // must not reach the row before it.
    last = nullptr;
    return row->layout->FixHeight(height).Frame();
}

ProductCard* UiList::Card(std::string_view gridKey, std::string_view key, Vec2 cellSize) {
    if (!SupportsCards()) return nullptr;
    const std::string storedKey = StoredKey("g:", gridKey);
    // Only the first card of a grid in a fill emits the grid row. The rows are checked as well
    // because Clear empties them but leaves `used` as it is. Card does not touch `last`.
    const bool placed = used.contains(storedKey) && rows.contains(storedKey);
    Row& grid = placed ? *rows[storedKey] : *Emit(storedKey);
    if (!grid.go) grid.go = Ui::Clone(*templates->grid, content, storedKey).Owner();
    auto* layout = grid.go->Get<GridLayout>();
    if (layout && cellSize.x > 1 && layout->Settings().cellSize != cellSize) layout->Edit().cellSize = cellSize;

    const std::string& cardKey = gridOrder[storedKey].emplace_back(key);
    usedCards.insert(cardKey);
    Ref<ProductCard>& card = cards[cardKey];
    if (!card) card = CloneCard(*grid.go, cardKey);
    return card;
}

void UiList::Icon(const SpritePtr& sprite) {
    if (!last || !last->go || !last->label) return;
    Row& row = *last;
    if (!row.icon) {
        if (!sprite) return;
        const Object* authored = row.go->Find("Icon");
        row.icon = authored ? authored->Get<UiImage>() : nullptr;
        if (!row.icon) row.MakeIcon();
    }
    row.icon->SetSprite(sprite).Owner().SetActive(sprite != nullptr);

    // A horizontal layout places the label itself. Otherwise, a label directly on the row is
    // shifted by hand: an icon at x 8 that is 52 wide puts its left edge at 8 + 52 + 10 = 70, and
    // hiding the icon brings it back to 8.
    if (row.go->Get<HorizontalLayout>() || row.go != row.label->Owner().Parent()) return;
    const UiRect& icon = row.icon->Frame();
    const float iconWidth = icon.SizeDelta().x > 1 ? icon.SizeDelta().x : row.IconSize();
    const float left = sprite ? icon.Position().x + iconWidth + IconGap : LabelMargin;
    UiRect& label = row.label->Frame();
    if (!Approximately(label.OffsetMin().x, left)) label.SetOffsetMin({left, label.OffsetMin().y});
}

Object* UiList::LastButton(int index) const {
    if (!last || index < 0 || index >= std::ssize(last->buttons) || !last->buttons[index]) return nullptr;
    return &last->buttons[index]->Owner();
}

void UiList::RunAction(Action action) {
    // The action may destroy this list, so `Clicked` is raised only if the reference still holds
    // afterwards. A button without an action raises it too.
    const Ref<UiList> self = this;
    if (action) action();
    if (self) Clicked.Raise();
}

}  // namespace Railway::Game
