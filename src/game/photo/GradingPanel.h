#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <vector>

namespace Railway::Game {

class PhotoGrading;

/// A slider for each value of the grade, and a button that resets them. It starts hidden.
class GradingPanel final : public Component {
public:
    /// `corner` is its top left, from that of the parent.
    static GradingPanel& Create(UiParent parent, Vec2 corner, PhotoGrading& grading);

    explicit GradingPanel(PhotoGrading& edited) : grading(edited) {}

private:
    struct Row {
        Ref<UiText> label;
        Ref<UiSlider> slider;
    };

    void OnEnable() override { Refresh(); }

    UiSlider& AddSlider(UiParent parent, float top);
    void AddRow(int index);
    void Change(int index, float value);
    void Reset();
    void Refresh();
    void WriteLabel(int index, float value);

    PhotoGrading& grading;
    std::vector<Row> rows;
};

}  // namespace Railway::Game
