/*
 * Builds the letters of a sign once, on waking, and rewrites them whenever the sign is enabled or
 * the language changes. The words come from the virtual `Front` and `Back`, and every change of
 * text is followed by a new fit to the board.
 */
#include "game/stations/SignLettering.h"

#include "engine/render/TextMesh.h"
#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"
#include "game/localisation/Loc.h"
#include "game/ui/kit/UiKit.h"

namespace Railway::Game {

namespace {

constexpr int FontSize = 64;

}  // namespace

const FactoryDefinition* SignLettering::Site() const {
    const GameCatalog* catalog = RailwayGame::Instance ? RailwayGame::Instance->Catalog() : nullptr;
    return catalog ? catalog->Factory(factoryId).get() : nullptr;
}

void SignLettering::OnWake() {
    if (front) return;  // a clone brings its letters along
    front = AddFace("Text", 1);
    if (twoSided) back = AddFace("Text back", -1);
}

// A sign that was streamed out has not heard of a new language.
void SignLettering::OnEnable() {
    Loc::Changed.Add(this, &SignLettering::Refresh);
    Refresh();
}

void SignLettering::OnDisable() {
    Loc::Changed.Remove(this, &SignLettering::Refresh);
}

TextMesh& SignLettering::AddFace(std::string name, float facing) {
    // The back is turned by half a circle, so its x offset is negated to look the same to a reader
    // on that side.
    Object& face = Owner().AddChild(std::move(name), {offset.x * facing, offset.y, -faceOffset * facing},
                                    Euler(0, facing > 0 ? 0 : 180, 0));
    const TextMeshFormat format{UiKit::DefaultFont()->WorldGlyphs(),
                                FontSize,
                                letterHeight * 10 / FontSize,
                                AnchorPoint(anchor),
                                style == Style::Bold || style == Style::BoldItalic,
                                style == Style::Italic || style == Style::BoldItalic};
    // Starts empty; `Refresh` fills it when the component is enabled.
    TextMesh& letters = face.Add<TextMesh>("", format);
    letters.color = color;
    return letters;
}

void SignLettering::Refresh() {
    const auto write = [this](TextMesh& letters, std::string text) {
        letters.SetText(std::move(text));
        // Has to follow `SetText`, because the fit depends on the width of the new text.
        Fit(letters, maxWidth);
    };
    if (front) write(*front, Front());
    if (back) write(*back, Back());
}

void SignLettering::Fit(TextMesh& text, float maxWidth) {
    const bool tooWide = maxWidth > 0 && text.Width() > maxWidth;
    // Text of 2.5 m on a 2 m board is scaled to 0.8 in all directions. Text that fits goes back to
    // 1, so a shorter translation regains its full size.
    text.Owner().SetLocalScale(Vec3(tooWide ? maxWidth / text.Width() : 1));
}

}  // namespace Railway::Game
