/*
 * Carries the language from the saved settings to Loc and back.
 */
#include "game/localisation/LanguageService.h"

#include "game/core/GameState.h"
#include "game/core/SaveSystem.h"
#include "game/localisation/Loc.h"

namespace Railway::Game {

LanguageService::~LanguageService() {
    Dispose();
}

void LanguageService::Init() {
    Loc::SetLanguage(state.settings.language);
    // SetLanguage may have turned the saved code into another or an empty one into the device's,
    // and the listener is added only afterwards.
    Store();
    Loc::Changed.Add(this, &LanguageService::Store);
}

void LanguageService::Dispose() {
    Loc::Changed.RemoveAll(this);
}

void LanguageService::Store() {
    if (state.settings.language == Loc::Language()) return;
    state.settings.language = Loc::Language();
    save.RequestSave();
}

}  // namespace Railway::Game
