#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class UiButton;
}

namespace Railway {

/// Drives a pair of language buttons and tints the one whose language is current. Either button may be missing.
class LanguageSwitcher final : public Component {
public:
    static constexpr bool Cloneable = true;

    Ref<UiButton> ruButton;
    Ref<UiButton> enButton;
    Color selectedColor{0.35f, 0.6f, 1, 1};
    Color normalColor = Color::White;

    void SetRussian();
    void SetEnglish();
    void Toggle();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    void Tint(const Ref<UiButton>& button, bool selected) const;
};

}  // namespace Railway
