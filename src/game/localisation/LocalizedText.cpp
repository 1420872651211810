/*
 * Shows a text on the UiText of the same object and rewrites it when the language tables report a
 * change. OnWake finds the element, OnEnable subscribes to Loc::Changed and draws the current
 * text, and OnDisable unsubscribes. SetKey and the change signal both end in Refresh, the one
 * place that writes to the element.
 */
#include "game/localisation/LocalizedText.h"

#include "engine/base/Utf8.h"
#include "engine/canvas/UiText.h"
#include "engine/scene/Object.h"
#include "game/localisation/Loc.h"

namespace Railway {

// An empty key is allowed and switches the element back to the `ru` and `en` fields.
void LocalizedText::SetKey(std::string newKey) {
    key = std::move(newKey);
    Refresh();
}

void LocalizedText::Refresh() {
    // Before OnWake there is no element yet. A SetKey made that early only stores the key, and the
    // Refresh in OnEnable shows it later.
    if (!label) return;
    const std::string text = key.empty() ? Loc::Pick(ru, en) : Loc::T(key);
    // Upper case is applied to the finished text, after the lookup, so neither the key nor the
    // stored translation is altered and turning the flag off brings back the normal spelling.
    label->SetText(upperCase ? Utf8::ToUpper(text) : text);
}

void LocalizedText::OnWake() {
    label = Owner().Get<UiText>();
}

void LocalizedText::OnEnable() {
    Loc::Changed.Add(this, &LocalizedText::Refresh);
    // Changes signalled while the component was disabled were not received, so the text is brought
    // up to date here without waiting for the next signal.
    Refresh();
}

void LocalizedText::OnDisable() {
    // The object and method must match those given to Add in OnEnable, so that the pair cancels
    // out each time the object is hidden and shown.
    Loc::Changed.Remove(this, &LocalizedText::Refresh);
}

}  // namespace Railway
