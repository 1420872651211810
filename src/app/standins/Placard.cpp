/*
 * Builds a titled panel with one button on a canvas of its own, in the language that `Loc::Pick`
 * chooses. Pressing the button destroys the canvas and then runs the caller's callback. A caller
 * may also destroy the returned object itself, and then the callback does not run.
 */
#include "app/standins/Placard.h"

#include "engine/canvas/Ui.h"
#include "game/localisation/Loc.h"
#include "game/ui/kit/UiKit.h"

namespace Railway::App {
namespace {

constexpr int AboveTheGame = 5000;
constexpr Color Backdrop = Color::Hex(0x070B14, 0.9f), Card = Color::Hex(0x1B2638), Action = Color::Hex(0x2E6BB3);
constexpr Color Muted = Color::Hex(0x9FB0C8);

}  // namespace

Object& ShowPlacard(std::string_view title, std::string_view body, std::function<void()> onClosed) {
    // Everything else hangs below this object, so destroying it takes the whole panel away.
    Object& root = Game::UiKit::CreateCanvas("Stand-in placard", AboveTheGame).Owner();
    UiImage& backdrop = Ui::Box(root, "Backdrop", At::Fill(), {.color = Backdrop});
    UiImage& card = Ui::Box(backdrop, "Card", At::Center({}, {980, 680}), {.color = Card, .radius = 28});
    Ui::Label(card, "Title", At::Top({0, -36}, {900, 64}), title, {.size = 44, .bold = true, .minSize = 28});
    Ui::Label(
        card, "Note", At::Top({0, -104}, {900, 40}),
        Loc::Pick("Локальная замена: связи с настоящим сервисом нет", "A local stand-in: no real service is connected"),
        {.size = 24, .color = Muted});
    Ui::Label(card, "Body", At::Center({0, -10}, {860, 360}), body, {.size = 32, .minSize = 16});
    Ui::Button(card, "ClosePlacard", At::Bottom({0, 36}, {320, 80}), {.color = Action, .radius = 18},
               Loc::Pick("Закрыть", "Close"))
        .Clicked.Add([&root, onClosed] {
            root.DestroyNow();
            // The callback is optional, and calling an empty std::function would throw.
            if (onClosed) onClosed();
        });
    // Valid only until the button is pressed, so a caller that keeps it needs a `Ref`, as
    // `PlacardAd` does.
    return root;
}

}  // namespace Railway::App
