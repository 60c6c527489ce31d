// What each UA setter and cheat does when a developer tool calls it: stored values, labels, colours, the tap
// markers, the forced customer and the cheats outside a level.
#include <gtest/gtest.h>

#include <string>

#include "devtools/ua/SurfacePictureTypeUA.h"
#include "devtools/ua/UaService.h"
#include "devtools/ua/UaTapPositionsPresenter.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "game/levels/LevelService.h"
#include "game/progress/PlayerDataService.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

// The setters are called directly on ua, as the menu would call them, and their effects are read
// back through the queries, PlayerPrefs, the game state and the player data. The count in raised
// is part of the contract: some setters raise on every call, a surface parameter behind a closed
// switch stays silent, and the win, money, star and unlock cheats do not raise at all. Tests that
// need the level or player data register those services themselves before calling the cheat.
class UaSetters : public ::testing::Test {
protected:
    UaSetters() {
        ua.OnSettingsUpdated.Subscribe([this](UaService&) { ++raised; });
    }
    ~UaSetters() override { GameManager::ResetForTests(); }

    GameplayTests::ContentWorld content;
    UaService ua;
    int raised = 0;
};

// The choosers take a position in a list of names. Looking the position up by name keeps the tests
// independent of the list's order; a missing name gives -1.
int IndexOf(std::span<const std::string_view> names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

TEST_F(UaSetters, AFreshInstallShowsTheInterfaceAndOverridesNoColour) {
    EXPECT_TRUE(ua.IsGuiEnabled());
    EXPECT_TRUE(ua.IsShowCharacterOnBackground());
    EXPECT_TRUE(ua.IsShowCafeObjects());
    EXPECT_FALSE(ua.IsShowFinishPopup());
    using Query = bool (UaService::*)(Engine::Color&) const;
    for (Query query : {&UaService::TryGetCafeColor, &UaService::TryGetWallsColor, &UaService::TryGetBackgroundStreet,
                        &UaService::TryGetFloorColor, &UaService::TryGetCeilingColor,
                        &UaService::TryGetCharacterBabyColor, &UaService::TryGetUaGraphicColor}) {
        // Starts white, so the all-zero colour expected below must have been written by the query.
        Engine::Color color(1, 1, 1, 1);
        EXPECT_FALSE((ua.*query)(color));
        EXPECT_EQ(color, Engine::Color(0, 0, 0, 0));
    }
}

TEST_F(UaSetters, TheInterfaceSwitchIsStoredAsOneOrZero) {
    ua.SetGuiEnabled(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(UaService::IsGuiEnabledKey, -1), 0);
    EXPECT_FALSE(UaService().IsGuiEnabled());  // read from the store, so every instance agrees
    ua.SetGuiEnabled(true);
    EXPECT_TRUE(ua.IsGuiEnabled());
    EXPECT_EQ(raised, 2);
}

TEST_F(UaSetters, ASurfaceParameterBehindAClosedSwitchRaisesOnlyWhenSwitchedOn) {
    ua.SetSurfaceParameter(UaService::SurfaceParameter::BrushScale, 2.5f);
    EXPECT_EQ(raised, 0);
    ua.SetSurfaceParameterEnabled(UaService::SurfaceParameter::BrushScale, true);
    EXPECT_EQ(raised, 1);
    float value = 0.0f;
    EXPECT_TRUE(ua.TryGetBrushScale(value));
    EXPECT_FLOAT_EQ(value, 2.5f);
}

// The rows share one service and depend on their order. A label that names no theme closes the
// override but keeps the theme before it: after "Seven", the label "Не задано" ("not set") answers
// false and still gives Seven. "Eighth" does the same after "First".
TEST_F(UaSetters, ThemeLabelsSwitchTheOverride) {
    struct Case {
        const char* label;
        bool enabled;
        ThemeType theme;
    };
    const Case cases[] = {{"Seven", true, ThemeType::Seven},
                          {"Не задано", false, ThemeType::Seven},
                          {"First", true, ThemeType::First},
                          {"Eighth", false, ThemeType::First}};
    for (const auto& c : cases) {
        ua.SetCustomThemeLabel(c.label);
        ThemeType theme = ThemeType::None;
        EXPECT_EQ(ua.TryGetTheme(theme), c.enabled) << c.label;
        EXPECT_EQ(theme, c.theme) << c.label;
    }
    // Labels that close the override raise as well, so four calls give 4.
    EXPECT_EQ(raised, 4);
    ASSERT_EQ(UaService::ThemesLabels().size(), 8u);
    EXPECT_EQ(UaService::ThemesLabels()[0], "Не задано");
}

TEST_F(UaSetters, SurfaceLabelsStandForTheirPosition) {
    ua.SetCustomSurfaceLabel("Pancake");
    CoffeeSurfaceType surface = CoffeeSurfaceType::None;
    EXPECT_TRUE(ua.TryGetSurface(surface));
    EXPECT_EQ(surface, CoffeeSurfaceType::Pancake);
    // This label closes the override that "Pancake" opened.
    ua.SetCustomSurfaceLabel("Plaid");
    EXPECT_FALSE(ua.TryGetSurface(surface));
}

TEST_F(UaSetters, AColourIsStoredOpaqueAndOnlyItsSwitchAppliesIt) {
    // The alpha of 0.3 is replaced by 1 when the colour is stored.
    ua.SetColorOverride(UaService::ColorOverride::Wall, Engine::Color(0.2f, 0.4f, 0.6f, 0.3f));
    Engine::Color color;
    EXPECT_FALSE(ua.TryGetWallsColor(color));
    EXPECT_EQ(color, Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    ua.SetColorOverrideEnabled(UaService::ColorOverride::Wall, true);
    EXPECT_TRUE(ua.TryGetWallsColor(color));
    EXPECT_FALSE(ua.TryGetFloorColor(color));
    // One raise for the colour and one for the switch: a colour tells subscribers even while its
    // switch is closed, which a surface parameter does not.
    EXPECT_EQ(raised, 2);
}

TEST_F(UaSetters, APictureIsChosenByItsUaNameAndAnUnknownNameChangesNothing) {
    // The names offered here differ from the enum's: "Unicor" selects Unicorn, and the enum's own
    // spelling is refused below.
    ua.SetCustomSurfacePicture("Unicor");
    EXPECT_EQ(ua.customSurfacePictureType(), SurfacePictureType::Unicorn);
    EXPECT_THROW(ua.SetCustomSurfacePicture("Unicorn"), Core::ArgumentException);
    EXPECT_THROW(ua.SetCustomSurfacePicture("Leaf"), Core::ArgumentException);  // number 25 is not offered
    EXPECT_EQ(ua.customSurfacePictureType(), SurfacePictureType::Unicorn);
    // The refused names throw before anything is stored or raised, so the count stays at the one
    // successful call.
    EXPECT_EQ(raised, 1);
}

TEST_F(UaSetters, ChoosersParseTheirNamesAndFallBackToNone) {
    ua.SetCustomPitcherIndex(IndexOf(UaService::PitcherNames(), "Bear"));
    PitcherType pitcher = PitcherType::None;
    EXPECT_TRUE(ua.TryGetPitcherType(pitcher));
    EXPECT_EQ(pitcher, PitcherType::Bear);
    // A position beyond the list releases the override instead of throwing.
    ua.SetCustomPitcherIndex(999);
    EXPECT_FALSE(ua.TryGetPitcherType(pitcher));
    // The chocolate pitcher is chosen from the same list of names but has an override of its own,
    // which works while the ordinary one is released.
    ua.SetCustomChocolatePitcherIndex(IndexOf(UaService::PitcherNames(), "Nipple"));
    EXPECT_TRUE(ua.TryGetChocolatePitcherType(pitcher));
    EXPECT_EQ(pitcher, PitcherType::Nipple);
    ua.SetCustomPitcherMovementType(PitcherMoveType::Gestures);
    PitcherMoveType move = PitcherMoveType::None;
    EXPECT_TRUE(ua.TryGetPitcherMovementType(move));
    EXPECT_EQ(move, PitcherMoveType::Gestures);
}

TEST_F(UaSetters, TheTapMarkerSetterCreatesThenDestroysThePresenter) {
    ua.SetTapPositionsShown(true);
    auto presenter = Engine::GameObject::Find(UaService::TapPositionsPresenterName);
    // Asserted, not expected, because the next line dereferences it.
    ASSERT_TRUE(presenter);
    EXPECT_TRUE(presenter->GetComponent<UaTapPositionsPresenter>());
    EXPECT_TRUE(ua.IsTapPositionsShown());
    // The same argument again removes the marker: a presenter that already exists is destroyed.
    ua.SetTapPositionsShown(true);
    // The destruction completes during a frame, and after it the reference held here tests as
    // empty.
    Engine::FrameLoop::Step(1.0f / 60.0f);
    EXPECT_FALSE(presenter);
    EXPECT_FALSE(ua.IsTapPositionsShown());
    EXPECT_EQ(raised, 2);
}

TEST_F(UaSetters, ACustomerChosenDuringALevelRestartsItAndInTheMenuOnlyTells) {
    auto manager = GameManager::Instance();
    const int police = IndexOf(UaService::CharacterNames(), "Police");
    std::vector<GameStateType> states;
    manager->OnGameStateChanged.Subscribe([&](GameStateType state) { states.push_back(state); });

    manager->SetGameState(GameStateType::Menu);
    ua.SetCustomCharacterIndex(police);
    EXPECT_EQ(raised, 1);
    // The single entry is the test's own change to Menu, so choosing a customer there started
    // nothing.
    EXPECT_EQ(states, std::vector<GameStateType>{GameStateType::Menu});

    manager->SetGameState(GameStateType::CoffeeDraw);
    // The same customer is chosen a second time, and it still raises and restarts: the current
    // state decides, not whether the choice is new.
    ua.SetCustomCharacterIndex(police);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(manager->CurrentGameStateType(), GameStateType::LaunchLevel);
    CharacterType customer = CharacterType::None;
    EXPECT_TRUE(ua.TryGetCharacterType(customer));
    EXPECT_EQ(customer, CharacterType::Police);
}

TEST_F(UaSetters, TheWinCheatOutsideTheDrawingChangesNothing) {
    auto manager = GameManager::Instance();
    manager->SetGameState(GameStateType::Menu);
    // Registered first, since the level service built on the next line takes a reference to it.
    Services::SetPlayerData(std::make_shared<PlayerDataService>());
    Services::SetLevel(std::make_shared<LevelService>(*Services::PlayerData(), ua, Engine::Ref<LevelsData>{}));
    ua.CheatWin();
    // Thirty steps of 1/60 make half a second, which gives a delayed win time to show itself.
    for (int i = 0; i < 30; ++i) Engine::FrameLoop::Step(1.0f / 60.0f);
    EXPECT_EQ(manager->CurrentGameStateType(), GameStateType::Menu);
    EXPECT_EQ(raised, 0);
}

TEST_F(UaSetters, MoneyStarsAndUnlockCheatsGoThroughThePlayerData) {
    auto player = std::make_shared<PlayerDataService>();
    Services::SetPlayerData(player);
    ua.CheatMoney();
    ua.CheatStars();
    ua.CheatUnlockAll();
    EXPECT_EQ(player->Money(), 99999);
    EXPECT_EQ(player->Stars(), 99999);
    EXPECT_EQ(player->UnlockedCups().size(), Core::EnumValues<CupType>().size() - 1);  // None is skipped
    EXPECT_EQ(player->UnlockedChocolatePitchers().size(), Core::EnumValues<PitcherType>().size() - 1);
    EXPECT_EQ(raised, 0);
}

// Opening the menu sets the time scale to 0 and closing it sets 1, so scaled game time stands
// still in between.
TEST_F(UaSetters, TheMenuStopsTheGameWhileItIsOpen) {
    ua.DevContent_OnActiveStateChanged(true);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    ua.DevContent_OnActiveStateChanged(false);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

}  // namespace
