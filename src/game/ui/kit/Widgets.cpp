/*
 * Small helpers that let screens change authored widgets without checking each reference first.
 * The button helpers build on one another, with OnlyOn clearing the handlers before it calls On.
 * CenterIfAlone is the one with memory: it stores a button's authored placement on the button
 * itself.
 */
#include "game/ui/kit/Widgets.h"

#include "game/localisation/Loc.h"
#include "game/localisation/LocalizedText.h"

namespace Railway::Game::Widgets {
namespace {

/// Where a button of a pair was authored. It sits on the button so that a copy of a popup knows it too.
class PairHome final : public Component {
public:
    static constexpr bool Cloneable = true;

    explicit PairHome(const Placement& authored) : placement(authored) {}

    Placement placement;
};

}  // namespace

void SetActive(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

bool IsShown(const Ref<Object>& object) {
    return object && object->IsActiveSelf();
}

void ShowInFront(const Ref<Object>& object) {
    if (!object) return;
    object->SetActive(true);
    object->SetAsLastSibling();
}

void SetText(const Ref<UiText>& text, std::string_view value) {
    if (text) text->SetText(value);
}

void SetTextKey(const Ref<UiText>& text, const std::string& key) {
    if (!text) return;
    if (auto* localized = text->Owner().Get<LocalizedText>())
        localized->SetKey(key);
    else
        text->SetText(Loc::T(key));
}

// Handlers add up, so code that runs on every refresh needs OnlyOn instead.
void On(const Ref<UiButton>& button, std::function<void()> action) {
    if (button) button->Clicked.Add(std::move(action));
}

void OnlyOn(const Ref<UiButton>& button, std::function<void()> action) {
    if (button) button->Clicked.Clear();
    On(button, std::move(action));
}

void SetButton(const Ref<UiButton>& button, const Ref<UiText>& text, std::string_view label, bool interactable,
               bool visible) {
    SetActive(button, visible);
    // A hidden button keeps its old label and state until it is next shown.
    if (!button || !visible) return;
    button->SetInteractable(interactable);
    SetText(text, label);
}

UiText* LabelOf(const Ref<UiButton>& button) {
    return button ? button->Owner().GetInChildren<UiText>(Include::Inactive) : nullptr;
}

// A missing `other` counts as hidden, so `keep` is centred.
void CenterIfAlone(const Ref<UiButton>& keep, const Ref<UiButton>& other) {
    if (!keep) return;
    Object& button = keep->Owner();
    const bool alone = !IsShown(other);
    // A linear layout decides where its children stand, so here the row's alignment is changed
    // instead of the button's placement.
    if (auto* line = button.Parent() ? button.Parent()->Get<LinearLayout>() : nullptr) {
        if (alone && line->Settings().align != Anchor::MiddleCenter) line->Edit().align = Anchor::MiddleCenter;
        return;
    }
    const PairHome* home = button.Get<PairHome>();
    // The first call records the home, so it must come before anything else moves the button. The
    // placement is a copy, and every call starts from the home, which is how the button gets back
    // there.
    Placement placement = (home ? *home : button.Add<PairHome>(keep->Frame().Placed())).placement;
    if (alone) {
        // Only the horizontal part changes; the height, width setting and vertical position stay
        // as authored.
        placement.anchorMin.x = placement.anchorMax.x = placement.pivot.x = 0.5f;
        placement.position.x = 0;
    }
    keep->Frame().Place(placement);
}

std::string Tinted(std::string_view hex, std::string_view text) {
    // The leading # is added here, so `hex` must come without one.
    return std::string("<color=#").append(hex).append(">").append(text).append("</color>");
}

std::string Sized(int size, std::string_view text) {
    return ("<size=" + std::to_string(size) + ">").append(text).append("</size>");
}

}  // namespace Railway::Game::Widgets
