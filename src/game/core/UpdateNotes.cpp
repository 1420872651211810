/*
 * Loads the notes as a resource and picks each title, heading and text from its two language
 * variants at the time of the call, storing no choice.
 */
#include "game/core/UpdateNotes.h"

#include "engine/scene/Resources.h"
#include "game/localisation/Loc.h"

namespace Railway::Game {

std::string UpdateNotes::Page::LocalizedHeading() const {
    return Loc::Pick(heading, headingEn);
}

std::string UpdateNotes::Page::LocalizedText() const {
    return Loc::Pick(text, textEn);
}

std::shared_ptr<UpdateNotes> UpdateNotes::Load() {
    return Engine::Resources::Load<UpdateNotes>(ResourceName);
}

std::string UpdateNotes::LocalizedTitle() const {
    return Loc::Pick(title, titleEn);
}

}  // namespace Railway::Game
