#include "support/CanvasChecks.h"

#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UiControl.h"
#include "engine/canvas/UiText.h"
#include "game/localisation/Loc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace Railway::Game {
namespace {

/// Slimmer than a fingertip, as their sizes are given: the bar under the corner map, which opens the same as the map
/// above it, the full map's close button, the folded station window, the graphics screen's sliders, 50 high, which
/// take a press anywhere along them, the buttons of the news cards, whose cards are 240 units tall, and the buttons of
/// the industries window's drawn rows of 56 and 60, the chains header, the source tabs and the list's filter, which
/// fill their rows but for a few pixels, and the depot's service buttons, 50 high in rows of 58.
bool SmallByDesign(const Engine::CanvasQuery::ControlFault& fault) {
    const bool settingSlider =
        fault.path.find("/Graphics master UI/") != std::string::npos && fault.path.ends_with("/Slider");
    const bool newsCard = fault.path.find("/LevelPopup/Window/Cards/") != std::string::npos;
    const bool productionButton =
        fault.path.find("/FactoriesWindow/") != std::string::npos &&
        std::ranges::any_of(std::array{"/c:chains", "/c:routes", "/c:factoryFilter"},
                            [&](const char* row) { return fault.path.find(row) != std::string::npos; });
    const bool serviceButton =
        std::ranges::any_of(std::array{"/Service/Repair", "/Service/RepairAd", "/Service/Refuel"},
                            [&](const char* button) { return fault.path.ends_with(button); });
    return fault.kind == Engine::CanvasQuery::ControlFault::Small &&
           (fault.path.ends_with("MiniMap/Open") || fault.path.ends_with("FullMap/Close") ||
            fault.path.ends_with("StationCollapsed") || settingSlider || newsCard || productionButton || serviceButton);
}

}  // namespace

void ExpectASoundScreen(std::string_view view, const std::function<bool(const Engine::UiText&)>& exempt) {
    using namespace Engine;
    std::vector<std::pair<std::string, std::string>> exempted;
    for (const CanvasQuery::VisibleText& visible : CanvasQuery::Texts())
        if (exempt && exempt(*visible.source)) exempted.emplace_back(visible.source->Owner().Path(), visible.text);
    for (const CanvasQuery::TextFault& fault : CanvasQuery::Faults())
        if (std::ranges::count(exempted, std::pair(fault.path, fault.text)) == 0)
            ADD_FAILURE() << view << ": " << fault.Describe();
    for (const CanvasQuery::ControlFault& fault : CanvasQuery::ControlFaults())
        if (!SmallByDesign(fault)) ADD_FAILURE() << view << ": " << fault.Describe();
    for (const CanvasQuery::VisibleText& visible : CanvasQuery::Texts()) {
        const std::string& text = visible.text;
        EXPECT_FALSE(Loc::Has(text) || text.starts_with("ui.") || text.starts_with("hint.")) << view << ": " << text;
    }
}

int ExpectClearOfControls(std::string_view piece, std::string_view view, std::optional<Engine::Rect> keepClear,
                          const std::function<bool(const Engine::UiText&)>& exempt) {
    using namespace Engine;
    constexpr int Samples = 6;
    // A control drawn over the text hides it rather than being hidden.
    const std::vector<PlacedGraphic>& placed = CanvasSystem::Get().Placed();
    const auto drawnAt = [&](const UiGraphic* graphic) {
        return std::ranges::find(placed, graphic, &PlacedGraphic::graphic) - placed.begin();
    };
    int shown = 0;
    for (const CanvasQuery::VisibleText& visible : CanvasQuery::Texts()) {
        const Object& owner = visible.source->Owner();
        if (owner.Path().find(piece) == std::string::npos) continue;
        ++shown;
        if (exempt && exempt(*visible.source)) continue;
        if (keepClear && visible.rect.Overlaps(*keepClear))
            ADD_FAILURE() << view << ": \"" << visible.text << "\" lies over the part kept clear";
        // What a press on the text would reach, since the text itself takes none.
        for (int x = 0; x < Samples; ++x) {
            for (int y = 0; y < Samples / 2; ++y) {
                const Vec2 share((x + 0.5f) / Samples, (y + 0.5f) / (Samples / 2));
                const UiGraphic* hit = CanvasSystem::Get().HitTest(visible.rect.Min() + visible.rect.Size() * share);
                const Object* target = hit ? PointerRouter::PressTarget(&hit->Owner()) : nullptr;
                const UiControl* control = target ? target->Get<UiControl>() : nullptr;
                if (control && control->IsInteractable() && !target->IsWithin(owner) &&
                    drawnAt(hit) < drawnAt(visible.source.Get())) {
                    ADD_FAILURE() << view << ": \"" << visible.text << "\" covers " << target->Path();
                    x = y = Samples;
                }
            }
        }
    }
    return shown;
}

}  // namespace Railway::Game
