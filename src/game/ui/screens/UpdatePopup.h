#pragma once

#include "game/ui/kit/ScreenPart.h"
#include "game/ui/kit/Widgets.h"

namespace Railway::Game {

struct UpdateNotes;

struct UpdatePopupView {
    Ref<Object> updatePopup;
    Ref<UiText> updateTitle, updateVersion, updateHeading, updateText, updatePageText, updateOkText;
    Ref<UiImage> updatePhoto;
    Ref<UiRect> updatePhotoFrame;
    Ref<UiRect> updateTextArea;  ///< holds the heading and the text
    Ref<UiButton> updateOk, updateBack;
};

/// The pages about a new version, shown once to a returning player.
class UpdatePopup final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    UpdatePopupView view;
    std::shared_ptr<UpdateNotes> updateNotes;  ///< none for the game's own

    void Wire();
    bool IsShown() const { return Widgets::IsShown(view.updatePopup); }
    /// This run has yet to decide whether to show the notes.
    bool Undecided() const { return view.updatePopup && !updateChecked; }
    /// The notes are on show, or are going to be.
    bool UpdatePending() const;
    std::shared_ptr<UpdateNotes> Notes() const;

    void UpdateUpdatePopup();
    void ShowUpdate(const std::shared_ptr<UpdateNotes>& notes);

private:
    bool HasUnseenNotes() const;
    void FillUpdate(int page);
    void LayoutUpdateTexts() const;
    void OnUpdateOk();

    std::shared_ptr<UpdateNotes> shownNotes;
    int updatePage = 0;
    bool updateChecked = false;
};

}  // namespace Railway::Game
