#pragma once

#include "game/Prelude.h"

#include <array>
#include <functional>

namespace Engine {
class UiRect;
class UiText;
}  // namespace Engine

namespace Railway::Game {

/// The look of the diagnostics overlay: a text that the panel grows with, over rows of buttons.
class DiagnosticsPanel final : public Component {
public:
    /// `Bench` stands in for the other two while a benchmark runs.
    enum class Row { Idle, Idle2, Bench };

    static DiagnosticsPanel& Build(Object& parent);

    /// To the right of the row's others.
    void AddButton(Row row, const std::string& label, Color color, std::function<void()> action);
    void SetBenchUi(bool running);
    void SetBody(std::string_view text);
    std::string PlainBody() const;

private:
    Object& RowOf(Row row) const { return *rows.at(static_cast<size_t>(row)); }

    Ref<UiRect> panel;
    Ref<UiText> body;
    std::array<Ref<Object>, 3> rows;
};

}  // namespace Railway::Game
