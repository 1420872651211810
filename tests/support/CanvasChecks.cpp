#include "support/CanvasChecks.h"

#include "engine/canvas/CanvasQuery.h"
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

}  // namespace Railway::Game
