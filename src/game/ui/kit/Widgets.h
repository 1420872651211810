#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <functional>

/// Operations on authored references, every one of which may be missing: then nothing happens.
namespace Railway::Game::Widgets {

void SetActive(const Ref<Object>& object, bool on);
template <std::derived_from<Component> T> void SetActive(const Ref<T>& component, bool on) {
    if (component) component->Owner().SetActive(on);
}

/// By the object's own switch.
bool IsShown(const Ref<Object>& object);
template <std::derived_from<Component> T> bool IsShown(const Ref<T>& component) {
    return component && component->Owner().IsActiveSelf();
}

/// Activates the object and puts it in front of its siblings.
void ShowInFront(const Ref<Object>& object);

void SetText(const Ref<UiText>& text, std::string_view value);
/// Makes a caption show another key of the text table, from now on if it follows the language.
void SetTextKey(const Ref<UiText>& text, const std::string& key);

/// Adds a click handler.
void On(const Ref<UiButton>& button, std::function<void()> action);
/// Makes `action` the button's only click handler.
void OnlyOn(const Ref<UiButton>& button, std::function<void()> action);
void SetButton(const Ref<UiButton>& button, const Ref<UiText>& text, std::string_view label, bool interactable,
               bool visible = true);
/// The first text inside the button.
UiText* LabelOf(const Ref<UiButton>& button);

/// The component on a child, given by its name or path.
template <class T> T* FindChild(const Object& parent, std::string_view path) {
    const Object* child = parent.Find(path);
    return child ? child->Get<T>() : nullptr;
}

/// Of a pair of buttons, moves `keep` to the middle while `other` is hidden, and back home once it shows.
void CenterIfAlone(const Ref<UiButton>& keep, const Ref<UiButton>& other);

/// The text in a colour given as "rrggbb".
std::string Tinted(std::string_view hex, std::string_view text);
std::string Sized(int size, std::string_view text);

}  // namespace Railway::Game::Widgets
