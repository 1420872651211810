/*
 * Passes button clicks on to Loc and colours the buttons by its language. A click does not tint
 * anything itself: Loc::Changed calls Refresh, so changes made elsewhere show as well.
 */
#include "game/localisation/LanguageSwitcher.h"

#include "engine/canvas/UiControl.h"
#include "game/localisation/Loc.h"

namespace Railway {

void LanguageSwitcher::SetRussian() {
    Loc::SetLanguage("ru");
}

void LanguageSwitcher::SetEnglish() {
    Loc::SetLanguage("en");
}

void LanguageSwitcher::Toggle() {
    Loc::Toggle();
}

void LanguageSwitcher::OnEnable() {
    Loc::Changed.Add(this, &LanguageSwitcher::Refresh);
    if (ruButton) ruButton->Clicked.Add(this, &LanguageSwitcher::SetRussian);
    if (enButton) enButton->Clicked.Add(this, &LanguageSwitcher::SetEnglish);
    // Changes made while this was disabled were not heard, so the colours are brought up to date
    // here.
    Refresh();
}

void LanguageSwitcher::OnDisable() {
    Loc::Changed.RemoveAll(this);
    if (ruButton) ruButton->Clicked.RemoveAll(this);
    if (enButton) enButton->Clicked.RemoveAll(this);
}

void LanguageSwitcher::Refresh() {
    Tint(ruButton, Loc::IsRussian());
    Tint(enButton, !Loc::IsRussian());
}

void LanguageSwitcher::Tint(const Ref<UiButton>& button, bool selected) const {
    if (button && button->targetGraphic) button->targetGraphic->SetColor(selected ? selectedColor : normalColor);
}

}  // namespace Railway
