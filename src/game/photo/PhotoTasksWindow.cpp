/*
 * Shows the photo tasks in a scrolling panel that is built once and then hidden and shown again.
 * Open fills it and subscribes to `PhotoTasks::Changed`, so a shot judged while it is open redraws
 * the list, and Close unsubscribes. Each fill throws the rows away and makes them anew from the
 * tasks, so the rows hold no state to keep in step. The canvas, the list and the title are shared
 * through file-level references, which must be set by Build before Fill runs.
 */
#include "game/photo/PhotoTasksWindow.h"

#include "engine/base/Format.h"
#include "game/core/RailwayGame.h"
#include "game/economy/FactoryService.h"
#include "game/localisation/Loc.h"
#include "game/photo/PhotoButton.h"
#include "game/photo/PhotoTasks.h"
#include "game/track/CargoStation.h"
#include "game/traffic/RouteGuide.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/kit/SafeAreaFitter.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/RailwayUI.h"

#include <algorithm>

namespace Railway::Game {
namespace {

using Widgets::Sized;
using Widgets::Tinted;
using Group = PhotoTasks::Group;

constexpr float RouteSeconds = 5;
constexpr const char* PageKey = "photo_tasks";
constexpr Vec2 PanelSize{1300, 940}, CloseSize{170, 66}, RouteSize{170, 56};
// The label gives up 196 units: the inset of 12, the button's width of 170 and a gap of 14.
// Widening the button means raising `RouteRoom` as well.
constexpr float RouteInset = 12, RouteRoom = 196;  ///< of the button, and of the label that makes way for it
constexpr Color DimColor{0, 0, 0, 0.55f}, PanelColor{0.08f, 0.1f, 0.15f, 0.97f}, TitleColor{1, 0.84f, 0.4f};
constexpr Color CloseColor{0.45f, 0.18f, 0.16f, 1}, RouteColor{0.2f, 0.42f, 0.7f, 1};
constexpr Color SectionColor{0.16f, 0.22f, 0.32f, 1}, ViewportColor{1, 1, 1, 0.02f};
constexpr float DoneRowAlpha = 0.03f, OpenRowAlpha = 0.06f;
constexpr std::string_view DoneTint = "7fd17f", RewardTint = "ffd75e", HintTint = "aab6c4";

// `album` points to a member of PhotoTasks rather than holding a reward, so the title shows the
// amount that the running instance would pay. Null marks a group without an album.
struct Section {
    Group group;
    const char* titleKey;
    bool hintPerRow;  ///< otherwise its tasks share one hint, which ends the section
    Reward PhotoTasks::*album = nullptr;
};
// Sections appear in this order. A group with `hintPerRow` false must give all its tasks the same
// hint, because only that of its first task is shown.
constexpr Section Sections[] = {
    {Group::Landmarks, "photo.group.landmarks", true},
    {Group::Stations, "photo.group.stations", false, &PhotoTasks::stationAlbumReward},
    {Group::Factories, "photo.group.factories", false, &PhotoTasks::factoryAlbumReward},
    {Group::Locomotives, "photo.group.locos", false},
    {Group::TimeOfDay, "photo.group.time", true},
    {Group::Meetings, "photo.group.meetings", true},
    {Group::Events, "photo.group.events", false},
};

Ref<Object> root;
Ref<UiRect> content;
Ref<UiText> header;

const StartupHook resetHook(StartupHook::Reset, PhotoTasksWindow::ResetStatics);

void BuildHeader(UiParent panel) {
    // The title stays empty here, since its counts change and Fill sets them.
    header = Ui::Label(panel, "Title", At::TopBand(70, {110, 0, 110, 12}), "",
                       {.size = 40, .color = TitleColor, .align = Anchor::MiddleLeft, .bold = true});
    UiButton& close = PhotoButton(panel, "Close", At::TopRight({-16, -14}, CloseSize),
                                  {CloseColor, "photo.close", 28, false, false}, PhotoTasksWindow::Close);
    GameHints::AddHelp(header, close, PageKey);
}

void Build() {
    Canvas& canvas =
        Canvas::Create("Photo tasks window", PhotoTasksWindow::SortingOrder, {.mode = CanvasScaling::Expand});
    root = canvas.Owner();
    UiImage& panel = Ui::Box(canvas, "Panel", At::Center({}, PanelSize), {.color = PanelColor});
    BuildHeader(panel);
    UiScrollView& view = Ui::ScrollColumn(panel, "Viewport", At::Fill({20, 10, 20, 100}),
                                          {.spacing = 6, .padding = {16, 20, 16, 10}, .expandWidth = true});
    view.Owner().Get<UiImage>()->SetColor(ViewportColor);
    view.wheelSensitivity = 40;
    content = view.content;

    // The backdrop closes the window on a click beside the panel. It is created last, which would
    // put it over the list, so it is moved to the first place among the siblings to lie behind the
    // panel.
    UiButton& dim = Ui::Button(canvas, "Dim", At::Fill(), {.color = DimColor});
    dim.colors = StateColors::None();
    dim.Owner().SetAsFirstSibling();
    Widgets::On(dim, PhotoTasksWindow::Close);
    SafeAreaFitter::Attach(canvas.Frame());
}

/// Returns the row's label.
UiText& AddRow(const std::string& text, int size, float height, Color background) {
    UiImage& row = Ui::Box(content, "Row", {}, {.color = background, .hitTarget = false});
    Ui::Element(row).FixHeight(height);
    return Ui::Label(row, "Text", At::Fill({16, 2}), text, {.size = size, .align = Anchor::MiddleLeft});
}

void GuideTo(const std::string& site) {
    RouteGuide::Select(site);
    // Before the game is ready the site's id stands in for its name.
    const std::string name = RailwayGame::IsReady() ? RailwayGame::Instance->Factories().SiteName(site) : site;
    const std::string message = Loc::T("photo.route_set", name);
    // The message goes to whichever interface the window was opened from: photo mode if it is
    // active, otherwise the main one if it exists.
    if (PhotoMode::Active())
        PhotoMode::Instance->Toast(message, RouteSeconds);
    else if (RailwayUI::Instance)
        RailwayUI::Instance->Toast(message);
    PhotoTasksWindow::Close();
}

// A route makes sense only to a site with a cargo station in the present world, so the id alone is
// not enough. An empty site and null stations are ruled out first.
bool IsOnTheMap(const std::string& site) {
    return !site.empty() &&
           std::ranges::any_of(CargoStation::All(), [&](const auto& zone) { return zone && zone->factoryId == site; });
}

void AddRouteButton(UiText& label, const std::string& site) {
    PhotoButton(label.Owner().Parent(), "Route", At::Right({-RouteInset, 0}, RouteSize),
                {RouteColor, "photo.route", 22, false, false}, [site] { GuideTo(site); });
    // The label fills the row, so its right edge is pulled in to keep long text from running under
    // the button. Its top offset is kept.
    label.Frame().SetOffsetMax({-RouteRoom, label.Frame().OffsetMax().y});
}

std::string HintOf(const PhotoTasks::Task& task) {
    return Sized(20, Tinted(HintTint, task.hint()));
}

void AddTask(const PhotoTasks::Task& task, bool hintPerRow) {
    const bool done = PhotoTasks::IsDone(task.key);
    // A finished task no longer needs its hint, so its row is a single line of 50 units instead of
    // two lines in 84.
    const bool hinted = hintPerRow && !done;
    std::string text = done ? Tinted(DoneTint, "●") + "  " + Tinted("b8f0b8", task.name())
                            : Tinted("7a8696", "○") + "  " + task.name();
    text += "   " + Sized(21, Tinted(RewardTint, task.reward.Describe()));
    if (hinted) text += "\n" + HintOf(task);
    UiText& label = AddRow(text, 26, hinted ? 84 : 50, Color::White.WithAlpha(done ? DoneRowAlpha : OpenRowAlpha));
    // The button goes in after the row exists, because it becomes a sibling of the label and
    // narrows it.
    if (!done && IsOnTheMap(task.site)) AddRouteButton(label, task.site);
}

std::string AlbumNote(Group group, const Reward& reward) {
    // Claimed means paid, as recorded in the save, which is not the same as all tasks of the group
    // being done.
    if (PhotoTasks::AlbumClaimed(group)) return Tinted(DoneTint, Loc::T("photo.album_got"));
    return Sized(22, Tinted(RewardTint, Loc::T("photo.album_reward", reward.Describe())));
}

void AddSection(PhotoTasks& tasks, const Section& section) {
    const auto [done, total] = tasks.CountDone(section.group);
    // Besides hiding an empty group, this guarantees that the search for a shared hint below finds
    // a task, so its result may be dereferenced.
    if (total == 0) return;
    std::string title =
        Format("<b>{0}</b>  {1}", Loc::T(section.titleKey), Tinted("9fb3c8", Format("{0}/{1}", done, total)));
    if (section.album) title += "   " + AlbumNote(section.group, tasks.*section.album);
    AddRow(title, 30, 64, SectionColor);

    for (const PhotoTasks::Task& task : tasks.Tasks())
        if (task.group == section.group) AddTask(task, section.hintPerRow);
    if (!section.hintPerRow)
        AddRow(HintOf(*std::ranges::find(tasks.Tasks(), section.group, &PhotoTasks::Task::group)), 20, 40,
               Color::Clear);
}

void Fill() {
    // The children are copied first, because destroying a row changes the list being walked. They
    // go at once, so old and new rows do not share the column.
    for (Object* row : std::vector(content->Owner().Children())) row->DestroyNow();
    if (!PhotoTasks::Instance) return;
    const auto [done, total] = PhotoTasks::Instance->CountDone();
    header->SetText(Loc::T("photo.tasks_title", done, total));
    for (const Section& section : Sections) AddSection(*PhotoTasks::Instance, section);
}

}  // namespace

void PhotoTasksWindow::Open() {
    if (!RailwayGame::IsReady() || !PhotoTasks::Instance) return;
    // The reference is empty on first use and after ResetStatics, and in both cases a new canvas
    // is built.
    if (!root) Build();
    root->SetActive(true);
    Fill();
    // Opening a window that is already open would subscribe twice and fill the list twice per
    // shot, so any earlier subscription is dropped first.
    PhotoTasks::Changed.Remove(&Refresh);
    PhotoTasks::Changed.Add(&Refresh);
}

void PhotoTasksWindow::Close() {
    // The canvas is only hidden, and its rows may grow stale until the next Open fills them again.
    Widgets::SetActive(root, false);
    PhotoTasks::Changed.Remove(&Refresh);
}

bool PhotoTasksWindow::IsOpen() {
    return Widgets::IsShown(root);
}

void PhotoTasksWindow::Refresh() {
    if (IsOpen()) Fill();
}

void PhotoTasksWindow::ResetStatics() {
    root = nullptr;
    content = nullptr;
    header = nullptr;
}

}  // namespace Railway::Game
