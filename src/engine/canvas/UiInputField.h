#pragma once

#include "engine/canvas/UiControl.h"
#include "engine/canvas/UiText.h"

namespace Engine {

class UiImage;

/// One line of text that the player types. A press gives it the keyboard; Enter, Escape or a press elsewhere ends that.
class UiInputField final : public UiControl {
public:
    Ref<UiText> label;           ///< shows the text from its left; it fills a parent that has a mask
    Ref<UiGraphic> placeholder;  ///< shown while the text is empty
    int characterLimit = 0;      ///< 0 for none
    Event<const std::string&> Changed;
    Event<const std::string&> Submitted;  ///< by Enter

    std::string Text() const;
    /// Does not raise `Changed`.
    void SetText(std::string_view value);

    void Focus();
    void Blur();
    bool IsFocused() const { return focused == this; }
    /// The field that has the keyboard; shortcuts should keep quiet while there is one.
    static UiInputField* Focused() { return focused; }

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void OnUpdate() override;
    void Insert(std::string_view typed);
    void ApplyEditingKeys();
    void Show();

    static inline Ref<UiInputField> focused;

    std::u32string characters;
    size_t caret = 0;
    Ref<UiImage> caretMark;
};

}  // namespace Engine
