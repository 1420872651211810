/*
 * Checks that labels and the language buttons follow the current language through their lives on
 * scene objects. Loc announces a switch, active labels rewrite their UiText, and inactive ones
 * catch up when they are shown again. The language is shared by the whole process, so the fixture
 * sets it to English before each test.
 */
#include "engine/canvas/UiControl.h"
#include "engine/canvas/UiImage.h"
#include "engine/canvas/UiText.h"
#include "engine/scene/Scene.h"
#include "game/localisation/LanguageSwitcher.h"
#include "game/localisation/Loc.h"
#include "game/localisation/LocalizedText.h"

#include <gtest/gtest.h>

namespace Railway {
namespace {

class LocalizedWidgets : public testing::Test {
protected:
    LocalizedWidgets() { Loc::SetLanguage("en"); }

    // No targetGraphic is assigned here, yet the switcher test reads the tint through it; the
    // image is added before the button.
    static UiButton& MakeButton() {
        Object& object = Object::Create("Button");
        object.Add<UiImage>();
        return object.Add<UiButton>();
    }

    Scene scene;
};

TEST_F(LocalizedWidgets, ATextFollowsTheLanguageWhileActiveAndCatchesUpAfterwards) {
    Object& object = Object::Create("Label");
    const UiText& label = object.Add<UiText>();
    object.Add<LocalizedText>("btn.doors").upperCase = true;

    Loc::Toggle();
    EXPECT_EQ(label.Text(), "ДВЕРИ");
    object.SetActive(false);
    // The language is English again, but the hidden label keeps its Russian text until it is
    // activated.
    Loc::Toggle();
    EXPECT_EQ(label.Text(), "ДВЕРИ");
    object.SetActive(true);
    EXPECT_EQ(label.Text(), "DOORS");
}

TEST_F(LocalizedWidgets, AKeyGivenBeforeTheFirstShowingIsWrittenThenAndAMissingOneIsShownAsItIs) {
    Object& object = Object::Create("Label");
    object.SetActive(false);
    const UiText& label = object.Add<UiText>();
    LocalizedText& text = object.Add<LocalizedText>();
    text.upperCase = true;
    text.SetKey("btn.brake");
    // Nothing is written before the first activation, so upperCase and the key can be set in
    // either order.
    EXPECT_EQ(label.Text(), "");
    object.SetActive(true);
    EXPECT_EQ(label.Text(), "BRAKE");

    // On an active object the new key is written at once, and the key shown for want of a text is
    // put in capitals too.
    text.SetKey("btn.no_such_button");
    EXPECT_EQ(label.Text(), "BTN.NO_SUCH_BUTTON");
}

TEST_F(LocalizedWidgets, ACloneIsRelabelledWithoutTouchingItsOriginal) {
    Object& original = Object::Create("Label");
    original.Add<UiText>();
    // Only a Russian text is given, so it is shown although the language is English.
    original.AddWith<LocalizedText>([](LocalizedText& text) { text.ru = "Только по-русски"; });

    Object& copy = original.Clone();
    // The key replaces the Russian text that the copy took over from its original.
    copy.Get<LocalizedText>()->SetKey("btn.horn");
    EXPECT_EQ(copy.Get<UiText>()->Text(), "Horn");
    EXPECT_EQ(original.Get<UiText>()->Text(), "Только по-русски");
}

TEST_F(LocalizedWidgets, TheSwitcherTintsTheCurrentLanguageAndLetsGoOfItsButtons) {
    UiButton& russian = MakeButton();
    UiButton& english = MakeButton();
    auto& switcher = Object::Create("Switcher").AddWith<LanguageSwitcher>([&](LanguageSwitcher& added) {
        added.ruButton = &russian;
        added.enButton = &english;
    });
    EXPECT_EQ(english.targetGraphic->GetColor(), switcher.selectedColor);

    russian.Click();
    EXPECT_TRUE(Loc::IsRussian());
    EXPECT_EQ(russian.targetGraphic->GetColor(), switcher.selectedColor);
    EXPECT_EQ(english.targetGraphic->GetColor(), switcher.normalColor);

    // Disabling must remove both click listeners, since the buttons are separate objects that stay
    // in the scene.
    switcher.SetEnabled(false);
    EXPECT_TRUE(russian.Clicked.IsEmpty() && english.Clicked.IsEmpty());
}

}  // namespace
}  // namespace Railway
