#include "engine/canvas/UiInputField.h"

#include "engine/base/Utf8.h"
#include "engine/canvas/Ui.h"
#include "engine/scene/Time.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Input.h"

namespace Engine {
namespace {

constexpr float CaretWidth = 2;
constexpr float BlinkPeriod = 1;  ///< seconds

}  // namespace

std::string UiInputField::Text() const {
    return Utf8::Encode(characters);
}

void UiInputField::SetText(std::string_view value) {
    characters.clear();
    caret = 0;
    Insert(value);
    Show();
}

void UiInputField::Focus() {
    if (!IsRunning() || !IsInteractable() || IsFocused()) return;
    if (focused) focused->Blur();
    focused = this;
    caret = characters.size();
    Show();
}

void UiInputField::Blur() {
    if (!IsFocused()) return;
    focused = nullptr;
    Show();
}

void UiInputField::OnPointerDown(const PointerEvent& event) {
    UiControl::OnPointerDown(event);
    Focus();
}

void UiInputField::OnDisable() {
    UiControl::OnDisable();
    if (IsFocused()) focused = nullptr;
}

void UiInputField::OnUpdate() {
    if (!IsFocused()) {
        if (caretMark) caretMark->SetEnabled(false);
        return;
    }
    const std::u32string before = characters;
    Insert(Input::TypedText());
    ApplyEditingKeys();
    Show();
    if (characters != before) Changed.Raise(Text());
    if (Input::Pressed(Key::Enter) || Input::Pressed(Key::Escape) || !IsInteractable()) Blur();
    if (Input::Pressed(Key::Enter)) Submitted.Raise(Text());
}

void UiInputField::Insert(std::string_view typed) {
    for (const char32_t character : Utf8::Decode(typed))
        if (character >= U' ' && (characterLimit <= 0 || std::ssize(characters) < characterLimit))
            characters.insert(caret++, 1, character);
}

void UiInputField::ApplyEditingKeys() {
    if (Input::Repeated(Key::Backspace) && caret > 0) characters.erase(--caret, 1);
    if (Input::Repeated(Key::Delete)) characters.erase(caret, 1);
    if (Input::Repeated(Key::Left) && caret > 0) --caret;
    if (Input::Repeated(Key::Right) && caret < characters.size()) ++caret;
    if (Input::Pressed(Key::Home)) caret = 0;
    if (Input::Pressed(Key::End)) caret = characters.size();
    if (Input::Pressed(Key::V) && (Input::Held(Key::LeftControl) || Input::Held(Key::RightControl)))
        Insert(Clipboard::Text());
}

void UiInputField::Show() {
    if (placeholder) placeholder->SetEnabled(characters.empty());
    if (!label) return;
    label->SetRich(false).SetOverflow().SetText(Text());

    const auto size = static_cast<float>(label->FontSize());
    float caretX = 0;
    for (const ShapedText::Glyph& glyph : label->Shaped().Glyphs())
        if (glyph.character < caret) caretX += glyph.advance * size;
    if (!caretMark) caretMark = Ui::Box(label, "Caret", {}, {.hitTarget = false});
    caretMark->Frame().Place(At::Left({caretX, 0}, {CaretWidth, size * Font::LineHeight}));
    caretMark->SetColor(label->GetColor());
    caretMark->SetEnabled(IsFocused() && Repeat(Time::RealNow(), BlinkPeriod) < BlinkPeriod / 2);

    // A long text slides to the left under its mask, as far as keeps the caret in view.
    UiRect& line = label->Frame();
    const float slide = IsFocused() ? std::max(caretX + CaretWidth - line.Width(), 0.f) : 0;
    line.SetPosition({-slide, line.Position().y});
}

}  // namespace Engine
