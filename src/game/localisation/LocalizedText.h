#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>

namespace Engine {
class UiText;
}

namespace Railway {

/// Keeps the text element of its object in the current language. Add it after that element.
///
/// While inactive it does not follow the language; it catches up when it is shown again.
class LocalizedText final : public Component {
public:
    static constexpr bool Cloneable = true;

    std::string key;  ///< when empty, `ru` and `en` are shown instead
    std::string ru;
    std::string en;
    bool upperCase = false;

    LocalizedText() = default;
    explicit LocalizedText(std::string key) : key(std::move(key)) {}

    void SetKey(std::string newKey);
    /// Call it after changing a field.
    void Refresh();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<UiText> label;
};

}  // namespace Railway
