// The line of customers: the first menu's line standing at once at its places with the front's order bubble, a
// path too short for the line, a refill of a full line, serving the front customer while the line waits for its
// reaction, the puffs of a line finished early, the bubble only while the café is on show, and clearing the line
// while a served customer is still leaving.
#include <gtest/gtest.h>

#include <cmath>

#include "core/errors/Exception.h"
#include "game/cafe/characters/CharacterService.h"
#include "game/flow/GameManager.h"
#include "game/levels/LevelService.h"
#include "tests/game/cafe/CustomerRig.h"
#include "tests/game/levels/LevelTestSupport.h"

namespace {

using namespace CustomerTests;

class CustomerLine : public ::testing::Test {
protected:
    explicit CustomerLine(float pathLength = 100.0f) : rig(pathLength) {
        ua = std::make_shared<UaService>();
        Services::SetUa(ua);
        levels = std::make_shared<LevelService>(*rig.player, *ua, LevelTests::Table({LevelTests::Level("Heart")}));
        levels->InitializeLevel();
        level = *levels->CurrentLevelInfo();
    }
    ~CustomerLine() override { Engine::TweenManager::Reset(); }

    void Fill() { service.AddCharactersToQueue(level, levels->GroupHelper(), CharacterType::None); }
    std::vector<float> Places() const {
        std::vector<float> places;
        for (const auto& entry : service.QueueCharacters()) places.push_back(entry.distancePositionOnPath);
        return places;
    }
    // Each walk ends on the last of its path's points, a fiftieth of the way short of its target.
    static float Stop(float from, float target) { return target - (target - from) / 50.0f; }
    float X(int place) const {
        return service.QueueCharacters()[static_cast<size_t>(place)].Character->transform()->position().x;
    }
    Ref<OrderMessage> Bubble() const { return Services::FloatingMessage()->ActiveOrderMessage(); }
    int Puffs() const {
        int count = 0;
        for (int i = 0; i < GameRoots::GameRoot()->childCount(); ++i) {
            count += GameRoots::GameRoot()->GetChild(i)->name().find("Vfx_poof") != std::string::npos;
        }
        return count;
    }

    CustomerRig rig;
    std::shared_ptr<UaService> ua;
    std::shared_ptr<LevelService> levels;
    LevelInfo level;
    CharacterService service{*rig.cafe};
};

class ShortPathLine : public CustomerLine {
protected:
    ShortPathLine() : CustomerLine(30.0f) {}
};

TEST_F(CustomerLine, TheFirstMenuPlacesTheLineAtOnceWithTheFrontsBubbleAndTheWalkSoundStartedAndStopped) {
    Fill();
    ASSERT_EQ(service.QueueCharactersCount(), 3);
    EXPECT_EQ(Places(), (std::vector<float>{100.0f, 80.0f, 60.0f}));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(X(i), Stop(0.0f, 100.0f - 20.0f * static_cast<float>(i)), 0.05f) << i;
    EXPECT_FALSE(service.IsQueueMoving());
    // The sequence's kinds, from the saved position.
    EXPECT_EQ(service.QueueCharacters()[0].Character->CharacterType(), CharacterType::Unicorn);
    EXPECT_EQ(service.QueueCharacters()[1].Character->CharacterType(), CharacterType::Police);
    EXPECT_EQ(service.QueueCharacters()[2].Character->CharacterType(), CharacterType::Ugly);
    EXPECT_EQ(service.ActiveCharacter()->LastState(), CharacterStateType::Idle);
    EXPECT_NEAR(service.ActiveCharacter()->transform()->eulerAngles().y, 90.0f, 0.5f);
    ASSERT_TRUE(Bubble());
    EXPECT_EQ(Bubble()->transform()->parent(), service.ActiveCharacter()->OrderMessageRoot());
    const auto sounds = rig.Sounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].first, "customer_enter");
    // Stopped at once: its looping player is released with the next frame.
    CustomerRig::Seconds(Frame);
    EXPECT_TRUE(rig.Sounds().empty());
}

TEST_F(ShortPathLine, CustomersWhoseTargetIsNotAheadStayAtThePathsStart) {
    Fill();
    EXPECT_EQ(Places(), (std::vector<float>{30.0f, 10.0f, 0.0f}));
    EXPECT_NEAR(X(2), 0.0f, 1e-3f);
}

TEST_F(CustomerLine, ARefillOfAFullLineCreatesNobodyAndStillFinishesTheLine) {
    Fill();
    const auto front = service.ActiveCharacter();
    Fill();
    EXPECT_EQ(service.QueueCharactersCount(), 3);
    EXPECT_EQ(service.ActiveCharacter(), front);
    EXPECT_EQ(Places(), (std::vector<float>{100.0f, 80.0f, 60.0f}));
    EXPECT_FALSE(service.IsQueueMoving());
}

