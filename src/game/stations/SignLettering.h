#pragma once

#include "engine/canvas/Anchor.h"
#include "game/Prelude.h"

#include <vector>

namespace Engine {
class TextMesh;
}

namespace Railway::Game {

struct FactoryDefinition;

/// What all signs share: letters on one or both faces of a board, shrunk to fit it and renewed with the language.
///
/// The front is read from the object's -z side. The letters are made as the component wakes, so set its fields first.
class SignLettering : public Component {
public:
    std::string factoryId;      ///< the site that it names
    float maxWidth = 0;         ///< metres; 0 is no limit
    float letterHeight = 0.3f;  ///< metres
    Color color = Color::White;
    bool twoSided = false;
    float faceOffset = 0.05f;  ///< metres from the middle of the board to the letters

    /// Scales the text down until it is no wider than `maxWidth`.
    static void Fit(TextMesh& text, float maxWidth);

protected:
    enum class Style { Normal, Bold, Italic, BoldItalic };

    // A name board keeps its letters in the middle of the board, upright; a label may set them otherwise.
    Vec2 offset{0};                        ///< metres across the face
    Anchor anchor = Anchor::MiddleCenter;  ///< the place in the text that sits at `offset`; its column aligns the lines
    Style style = Style::Normal;

    /// None when the catalog lacks it, or there is no game.
    const FactoryDefinition* Site() const;

private:
    virtual std::string Front() const = 0;
    virtual std::string Back() const { return Front(); }

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    TextMesh& AddFace(std::string name, float facing);
    void Refresh();

    Ref<TextMesh> front, back;
};

}  // namespace Railway::Game
