/*
 * Forwards rows to the list while plist is set, and otherwise keeps its own row objects in a map
 * by key. A pass is BeginRows, the emissions in display order, then EndRows. GetRow notes the
 * emitted keys in used and order, from which EndRows removes stale rows and arranges the rest.
 * plist must not change in the middle of a pass, or its two ends would go to different places.
 */
#include "game/ui/screens/station/PanelRows.h"

#include "engine/canvas/Layout.h"
#include "game/ui/kit/UiKit.h"

namespace Railway::Game {

namespace {

constexpr float HeaderHeight = 46, ActionHeight = 64, ButtonWidth = 250;
constexpr int HeaderSize = 28, TextSize = 24;
constexpr float NarrowestMeasuredLabel = 60;  ///< a narrower label has not been laid out yet
constexpr float TextMargin = 10;

}  // namespace

PanelRows::PanelRows(UiRect& content, std::shared_ptr<Font> font, Color buttonColor, Color disabledColor,
                     std::function<void()> pressed)
    : content(content), font(std::move(font)), buttonColor(buttonColor), disabledColor(disabledColor),
      pressed(std::move(pressed)) {}

void PanelRows::BeginRows() {
    if (plist) return plist->Begin();
    // Just the notes of the last pass are cleared; the row objects stay for reuse. A pass without
    // emissions therefore removes all own rows at EndRows.
    used.clear();
    order.clear();
}

void PanelRows::EndRows() {
    if (plist) return plist->End();
    // The entry is dropped by the test on go, so a row whose object was destroyed elsewhere goes
    // as well. Removal comes before the ordering below, which counts sibling positions without the
    // stale rows.
    std::erase_if(rows, [&](const auto& entry) {
        const auto& [key, row] = entry;
        if (row->go && !used.contains(key)) row->go->DestroyNow();
        return !row->go;
    });
    // Rows are moved front to back and left alone when already in place. If b is created last in
    // a, c, b but emitted second, it moves from 2 to 1 and c is then at 2 without a move.
    for (size_t i = 0; i < order.size(); ++i) {
        Object* row = rows.contains(order[i]) ? rows[order[i]]->go.Get() : nullptr;
        if (row && row->SiblingIndex() != static_cast<int>(i)) row->SetSiblingIndex(static_cast<int>(i));
    }
}

void PanelRows::Header(std::string_view key, std::string_view text) {
    if (plist) return plist->Header(key, text);
    // The prefixes h:, l: and a: let a header, a line and an action row share a caller's key
    // without sharing an object. GetRow also recognises a header by its prefix to choose the text
    // size.
    GetRow("h:" + std::string(key), false, HeaderHeight).label->SetText("<b>" + std::string(text) + "</b>");
}

void PanelRows::Line(std::string_view key, std::string_view text, float height) {
    if (plist) return plist->Line(key, text, height);
    const Row& row = GetRow("l:" + std::string(key), false, height);
    row.label->SetText(text);
    FitHeight(row, height);
}

void PanelRows::ActionRow(std::string_view key, std::string_view text, std::string_view buttonText, bool enabled,
                          std::function<void()> action) {
    if (plist) return plist->ActionRow(key, text, buttonText, enabled, std::move(action));
    Row& row = GetRow("a:" + std::string(key), true, ActionHeight);
    row.label->SetText(text);
    FitHeight(row, ActionHeight);
    row.buttonText->SetText(buttonText);
    row.action = std::move(action);
    row.button->SetInteractable(enabled);
    row.button->targetGraphic->SetColor(enabled ? buttonColor : disabledColor);
}

void PanelRows::Icon(const SpritePtr& sprite) {
    if (plist) plist->Icon(sprite);
}

// Height and button are settled when the row is created; a later call with the same key ignores
// both arguments, and a changed height goes through FitHeight. The returned reference stays valid
// through further insertions because the map holds rows by pointer.
PanelRows::Row& PanelRows::GetRow(const std::string& key, bool withButton, float height) {
    used.insert(key);
    order.push_back(key);
    std::unique_ptr<Row>& row = rows[key];
    if (row && row->go) return *row;

    row = std::make_unique<Row>();
    UiRect& line =
        Ui::Row(*content, key, {}, {.spacing = 10, .align = Anchor::MiddleLeft, .expandHeight = true}).Frame();
    row->go = line.Owner();
    Ui::Element(line).FixHeight(height);
    row->label =
        UiKit::MakeText(line, "Label", font, key.starts_with("h:") ? HeaderSize : TextSize, Anchor::MiddleLeft);
    row->label->Frame().SetSizeDelta({0, 0});
    Ui::Element(*row->label).FlexWidth();
    if (withButton) {
        // The handler keeps a plain pointer to the Row, which EndRows erases only once the row's
        // object is gone. The action is looked up at the press, so a reused button runs the one
        // from the latest emission.
        UiButton& button = UiKit::MakeButton(line, "Button", font, "", buttonColor, TextSize, [this, row = row.get()] {
            if (row->action) row->action();
            if (pressed) pressed();
        });
        Ui::Element(button).FixWidth(ButtonWidth);
        row->button = button;
        row->buttonText = button.Owner().GetInChildren<UiText>();
        UiKit::Stretch(*row->buttonText, 8, 4);
    }
    return *row;
}

// With a minimum of 40 and text that needs 58, the row becomes 68 high. A label not yet laid out
// has no useful width to wrap at, so the row keeps the minimum until a later pass measures it.
void PanelRows::FitHeight(const Row& row, float minHeight) {
    const float height = row.label->Frame().Width() > NarrowestMeasuredLabel
                             ? std::max(minHeight, row.label->PreferredHeight() + TextMargin)
                             : minHeight;
    LayoutElement& element = Ui::Element(*row.go);
    if (!Approximately(element.Height().preferred, height)) element.FixHeight(height);
}

}  // namespace Railway::Game
