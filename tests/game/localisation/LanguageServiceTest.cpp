/*
 * Checks that the language comes from the save or else from the device, and that later changes are
 * written back until the service is disposed of.
 */
#include "game/localisation/LanguageService.h"

#include "engine/system/Device.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/core/SaveSystem.h"
#include "game/localisation/Loc.h"

#include <gtest/gtest.h>

namespace Railway::Game {
namespace {

class LanguageServiceTest : public testing::Test {
protected:
    LanguageServiceTest() { Engine::Device::Facts.language = "ru"; }
    ~LanguageServiceTest() override { Engine::Device::Facts = {}; }

    // The service works on this state and save, so both are declared before it and outlive it.
    GameState state;
    SaveSystem save{std::make_unique<PlayerPrefsSaveBackend>(), 6};
    LanguageService service{state, save};
};

TEST_F(LanguageServiceTest, ANewGameTakesAndStoresTheDevicesLanguage) {
    Loc::SetLanguage("en");
    service.Init();
    EXPECT_TRUE(Loc::IsRussian());
    EXPECT_EQ(state.settings.language, "ru");
    EXPECT_TRUE(save.Dirty());
}

TEST_F(LanguageServiceTest, TheSavedChoiceWinsAndChangesAreStoredUntilDisposed) {
    state.settings.language = "en";
    service.Init();
    EXPECT_FALSE(Loc::IsRussian());
    EXPECT_FALSE(save.Dirty());

    Loc::Toggle();
    EXPECT_EQ(state.settings.language, "ru");
    EXPECT_TRUE(save.Dirty());

    service.Dispose();
    // This switches to English, but the stored language stays Russian because the service no
    // longer listens.
    Loc::Toggle();
    EXPECT_EQ(state.settings.language, "ru");
}

}  // namespace
}  // namespace Railway::Game
