/*
 * Answers questions about the interface as it stands on screen: which texts can be seen, where a
 * press reaches a control, and which texts or controls are badly laid out. Everything starts from
 * the placed graphics of the `CanvasSystem`, cut by their clips, and reachability is settled by
 * its hit test. The order of that list matters, because later entries are taken to lie over
 * earlier ones. The fault checks first gather all visible texts or pressable controls, then test
 * each alone and against those before it.
 */
#include "engine/canvas/CanvasQuery.h"

#include "engine/base/Utf8.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UiControl.h"
#include "engine/canvas/UiScrollView.h"
#include "engine/canvas/UiText.h"
#include "engine/system/Screen.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine::CanvasQuery {
namespace {

constexpr float ReadableAlpha = 0.05f;
constexpr float CoveringAlpha = 0.4f;  ///< a backdrop this dark sets what lies behind it apart
constexpr float Tolerance = 1;         ///< units
constexpr float InkMargin = 0.2f;      ///< ems of a line's box above its capitals, and about as much below its baseline

bool HasArea(const Rect& rect) {
    return rect.width > 0 && rect.height > 0;
}

// Points into the list of placed graphics, so it holds only while that list is unchanged.
// `Overlap` also relies on the pointers to tell which graphics lie between two texts.
struct Shown {
    const PlacedGraphic* placed;
    VisibleText visible;
};

std::vector<Shown> ShownTexts() {
    std::vector<Shown> shown;
    for (const PlacedGraphic& placed : CanvasSystem::Get().Placed()) {
        auto* text = ComponentAs<UiText>(*placed.graphic);
        // The fade of the groups and the text's own colour multiply: 0.2 of each gives 0.04, which
        // counts as invisible.
        if (!text || placed.alpha * text->GetColor().a < ReadableAlpha) continue;
        const Rect rect = placed.transform.ToScreen(text->TextBox()).Intersection(placed.clip);
        // A text that is wholly masked or off the screen has no area left and is dropped here.
        if (HasArea(rect)) shown.push_back({&placed, {text, text->PlainText(), rect}});
    }
    return shown;
}

// The object that would take a press at this point, or null where nothing is hit or nothing
// handles presses.
Object* PressTargetAt(Vec2 screen) {
    const UiGraphic* hit = CanvasSystem::Get().HitTest(screen);
    return hit ? PointerRouter::PressTarget(&hit->Owner()) : nullptr;
}

/// A point at which a press reaches the object or a control inside it.
std::optional<Vec2> PointOn(const Object& object) {
    std::vector<Rect> areas;
    for (const PlacedGraphic& placed : CanvasSystem::Get().Placed())
        if (placed.graphic->IsHitTarget() && placed.graphic->Owner().IsWithin(object))
            areas.push_back(placed.transform.ToScreen(placed.box).Intersection(placed.clip));
    for (const Rect& area : areas) {
        // Tries the centre first, then four points a fifth in from the corners, so a control with
        // its middle covered can still be found. An area of 100 by 50 is tried at (50, 25), then
        // at (20, 10) from its lower left corner.
        for (const Vec2 share : {Vec2(0.5f), Vec2(0.2f), Vec2(0.8f), Vec2(0.2f, 0.8f), Vec2(0.8f, 0.2f)}) {
            const Vec2 point = area.Min() + area.Size() * share;
            // Asks what is really on top at that point; a graphic in the list may lie beneath
            // another.
            const Object* target = HasArea(area) ? PressTargetAt(point) : nullptr;
            if (target && target->IsWithin(object)) return point;
        }
    }
    return std::nullopt;
}

// A point at which a press on this label does what its reader expects. The centre of the label is
// preferred, and elsewhere on its control is the fallback.
std::optional<Vec2> PointFor(const VisibleText& label) {
    Object& owner = label.source->Owner();
    const Object* control = PointerRouter::PressTarget(&owner);
    const Object* underneath = PressTargetAt(label.rect.Center());
    // A caption may also be the sibling of the control that it lies on.
    if (underneath && (underneath == control || underneath->Parent() == owner.Parent())) return label.rect.Center();
    const auto point = control ? PointOn(*control) : std::nullopt;
    // `PointOn` also accepts a control nested in this one, so the target is checked once more for
    // being this very control.
    return point && PressTargetAt(*point) == control ? point : std::nullopt;
}

// The part of the text box that letters are likely to fill. At a font size of 20 it takes 4 units
// off the top and the bottom and 1 off each side, so that lines set close together do not count as
// overlapping.
Rect InkOf(const Shown& shown) {
    const UiText& text = *shown.visible.source;
    const Rect box = text.TextBox();
    const Vec2 margin(Tolerance, InkMargin * static_cast<float>(text.Fitted().size));
    return shown.placed->transform.ToScreen(Rect::Between(box.Min() + margin, box.Max() - margin))
        .Intersection(shown.placed->clip);
}

// `below` must come before `above` in the placed list, since the search runs from one to the
// other.
bool Overlap(const Shown& below, const Shown& above) {
    const Rect common = InkOf(below).Intersection(InkOf(above));
    if (!HasArea(common)) return false;
    // A fairly opaque graphic between the two hides the lower text, so they do not clash. Only the
    // centre of the shared area is tested, and other texts do not count as cover.
    return std::none_of(below.placed + 1, above.placed, [&](const PlacedGraphic& between) {
        return !ComponentAs<UiText>(*between.graphic) &&
               between.alpha * between.graphic->GetColor().a >= CoveringAlpha &&
               between.transform.ToScreen(between.box).Intersection(between.clip).Contains(common.Center());
    });
}

bool LeavesItsRect(const Shown& shown) {
    const UiText& text = *shown.visible.source;
    const UiText::Fit& fit = text.Fitted();
    const Rect& box = shown.placed->box;
    // Takes off one margin for the empty strip in the line box: a block 24 high at size 20 counts
    // as 20.
    const float inkHeight = fit.block.height - InkMargin * static_cast<float>(fit.size);
    // A text that neither wraps, truncates nor shrinks to fit may run past its box in width. Its
    // height is held to the box only when it truncates.
    const bool boundInWidth = text.Wraps() || text.Truncates() || text.HasBestFit();
    return (boundInWidth && fit.block.width > box.width + Tolerance) ||
           (text.Truncates() && inkHeight > box.height + Tolerance);
}

bool LeavesTheScreen(const Shown& shown) {
    const Rect rect = shown.placed->transform.ToScreen(shown.visible.source->TextBox());
    // A clip of another size than the screen means that a mask applies, and text cut by a mask, as
    // in a scrolled list, is no fault.
    const bool masked = shown.placed->clip.Size() != Screen::Size();
    // Compares the size before and after clipping: a text 200 pixels wide with 180 on the screen
    // has lost 20.
    return !masked && Length(rect.Size() - shown.visible.rect.Size()) > Tolerance;
}

// The smallest rect around both, including any gap between them.
Rect Hull(const Rect& a, const Rect& b) {
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// A control as the player meets it: what of it takes presses, and how large it is before masks cut it.
struct Pressable {
    const Object* object;
    Rect area;                   ///< on screen, as far as masks leave it
    Rect full;                   ///< on screen, before masks
    float scale;                 ///< pixels a unit
    std::pair<int, int> canvas;  ///< its order and layer
};

/// How much the object and those above it are scaled now. A button that pulses to be noticed, or a window that pops up,
/// is pressed at the size that it rests at.
float Swelling(const Object& object) {
    float scale = 1;
    // Multiplies the horizontal scales up to the root: 1.2 on a button in a window at 0.5 gives
    // 0.6.
    for (const Object* at = &object; at; at = at->Parent()) scale *= at->LocalScale().x;
    return scale;
}

std::vector<Pressable> PressableControls() {
    std::vector<Pressable> controls;
    for (const PlacedGraphic& placed : CanvasSystem::Get().Placed()) {
        if (!placed.graphic->IsHitTarget()) continue;
        // Several graphics, such as a background and an icon, can lead to the same target; they
        // are merged into one entry below.
        Object* target = PointerRouter::PressTarget(&placed.graphic->Owner());
        const UiControl* control = target ? target->Get<UiControl>() : nullptr;
        if (!control || !control->IsInteractable()) continue;
        const Rect full = placed.transform.ToScreen(placed.box);
        const Rect area = full.Intersection(placed.clip);
        if (!HasArea(area)) continue;
        auto known = std::ranges::find(controls, target, &Pressable::object);
        if (known == controls.end()) {
            // Scale and canvas are those of the first graphic found; later ones only enlarge the
            // two rects.
            controls.push_back({target, area, full, placed.canvasScale, {placed.sortingOrder, placed.layer}});
        } else {
            known->area = Hull(known->area, area);
            known->full = Hull(known->full, full);
        }
    }
    // Drops controls that no tried point reaches, such as those under a window that covers them,
    // so they cause no faults.
    std::erase_if(controls, [](const Pressable& control) { return !PointOn(*control.object); });
    return controls;
}

/// Whether two areas share more than a hairline.
bool Share(const Rect& a, const Rect& b, float scale) {
    // Both sides must exceed one unit in pixels, so controls that merely touch along an edge do
    // not count.
    const Rect common = a.Intersection(b);
    return common.width > Tolerance * scale && common.height > Tolerance * scale;
}

}  // namespace

std::vector<VisibleText> Texts() {
    std::vector<VisibleText> texts;
    for (Shown& shown : ShownTexts()) texts.push_back(std::move(shown.visible));
    return texts;
}

bool ShowsText(std::string_view piece) {
    // The match heeds case, and an empty piece is found as soon as any text is shown.
    return std::ranges::any_of(Texts(), [&](const VisibleText& shown) { return Utf8::Contains(shown.text, piece); });
}

std::optional<Vec2> FindTap(const Component& control) {
    return PointOn(control.Owner());
}

std::optional<Vec2> FindTapByText(std::string_view text) {
    std::vector<VisibleText> labels = Texts();
    std::erase_if(labels, [&](const VisibleText& label) { return !Utf8::Contains(label.text, text); });
    // Puts the texts drawn last in front, as they are the likeliest to be reachable.
    std::ranges::reverse(labels);
    // Whole matches go ahead of partial ones and keep their order: for "Play", a label "Play" is
    // tried before "Play again" even if it was drawn earlier.
    std::ranges::stable_partition(labels, [&](const VisibleText& label) { return Utf8::Trim(label.text) == text; });
    for (const VisibleText& label : labels)
        if (const auto point = PointFor(label)) return point;
    return std::nullopt;
}

std::optional<Vec2> FindTapByName(std::string_view name) {
    // The leading slash makes whole names match: "Play" finds "Menu/Play" but not "Menu/AutoPlay".
    // The name may itself be the end of a path, such as "Menu/Play".
    const std::string ending = "/" + std::string(name);
    std::vector<const Object*> named;
    // Walks up from each graphic, so an object without a graphic of its own is found through its
    // children. The test on the bare name comes first and spares building most paths.
    for (const PlacedGraphic& placed : CanvasSystem::Get().Placed())
        for (const Object* object = &placed.graphic->Owner(); object; object = object->Parent())
            if (name.ends_with(object->name) && ("/" + object->Path()).ends_with(ending)) named.push_back(object);
    // Removes only neighbouring repeats. One that remains costs another attempt but does not
    // change the result.
    named.erase(std::unique(named.begin(), named.end()), named.end());
    for (auto object = named.rbegin(); object != named.rend(); ++object)
        if (const auto point = PointOn(**object)) return point;
    return std::nullopt;
}

std::string TextFault::Describe() const {
    // Indexed by `kind`, so the words must stay in the order of the enum.
    constexpr const char* Kinds[] = {"truncated",     "overflowing", "split word",
                                     "missing glyph", "off screen",  "overlapping"};
    return fmt::format("{}: {} \"{}\"", Kinds[kind], path, text);
}

std::string ControlFault::Describe() const {
    constexpr const char* Kinds[] = {"small", "overlapping", "out of reach"};
    if (kind == Small) return fmt::format("{}: {} ({:.0f} x {:.0f})", Kinds[kind], path, size.x, size.y);
    return other.empty() ? fmt::format("{}: {}", Kinds[kind], path)
                         : fmt::format("{}: {} and {}", Kinds[kind], path, other);
}

std::vector<ControlFault> ControlFaults() {
    const std::vector<Pressable> controls = PressableControls();
    const Rect safe = Screen::SafeArea();
    std::vector<ControlFault> faults;
    for (auto control = controls.begin(); control != controls.end(); ++control) {
        const std::string path = control->object->Path();
        // Converts pixels to units at rest: 132 pixels at 1.5 pixels a unit and a swelling of 1.1
        // make 80. The size before masks is used, so a control that is half scrolled out does not
        // count as small.
        const Vec2 size = control->full.Size() / (control->scale * Swelling(*control->object));
        // A scrollbar may be slim: what it scrolls moves under the finger as well. So may a slider, which is dragged
        // along its length and whose knob follows the finger.
        const bool slimByDesign =
            control->object->Get<UiScrollbar>() != nullptr || control->object->Get<UiSlider>() != nullptr;
        if (!slimByDesign && std::min(size.x, size.y) < SmallestTouchTarget - Tolerance)
            faults.push_back({ControlFault::Small, path, {}, size});
        // Starts from the masked area, so a part that is scrolled out of view does not count as
        // out of reach.
        const Rect inside = control->area.Intersection(safe);
        if (Length(control->area.Size() - inside.Size()) > Tolerance * control->scale)
            faults.push_back({ControlFault::OutOfReach, path});
        // A canvas that lies over another, as a page of help over the cab, covers what it overlaps on purpose.
        for (auto other = controls.begin(); other != control; ++other) {
            // The inner loop ends at the current control, so each pair is compared once and the
            // later control is named first.
            if (other->canvas != control->canvas) continue;
            // A control inside another shares its area by nature, as a button in a scrolling list
            // does.
            const bool nested = control->object->IsWithin(*other->object) || other->object->IsWithin(*control->object);
            if (!nested && Share(control->area, other->area, control->scale))
                faults.push_back({ControlFault::Overlapping, path, other->object->Path()});
        }
    }
    return faults;
}

std::vector<TextFault> Faults() {
    const std::vector<Shown> texts = ShownTexts();
    std::vector<TextFault> faults;
    for (auto shown = texts.begin(); shown != texts.end(); ++shown) {
        const UiText& text = *shown->visible.source;
        // Records one fault for each failed check, so a single text can appear several times with
        // different kinds.
        const auto check = [&](bool faulty, TextFault::Kind kind) {
            if (faulty) faults.push_back({kind, text.Owner().Path(), shown->visible.text});
        };
        check(text.Fitted().dropsLines, TextFault::Truncated);
        check(LeavesItsRect(*shown), TextFault::Overflowing);
        check(text.Fitted().block.splitsWord, TextFault::SplitWord);
        check(text.Shaped().MissingCharacter().has_value(), TextFault::MissingGlyph);
        check(LeavesTheScreen(*shown), TextFault::OffScreen);
        // Looks only at earlier texts, so a pair is reported once, under the upper text. A text
        // that lies over several others still gives a single fault.
        check(std::any_of(texts.begin(), shown, [&](const Shown& below) { return Overlap(below, *shown); }),
              TextFault::Overlapping);
    }
    return faults;
}

}  // namespace Engine::CanvasQuery