TEST_F(CustomerLine, ServingTheFrontWaitsForItsReactionThenTheLineWalksUpWithTheBubbleOnArrival) {
    Fill();
    Services::FloatingMessage()->HideMessageOrder();
    const auto served = service.ActiveCharacter();
    service.KickCharacterFromCafe(level, 3);
    EXPECT_EQ(service.GoneCharacter(), served);
    EXPECT_EQ(service.QueueCharactersCount(), 2);
    Fill();  // the new last customer is made while the served one reacts
    EXPECT_EQ(service.QueueCharactersCount(), 3);
    EXPECT_FALSE(service.IsQueueMoving());
    EXPECT_NEAR(X(2), 0.0f, 1e-3f);
    CustomerRig::Seconds(served->GetDurationState(CharacterStateType::Clapping) + 0.1f);
    EXPECT_TRUE(service.IsQueueMoving());
    EXPECT_NEAR(X(0), Stop(0.0f, 80.0f), 0.05f);  // waiting out the kick and the pause
    CustomerRig::Seconds(0.5f + 0.3f + 20.0f / 40.0f + 0.2f);
    EXPECT_NEAR(X(0), Stop(80.0f, 100.0f), 0.05f);
    ASSERT_TRUE(Bubble());
    EXPECT_EQ(Bubble()->transform()->parent(), service.ActiveCharacter()->OrderMessageRoot());
    CustomerRig::Seconds(5.0f);  // the served customer's take and walk out
    EXPECT_FALSE(service.IsQueueMoving());
    EXPECT_EQ(Places(), (std::vector<float>{100.0f, 80.0f, 60.0f}));
    EXPECT_NEAR(X(2), Stop(0.0f, 60.0f), 0.05f);
    EXPECT_FALSE(served);
    EXPECT_FALSE(service.GoneCharacter());
}

struct PoofCase {
    float share;  // of the front walk covered when the line is finished
    int puffs;
};

class LinePuffs : public CustomerLine, public ::testing::WithParamInterface<PoofCase> {};

TEST_P(LinePuffs, AFrontWalkCoveredUpToThePuffShareGivesPuffsOverEveryQueuedCustomer) {
    const auto c = GetParam();
    rig.data->SetQueueDelays(0.0f, 0.0f);
    Fill();
    service.KickCharacterFromCafe(level, 2);
    service.SkipGoneWalkCharacter();  // the reaction and exit end: the line starts walking
    ASSERT_TRUE(service.IsQueueMoving());
    auto walk = service.FrontWalk();
    ASSERT_TRUE(walk.IsActive());
    // Without delays the front walk starts with the line's move.
    service.QueueMove().Goto(c.share * walk.Duration());
    const float covered = walk.ElapsedPercentage();
    EXPECT_NEAR(covered, c.share, 0.01f);
    rig.data->SetCreatePoofEffectBeforeDistancePercent(c.puffs ? covered : std::nextafter(covered, 0.0f));
    service.SkipQueueCharactersMove(true);
    EXPECT_FALSE(service.IsQueueMoving());
    EXPECT_NEAR(X(0), Stop(80.0f, 100.0f), 0.05f);
    EXPECT_EQ(Puffs(), c.puffs);
}

INSTANTIATE_TEST_SUITE_P(Shares, LinePuffs, ::testing::Values(PoofCase{0.5f, 6}, PoofCase{0.5f, 0}),
                         [](const auto& info) { return info.param.puffs ? "AtTheShare" : "JustBeyondIt"; });

TEST_F(CustomerLine, FinishingTheLineWithoutAskingForPuffsGivesNone) {
    rig.data->SetQueueDelays(0.0f, 0.0f);
    Fill();
    service.KickCharacterFromCafe(level, 2);
    service.SkipGoneWalkCharacter();
    service.SkipQueueCharactersMove(false);
    EXPECT_EQ(Puffs(), 0);
}

class LineInState : public CustomerLine, public ::testing::WithParamInterface<GameStateType> {};

TEST_P(LineInState, TheBubbleShowsOnArrivalOnlyWhileTheCafeIsOnShow) {
    GameManager::Instance()->SetGameState(GetParam());
    Fill();
    const bool shown = GetParam() == GameStateType::None || GetParam() == GameStateType::Menu;
    EXPECT_EQ(static_cast<bool>(Bubble()), shown);
}

INSTANTIATE_TEST_SUITE_P(States, LineInState,
                         ::testing::Values(GameStateType::None, GameStateType::Menu, GameStateType::LaunchLevel,
                                           GameStateType::CoffeeDraw),
                         [](const auto& info) { return Core::EnumName(info.param); });

TEST_F(CustomerLine, KillingAllLeavesTheCustomerWhoIsLeaving) {
    Fill();
    const auto served = service.ActiveCharacter();
    service.KickCharacterFromCafe(level, 1);
    std::vector<Ref<Character>> queued;
    for (const auto& entry : service.QueueCharacters()) queued.push_back(entry.Character);
    service.KillAllExistsCharacters();
    EXPECT_EQ(service.QueueCharactersCount(), 0);
    EXPECT_FALSE(service.ActiveCharacter());
    EXPECT_TRUE(served);
    EXPECT_EQ(service.GoneCharacter(), served);
    CustomerRig::Seconds(0.02f);
    for (const auto& customer : queued) EXPECT_FALSE(customer);
    CustomerRig::Seconds(10.0f);
    EXPECT_FALSE(served);  // at the end of its own exit
    EXPECT_FALSE(service.GoneCharacter());
}

TEST_F(CustomerLine, ServingAnEmptyLineDoesNothing) {
    service.KickCharacterFromCafe(level, 3);
    EXPECT_FALSE(service.GoneCharacter());
    EXPECT_EQ(service.QueueCharactersCount(), 0);
}

TEST_F(CustomerLine, AKindWithoutATemplateEntryIsAMissingKeyNamingIt) {
    rig.data->charactersPaths.erase(CharacterType::Police);
    try {
        Fill();
        FAIL() << "no error";
    } catch (const Core::KeyNotFoundException& error) {
        EXPECT_EQ(error.Message(), "The given key 'Police' was not present in the dictionary.");
    }
}

}  // namespace
