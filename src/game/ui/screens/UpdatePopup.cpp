/*
 * Decides once a run whether to show the update notes, and turns their pages. UpdateUpdatePopup
 * waits for the depot screen and a free moment, records the version as seen and passes the notes
 * to ShowUpdate. That keeps them in shownNotes, from which FillUpdate writes one page at a time
 * into the same popup. ShowUpdate can also be called directly, and then leaves the recorded
 * version alone.
 */
#include "game/ui/screens/UpdatePopup.h"

#include "engine/scene/Resources.h"
#include "game/core/Analytics.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/core/UpdateNotes.h"
#include "game/economy/Tutorial.h"
#include "game/localisation/Loc.h"
#include "game/ui/kit/UiFade.h"
#include "game/ui/screens/OfflinePopup.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game {
namespace {

using namespace Widgets;

constexpr float TextMargin = 48;
constexpr float PhotoGap = 36;
constexpr float HeadingGap = 12;

SpritePtr LoadPhoto(const std::string& name) {
    if (name.empty()) return nullptr;
    // A resource of that name comes before an icon. FillUpdate takes null as a page without a
    // photo.
    const SpritePtr resource = Resources::Load<Sprite>(name);
    return resource ? resource : Sprite::Icon(name);
}

void ShrinkToFit(UiText& text, int smallest) {
    text.SetWrap(true).SetTruncate(true).SetBestFit(smallest, std::max(text.BestFitMax(), text.FontSize()));
}

}  // namespace

void UpdatePopup::Wire() {
    SetActive(view.updatePopup, false);
    UiFade::Attach(view.updatePopup);
    On(view.updateOk, [this] { OnUpdateOk(); });
    On(view.updateBack, [this] {
        if (updatePage > 0) FillUpdate(updatePage - 1);
    });
}

std::shared_ptr<UpdateNotes> UpdatePopup::Notes() const {
    return updateNotes ? updateNotes : UpdateNotes::Load();
}

bool UpdatePopup::HasUnseenNotes() const {
    const auto notes = Notes();
    // Any difference counts as unseen; the versions are not compared for which is newer.
    return notes && notes->HasContent() && RailwayGame::Instance->State().lastUpdateSeen != notes->version;
}

bool UpdatePopup::UpdatePending() const {
    // IsReady has to come before HasUnseenNotes, which reads the game's state through Instance.
    return IsShown() ||
           (Undecided() && RailwayGame::IsReady() && HasUnseenNotes() && !RailwayGame::Instance->IsNewGame());
}

void UpdatePopup::UpdateUpdatePopup() {
    if (!Undecided() || ui.Current() != RailwayUI::Screen::Depot) return;
    if (!HasUnseenNotes()) {
        updateChecked = true;
        return;
    }
    RailwayGame& game = *RailwayGame::Instance;
    // To somebody who has only just begun, nothing is news.
    const bool newcomer = game.IsNewGame() || Tutorial::Active();
    // Returns without setting updateChecked, so the next call tries again once the other popups
    // are gone. A newcomer need not wait, since nothing will be shown.
    if (!newcomer && (game.offlinePending || ui.Offline().IsShown() || RailwayUI::AnyPopupOpen())) return;

    const auto notes = Notes();
    updateChecked = true;
    // Recorded and saved before the popup opens, so quitting halfway does not bring it back.
    // Newcomers are marked too, or these notes would reach them later as news.
    game.State().lastUpdateSeen = notes->version;
    game.RequestSave();
    if (newcomer) return;
    Analytics::Event("update_notes", {{"version", notes->version}});
    ShowUpdate(notes);
}

void UpdatePopup::ShowUpdate(const std::shared_ptr<UpdateNotes>& notes) {
    if (!view.updatePopup || !notes || notes->pages.empty()) return;
    shownNotes = notes;
    FillUpdate(0);
    view.updatePopup->SetAsLastSibling();
    UiFade::Show(view.updatePopup);
}

// Needs shownNotes with at least one page, which ShowUpdate checks before its call; the clamp
// relies on it.
void UpdatePopup::FillUpdate(int pageIndex) {
    const int count = static_cast<int>(shownNotes->pages.size());
    updatePage = Clamp(pageIndex, 0, count - 1);
    const UpdateNotes::Page& page = shownNotes->pages[updatePage];

    SetText(view.updateTitle, shownNotes->LocalizedTitle());
    SetText(view.updateVersion, shownNotes->version.empty() ? "" : Loc::T("ui.update.version", shownNotes->version));
    SetText(view.updateHeading, page.LocalizedHeading());
    SetActive(view.updateHeading, !page.LocalizedHeading().empty());
    SetText(view.updateText, page.LocalizedText());
    SetText(view.updatePageText, count > 1 ? Format("{0} / {1}", updatePage + 1, count) : "");

    const SpritePtr photo = LoadPhoto(page.photo);
    if (view.updatePhoto) view.updatePhoto->SetSprite(photo);
    SetActive(view.updatePhotoFrame, photo != nullptr);
    if (view.updateTextArea) {
        const UiRect* frame = photo ? view.updatePhotoFrame.Get() : nullptr;
        // A frame at 40 that is 300 wide puts the text at 376, clear of the photo; without a photo
        // it starts at the margin of 48.
        const float left = frame ? frame->Position().x + frame->Width() + PhotoGap : TextMargin;
        view.updateTextArea->SetOffsetMin({left, view.updateTextArea->OffsetMin().y});
    }
    // Comes after the texts, the heading's visibility and the left edge are set, as it measures
    // the heading with all three.
    LayoutUpdateTexts();

    SetText(view.updateOkText, Loc::T(updatePage + 1 < count ? "ui.update.next" : "ui.update.ok"));
    SetActive(view.updateBack, updatePage > 0);
}

/// The heading takes one line or two, and the text what is left.
void UpdatePopup::LayoutUpdateTexts() const {
    if (!view.updateText) return;
    float top = 0;
    if (Widgets::IsShown(view.updateHeading)) {
        UiText& heading = *view.updateHeading;
        ShrinkToFit(heading, 20);
        // At font size 32 this is 86. A heading that prefers 36 then gets 48, the least height,
        // and the text starts at 60; a longer one stops at 86 and shrinks to fit.
        const float twoLines = static_cast<float>(heading.FontSize()) * 1.25f * 2 + 6;
        const float height = Clamp(heading.PreferredHeight(std::max(heading.Frame().Width(), 50.f)) + 4, 48, twoLines);
        heading.Frame().SetHeight(height);
        top = height + HeadingGap;
    }
    UiText& text = *view.updateText;
    text.Frame().SetOffsetMax({text.Frame().OffsetMax().x, -top});
    // Lets the text shrink to 16, or further if the text already allows a smaller size.
    ShrinkToFit(text, text.BestFitMin() > 0 ? std::min(text.BestFitMin(), 16) : 16);
}

void UpdatePopup::OnUpdateOk() {
    // With three pages, OK leads from the first to the second and the third, and only then closes
    // the popup.
    if (shownNotes && updatePage + 1 < std::ssize(shownNotes->pages)) return FillUpdate(updatePage + 1);
    UiFade::Hide(view.updatePopup);
    ui.Refresh();
}

}  // namespace Railway::Game
