#include "support/CanvasChecks.h"

#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UiControl.h"
#include "engine/canvas/UiText.h"
#include "game/localisation/Loc.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

/// The bar under the corner map is slimmer than a fingertip, as its size is given, but the map above it opens the same.
bool SmallByDesign(const Engine::CanvasQuery::ControlFault& fault) {
    return fault.kind == Engine::CanvasQuery::ControlFault::Small && fault.path.ends_with("MiniMap/Open");
}

}  // namespace

void ExpectASoundScreen(std::string_view view) {
    using namespace Engine;
    for (const CanvasQuery::TextFault& fault : CanvasQuery::Faults()) ADD_FAILURE() << view << ": " << fault.Describe();
    for (const CanvasQuery::ControlFault& fault : CanvasQuery::ControlFaults())
        if (!SmallByDesign(fault)) ADD_FAILURE() << view << ": " << fault.Describe();
    for (const CanvasQuery::VisibleText& visible : CanvasQuery::Texts()) {
        const std::string& text = visible.text;
        EXPECT_FALSE(Loc::Has(text) || text.starts_with("ui.") || text.starts_with("hint.")) << view << ": " << text;
    }
}

int ExpectClearOfControls(std::string_view piece, std::string_view view, std::optional<Engine::Rect> keepClear) {
    using namespace Engine;
    constexpr int Samples = 6;
    int shown = 0;
    for (const CanvasQuery::VisibleText& visible : CanvasQuery::Texts()) {
        const Object& owner = visible.source->Owner();
        if (owner.Path().find(piece) == std::string::npos) continue;
        ++shown;
        if (keepClear && visible.rect.Overlaps(*keepClear))
            ADD_FAILURE() << view << ": \"" << visible.text << "\" lies over " << owner.Path();
        // What a press on the text would reach, since the text itself takes none.
        for (int x = 0; x < Samples; ++x) {
            for (int y = 0; y < Samples / 2; ++y) {
                const Vec2 share((x + 0.5f) / Samples, (y + 0.5f) / (Samples / 2));
                const UiGraphic* hit = CanvasSystem::Get().HitTest(visible.rect.Min() + visible.rect.Size() * share);
                const Object* target = hit ? PointerRouter::PressTarget(&hit->Owner()) : nullptr;
                const UiControl* control = target ? target->Get<UiControl>() : nullptr;
                if (control && control->IsInteractable() && !target->IsWithin(owner)) {
                    ADD_FAILURE() << view << ": \"" << visible.text << "\" covers " << target->Path();
                    x = y = Samples;
                }
            }
        }
    }
    return shown;
}

}  // namespace Railway::Game
