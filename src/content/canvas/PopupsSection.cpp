/*
 * Builds four popups, each an inactive modal root with a centred panel and a medal on the panel's
 * top edge. The builders put texts, buttons and frames into the view of the popup, where other
 * code finds them. Captions with a key follow the language, while labels made with an empty text
 * are left for code to write. Three panels have a fixed size; the one for a new level is sized by
 * a layout.
 */
#include "content/canvas/CanvasSections.h"
#include "game/ui/screens/LevelPopup.h"
#include "game/ui/screens/OfflinePopup.h"
#include "game/ui/screens/Sunburst.h"
#include "game/ui/screens/TripResult.h"
#include "game/ui/screens/UpdatePopup.h"

namespace Railway::Content {
namespace {

using namespace Game;
using namespace Style;
using Widgets::LabelOf;

constexpr float MedalSize = 150;
constexpr float ButtonHeight = 92;
constexpr float Padding = 40;

/// The light behind a medal, which never stands still.
class Turning final : public Component {
public:
    static constexpr bool Cloneable = true;

private:
    // The angle is taken from the clock and not added up frame by frame, so the speed does not
    // depend on the frame rate and a copied medal needs no state of its own.
    void OnUpdate() override { Owner().Get<UiRect>()->SetRotation(-10 * Time::RealNow()); }
};

// The medal rises by half its size, 75, above the panel. Lowering the panel by a quarter, 37.5,
// centres the two together: the pair reaches half the panel's height plus 37.5 both above and
// below the middle.
UiImage& AddPanel(Object& root, Vec2 size) {
    return Ui::Box(root, "Window", At::Center({0, -MedalSize / 4}, size), Solid);
}

/// A gold-rimmed disc astride the top edge of the panel.
UiRect& AddMedal(UiParent panel, const SpritePtr& sunburst) {
    UiRect& medal = Ui::Node(panel, "Medal", At::Point({0.5f, 1}, Vec2(0.5f), {}, Vec2(MedalSize)));
    // The level panel arranges its children in a column. Without this the medal would be given a
    // place in that column instead of staying on the edge.
    Ui::Element(medal).SetIgnored();
    // The negative inset lets the rays reach 110 beyond the medal on every side, so they are 370
    // across behind a disc of 150.
    Ui::Picture(medal, "Rays", At::Fill(-110), sunburst, Gold.WithAlpha(0.5f)).Owner().Add<Turning>();
    Ui::Box(
        medal, "Disc", At::Fill(),
        {.color = Color::Hex(0x2C4574), .radius = BoxStyle::Round, .shade = 0.6f, .border = {6, Gold}, .shadow = {14}});
    return medal;
}

void BuildOffline(UiParent parent, OfflinePopupView& view, const SpritePtr& sunburst) {
    view.offlinePopup = Modal(parent, "OfflinePopup");
    UiImage& panel = AddPanel(*view.offlinePopup, {920, 570});
    Icon(AddMedal(panel, sunburst), "Emblem", At::Fill(28), "clock");
    view.offlineTitle =
        Ui::Label(panel, "Title", At::TopBand(66, {Padding, 92}), "", Heading(46, Anchor::MiddleCenter, Gold));
    view.offlineText = Ui::Label(panel, "Text", At::Fill({Padding, 150, Padding, 166}), "",
                                 Body(32, Anchor::MiddleCenter, Color::White));
    // Two buttons of 400 and a padding of 40 at either end leave 40 between them in the panel of
    // 920.
    const Vec2 size(400, ButtonHeight);
    view.offlineTake =
        Button(panel, "Take", At::BottomLeft(Vec2(Padding), size), {.key = "ui.offline.take", .size = 32});
    // It has no key, so its caption is not tied to the language here and has to be written by
    // code.
    view.offlineDouble =
        Button(panel, "Double", At::BottomRight({-Padding, Padding}, size), {.color = Violet, .size = 32});
}

void BuildTripResult(UiParent parent, TripResultView& view, const SpritePtr& sunburst) {
    view.tripPopup = Modal(parent, "TripPopup");
    UiImage& panel = AddPanel(*view.tripPopup, {900, 690});
    Icon(AddMedal(panel, sunburst), "Emblem", At::Fill(26), "loco");
    Caption(panel, "Title", At::TopBand(66, {Padding, 92}), "ui.trip.title", Heading(46));
    view.tripCoinsText =
        Ui::Label(panel, "Coins", At::TopBand(104, {Padding, 160}), "", Heading(76, Anchor::MiddleCenter, Gold));
    // The insets run left, bottom, right, top. The bottom 156 is the button row, 40 + 92, and a
    // gap of 24; the top 276 is 12 below the coins, which end at 160 + 104.
    UiImage& well = Ui::Box(panel, "Well", At::Fill({Padding, 156, Padding, 276}), Well);
    view.tripStatsText = Ui::Label(well, "Stats", At::Fill(Gap), "", Body(30, Anchor::MiddleCenter, Color::White));
    view.tripStatsText->SetLineSpacing(1.2f);

    auto& buttons = ButtonRow(panel, At::BottomBand(ButtonHeight, Padding), 20);
    view.tripOkButton = RowButton(buttons, "Ok", {.color = Green, .key = "ui.trip.ok", .size = 32});
    view.tripDoubleButton = RowButton(buttons, "Double", {.color = Violet, .size = 30});
    // The label is kept beside its button because the button was made without a key and its text
    // is set later.
    view.tripDoubleText = LabelOf(view.tripDoubleButton);
}

/// It is as large as its contents, since a level may bring five cards or none.
void BuildLevelUp(UiParent parent, LevelPopupView& view, const SpritePtr& sunburst) {
    // The panel starts with an empty size, and the fitter takes it from the column. Its children
    // therefore need sizes of their own, which is why the title, the unlocks line and the button
    // are fixed. The padding of 88 at the top clears the lower half of the medal, 75.
    view.levelPopup = Modal(parent, "LevelPopup");
    Object& panel = AddPanel(*view.levelPopup, {}).Owner();
    panel.Add<VerticalLayout>(
        LinearSettings{.spacing = 14, .padding = {Padding, Padding, Padding, 88}, .align = Anchor::UpperCenter});
    panel.Add<SizeFitter>(SizeFitter::Both);

    view.levelNumberText =
        Ui::Label(AddMedal(panel, sunburst), "Number", At::Fill(14), "", Heading(80, Anchor::MiddleCenter, Gold));
    Ui::Element(Caption(panel, "Title", {}, "ui.level.title", Heading(50))).FixSize({780, 64});
    view.levelUnlocksText = Ui::Label(panel, "Unlocks", {}, "", Body(28));
    Ui::Element(view.levelUnlocksText).FixSize({780, 44});
    view.levelUnlocksRow =
        Ui::Row(panel, "Cards", {}, {.spacing = 16, .padding = {0, 14, 0, 0}, .align = Anchor::MiddleCenter}).Frame();
    view.levelOkButton = Button(panel, "Ok", {}, {.color = Green, .key = "ui.level.ok", .size = 34});
    Ui::Element(view.levelOkButton).FixSize({400, ButtonHeight});
}

void BuildUpdateNotes(UiParent parent, UpdatePopupView& view, const SpritePtr& sunburst) {
    // The photo frame and the text area share these insets, so their edges line up between the
    // titles and the buttons. The text area is made at full width, over the frame as well; the
    // view holds both, so that code can arrange them for a page with or without a photo.
    constexpr float Side = 48, Top = 214, Bottom = 156;
    view.updatePopup = Modal(parent, "UpdatePopup");
    UiImage& panel = AddPanel(*view.updatePopup, {1160, 680});
    Icon(AddMedal(panel, sunburst), "Emblem", At::Fill(28), "xp");
    view.updateTitle = Ui::Label(panel, "Title", At::TopBand(66, {Side, 88}), "", Heading(48));
    view.updateVersion = Ui::Label(panel, "Version", At::TopBand(36, {Side, 154}), "", Body(25));

    UiImage& frame = Ui::Box(panel, "PhotoFrame", At::LeftBand(420, {Side, Bottom, 0, Top}), Well);
    view.updatePhotoFrame = frame.Frame();
    view.updatePhoto = Ui::Picture(frame, "Photo", At::Fill(Gap), nullptr);
    view.updateTextArea = Ui::Node(panel, "TextArea", At::Fill({Side, Bottom, Side, Top}));
    view.updateHeading =
        Ui::Label(view.updateTextArea, "Heading", At::TopBand(48), "", Heading(36, Anchor::UpperLeft, Gold));
    view.updateText = Ui::Label(view.updateTextArea, "Text", At::Fill(), "", Body(30, Anchor::UpperLeft, Color::White));

    // Three of 340 fill the 1064 between the side margins but for two gaps of 22. A wider button
    // would need a wider panel.
    const Vec2 size(340, ButtonHeight);
    view.updateBack = Button(panel, "Back", At::BottomLeft({Side, Padding}, size),
                             {.color = Slate, .key = "ui.update.back", .size = 32});
    view.updatePageText = Ui::Label(panel, "Page", At::Bottom({0, Padding}, size), "", Body(28));
    view.updateOk = Button(panel, "Ok", At::BottomRight({-Side, Padding}, size), {.color = Green, .size = 32});
    view.updateOkText = LabelOf(view.updateOk);
}

}  // namespace

void BuildPopups(UiParent parent, RailwayUI& ui) {
    // One sprite is made and shared by the four medals.
    const SpritePtr sunburst = MakeSunburst();
    BuildLevelUp(parent, ui.Levels().view, sunburst);
    BuildUpdateNotes(parent, ui.UpdateNews().view, sunburst);
    BuildTripResult(parent, ui.Trip().view, sunburst);
    BuildOffline(parent, ui.Offline().view, sunburst);
}

}  // namespace Railway::Content
