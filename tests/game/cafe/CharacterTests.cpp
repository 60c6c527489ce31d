// One customer: its reaction by stars with the reaction's sound, when the cup comes to the hand, how it leaves
// (walking out with the cup or shrinking away), when its two callbacks run, what its destruction leaves running,
// the puffs over it, the animator it drives and a kind without its entries.
#include <gtest/gtest.h>

#include "core/errors/Exception.h"
#include "engine/animation/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/cafe/characters/Character.h"
#include "game/cafe/characters/CharacterCupHandOver.h"
#include "game/cafe/characters/CharacterEffectsExtensions.h"
#include "tests/game/cafe/CustomerRig.h"

namespace {

using namespace CustomerTests;
using State = CharacterStateType;

// Fixture of the customer tests. GoogleTest builds a new one for each test, so the rig, the frame
// count and the recorded hand-over time start afresh, and every time a test compares is counted
// from the same zero.
class Customer : public ::testing::Test {
protected:
    // The hand-over is set through a static call and so outlives the test. RecordHandOver's
    // function holds this fixture's pointer, so it has to be replaced before the fixture is
    // destroyed.
    void TearDown() override { CharacterCupHandOver::Set({}); }

    // Counts frames from now; the hand-over records the time it starts.
    float Now() const { return static_cast<float>(frames) * Frame; }
    // The count goes up after the frame has run, so a callback inside a frame reads the time at
    // which that frame began: one that runs in the very first frame sees 0, while the test sees
    // 0.02 after the call.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Engine::FrameLoop::Step(Frame);
            ++frames;
        }
    }
    // Replaces the hand-over with a sequence that only notes the time. The time is taken when the
    // sequence plays, not when the customer asks for it, which can be a frame earlier.
    void RecordHandOver() {
        CharacterCupHandOver::Set([this](const Ref<Engine::Transform>&) {
            auto sequence = Engine::Sequence::Create();
            sequence.AppendCallback([this] { handOverAt = Now(); });
            return sequence;
        });
    }
    // Steps until the customer is gone; the time it went.
    float UntilDestroyed(const Ref<Character>& customer, float limit = 20.0f) {
        while (customer && Now() < limit) Step();
        // The customer comes in by reference, so the loop ends once the caller's own reference
        // turns false. A customer that never goes ends the loop at the limit, counted from the
        // start of the test and not from this call, so callers also check the reference itself.
        return Now();
    }

    CustomerRig rig;
    int frames = 0;
    // Negative means the hand-over has not started yet; CustomerTake steps frames for as long as
    // it stays so.
    float handOverAt = -1.0f;
};

// One row for each star count: the state the customer must end up in and the key of the one sound
// it must start.
struct ReactionCase {
    int stars;
    State state;
    const char* sound;
};

class CustomerReaction : public Customer, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(CustomerReaction, FollowsTheStarsOfTheDrinkWithItsSound) {
    const auto c = GetParam();
    auto customer = rig.Customer();
    // Both callbacks may be null: the reaction runs the same without them.
    customer->TakeCup(c.stars, nullptr, nullptr);
    Step();
    EXPECT_EQ(customer->LastState(), c.state);
    auto sounds = rig.Sounds();
    // Exactly one sound also shows that making the customer does not play its greeting.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].first, c.sound);
}

// Zero and one star share a reaction, so four rows cover three different states. The name function
// gives readable test names such as Stars0, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(ByStars, CustomerReaction,
                         ::testing::Values(ReactionCase{0, State::Bow, "customer_feemale_star_1"},
                                           ReactionCase{1, State::Bow, "customer_feemale_star_1"},
                                           ReactionCase{2, State::Thanks, "customer_feemale_star_2"},
                                           ReactionCase{3, State::Clapping, "customer_feemale_star_3"}),
                         [](const auto& info) { return "Stars" + std::to_string(info.param.stars); });

TEST_F(Customer, AnEmptyReactionKeyPlaysNothing) {
    // The entry is changed before the customer is made, so it makes no difference whether the
    // customer reads it at Initialize or only when it reacts.
    rig.data->charactersSoundInfos[CharacterType::Police].TwoStarsSoundKey = "";
    auto customer = rig.Customer();
    customer->TakeCup(2, nullptr, nullptr);
    Step();
    // The state still changes, so the silence does not come from a skipped reaction.
    EXPECT_EQ(customer->LastState(), State::Thanks);
    EXPECT_TRUE(rig.Sounds().empty());
}

struct TakeCase {
    float takeAt;      // takeAnimationSecondsToTakeCup
    float expectedAt;  // seconds after the reaction when the cup starts for the hand
};

class CustomerTake : public Customer, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(CustomerTake, TheCupStartsForTheHandAtTheOffsetOrAtTheEndOfTheClip) {
    const auto c = GetParam();
    RecordHandOver();
    auto customer = rig.Customer();
    // Set on this customer before TakeCup, so the value is in place when the way to the hand is
    // planned.
    customer->takeAnimationSecondsToTakeCup = c.takeAt;
    // One star leads to the bow, so the expected time counts from the end of that clip. With a
    // take offset of 0.4 the hand-over is due at the bow's length plus 0.4 seconds.
    const float reaction = customer->GetDurationState(State::Bow);
    // The wait after this gives up at 5 seconds. The recorded time is then still -1 and the
    // comparison fails instead of the test hanging.
    customer->TakeCup(1, nullptr, nullptr);
    while (handOverAt < 0.0f && Now() < 5.0f) Step();
    // A sequence made inside a frame's tween step starts with the next frame.
    EXPECT_NEAR(handOverAt, reaction + c.expectedAt, 2.5f * Frame);
}

INSTANTIATE_TEST_SUITE_P(Offsets, CustomerTake,
                         ::testing::Values(TakeCase{0.4f, 0.4f}, TakeCase{5.0f, 1.0f} /* the take clip's length */));

TEST_F(Customer, StartsGoingWhenTheReactionEndsAndCompletesWhenItHasLeft) {
    auto customer = rig.Customer();
    float startedAt = -1.0f, completedAt = -1.0f;
    // Three stars lead to clapping, so this clip's length is the time at which the first callback
    // is due.
    const float reaction = customer->GetDurationState(State::Clapping);
    customer->TakeCup(
        3, [&] { startedAt = Now(); }, [&] { completedAt = Now(); });
    // TakeCup only starts the course of events: the first callback must not run inside the call
    // itself.
    EXPECT_LT(startedAt, 0.0f);
    const float goneAt = UntilDestroyed(customer);
    EXPECT_NEAR(startedAt, reaction, 1.5f * Frame);
    EXPECT_GT(completedAt, startedAt + 1.0f);  // the take clip and the walk out
    // Equal times would pass too, but a completion in the customer's last frame reads that frame's
    // start, 0.02 seconds before the time UntilDestroyed returns.
    EXPECT_LE(completedAt, goneAt);
}

TEST_F(Customer, WithoutAnExitTypeItWalksOutWithTheCup) {
    auto customer = rig.Customer();
    EXPECT_EQ(customer->Exit(), Character::ExitType::TakeCupAndGo);
    customer->TakeCup(2, nullptr, nullptr);
    // The take clip lasts 1 second, so this moment is about 0.2 seconds into the walk out.
    // Rounding to the nearest frame keeps a float quotient just below a whole number from losing a
    // frame.
    Step(static_cast<int>(std::lround((customer->GetDurationState(State::Thanks) + 1.2f) / Frame)));
    EXPECT_EQ(customer->LastState(), State::WalkWithCup);
    auto animator = customer->GetComponent<Engine::Animator>();
    EXPECT_TRUE(animator->GetBool("IsMoveCup"));
    UntilDestroyed(customer);
    EXPECT_FALSE(customer);
}

struct ShrinkCase {
    bool withEffect;
    // Seconds between the end of the shrink and the customer's destruction: the longer of the
    // effect's time and the shrink's duration. Without an effect that is the shrink's own 0.3,
    // with an effect of 1 second it is 1.0.
    float waitAfterShrink;
};

class CustomerShrink : public Customer, public ::testing::WithParamInterface<ShrinkCase> {};

TEST_P(CustomerShrink, WaitsForTheLongerOfItsEffectAndTheShrinkThenGoes) {
    const auto c = GetParam();
    auto customer = rig.Customer(CharacterType::Corvessa_Vampire);
    ASSERT_EQ(customer->Exit(), Character::ExitType::ScaleAndEffect);
    customer->scaleDownDuration = 0.3f;
    // The last value is the effect's time in seconds and the reason the second case expects a wait
    // of 1.0.
    if (c.withEffect) customer->effects.push_back({CharacterEffectType::Exit, {}, 1.0f});
    const float reaction = customer->GetDurationState(State::Bow);
    const float take = customer->GetDurationState(State::TakeCup);
    customer->TakeCup(0, nullptr, nullptr);
    const float goneAt = UntilDestroyed(customer);
    // The parts follow one another: reaction, take clip, shrink, wait. Without an effect the
    // customer goes 0.6 seconds after the take clip, with it 1.3 seconds after. The tolerance of
    // 2.5 frames is 0.05 seconds, far less than the difference between the cases.
    EXPECT_NEAR(goneAt, reaction + take + 0.3f + c.waitAfterShrink, 2.5f * Frame);
    EXPECT_FALSE(customer);
}

INSTANTIATE_TEST_SUITE_P(Effects, CustomerShrink, ::testing::Values(ShrinkCase{false, 0.3f}, ShrinkCase{true, 1.0f}),
                         [](const auto& info) { return info.param.withEffect ? "WithEffect" : "WithoutEffect"; });

TEST_F(Customer, DestroyingOneLeavesTheOthersWalking) {
    auto leaving = rig.Customer();
    auto walker = rig.Customer(CharacterType::Unicorn);
    // Walks always run inside a sequence of their own owner, as the queue's move does.
    auto line = Engine::Sequence::Create();
    // The two walks share one sequence: Join starts the second together with the first. Destroying
    // the owner of one must then not stop the sequence for the other.
    line.Append(walker->Move(2.0f, false, {Vector3(10, 0, 0), Vector3(20, 0, 0)}));
    line.Join(leaving->Move(2.0f, false, {Vector3(0, 0, 10)}));
    // 25 frames are 0.5 of the walk's 2 seconds, so both customers are on their way when one is
    // destroyed.
    Step(25);
    Engine::Object::Destroy(leaving->gameObject());
    // The destroyed customer is looked at only after another frame has run.
    Step();
    EXPECT_FALSE(leaving);
    ASSERT_TRUE(walker);
    const float x = walker->transform()->position().x;
    // The wide bounds only ask that the walker is under way, neither stuck at its start nor jumped
    // to its end at 20.
    EXPECT_GT(x, 2.0f);
    EXPECT_LT(x, 18.0f);
    EXPECT_EQ(walker->LastState(), State::Walk);
    EXPECT_TRUE(line.IsActive());
    // With the 26 frames before, this makes 106 frames or 2.12 seconds, just past the walk's end,
    // where the walker must stand at its last point and turn idle.
    Step(80);
    EXPECT_NEAR(walker->transform()->position().x, 20.0f, 1e-3f);
    EXPECT_EQ(walker->LastState(), State::Idle);
}

TEST_F(Customer, ThreePuffsStackAboveItForTwoAndAHalfSeconds) {
    auto customer = rig.Customer();
    customer->transform()->SetPosition(Vector3(5, 0, 2));
    // Whatever is added under the game root from this index on is a puff. The same number later
    // shows that they have gone.
    const int before = GameRoots::GameRoot()->childCount();
    CharacterEffectsExtensions::CreatePoofEffect(*customer);
    std::vector<float> heights;
    for (int i = before; i < GameRoots::GameRoot()->childCount(); ++i) {
        const Vector3 at = GameRoots::GameRoot()->GetChild(i)->position();
        EXPECT_FLOAT_EQ(at.x, 5.0f);
        EXPECT_FLOAT_EQ(at.z, 2.0f);
        heights.push_back(at.y);
    }
    ASSERT_EQ(heights.size(), 3u);
    // The heights are thirds of 106 above a customer standing at height 0: 106 / 3 = 35.33, twice
    // that is 70.67, and the last is 106 itself.
    EXPECT_NEAR(heights[0], 35.33f, 0.01f);
    EXPECT_NEAR(heights[1], 70.67f, 0.01f);
    EXPECT_NEAR(heights[2], 106.0f, 0.01f);
    // Looks shortly before and shortly after the 2.5 seconds: at about 2.4 all three are still
    // there, at about 2.6 none is.
    Step(static_cast<int>(2.4f / Frame));
    EXPECT_EQ(GameRoots::GameRoot()->childCount(), before + 3);
    Step(static_cast<int>(0.2f / Frame));
    EXPECT_EQ(GameRoots::GameRoot()->childCount(), before);
}

struct AnimationCase {
    State state;
    const char* playing;  // the animator's state after one step
};

class CustomerAnimation : public Customer, public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(CustomerAnimation, EachStateDrivesTheAnimatorAndIsAnnounced) {
    const auto c = GetParam();
    auto customer = rig.Customer();
    auto animator = customer->GetComponent<Engine::Animator>();
    std::vector<State> announced;
    // Subscribed after the customer is made, so states set while it was being made do not enter
    // the list and the test can ask for exactly one.
    customer->characterAnimationController->OnAnimationSet.Subscribe([&](State state) { announced.push_back(state); });
    customer->SetCharacterState(c.state);
    // Moves the animator alone by a short time instead of stepping a whole frame, enough for it to
    // enter the new state.
    animator->Advance(0.01f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(c.playing));
    EXPECT_EQ(announced, std::vector<State>{c.state});
    EXPECT_EQ(customer->LastState(), c.state);
}

// The last row is a value outside the states listed here: the animator stays in Idle, yet the
// value is announced and kept as the last state like the others.
INSTANTIATE_TEST_SUITE_P(States, CustomerAnimation,
                         ::testing::Values(AnimationCase{State::Walk, "Walk"},
                                           AnimationCase{State::WalkWithCup, "WalkWithCup"},
                                           AnimationCase{State::Idle, "Idle"}, AnimationCase{State::Hello, "Hello"},
                                           AnimationCase{State::Bow, "Bow"}, AnimationCase{State::Clapping, "Clapping"},
                                           AnimationCase{State::Thanks, "Thanks"},
                                           AnimationCase{State::TakeCup, "TakeCup"},
                                           AnimationCase{static_cast<State>(42), "Idle"}),
                         [](const auto& info) { return "Value" + std::to_string(static_cast<int>(info.param.state)); });

TEST_F(Customer, IdleClearsBothWalksAndTheGreetingPlaysItsSound) {
    auto customer = rig.Customer();
    auto animator = customer->GetComponent<Engine::Animator>();
    customer->SetCharacterState(State::Walk);
    // Each walk sets a parameter of its own and the second does not clear the first, so both are
    // true at once. Idle therefore has to clear the two of them.
    customer->SetCharacterState(State::WalkWithCup);
    EXPECT_TRUE(animator->GetBool("IsMove"));
    EXPECT_TRUE(animator->GetBool("IsMoveCup"));
    customer->SetCharacterState(State::Idle);
    EXPECT_FALSE(animator->GetBool("IsMove"));
    EXPECT_FALSE(animator->GetBool("IsMoveCup"));
    customer->SetCharacterState(State::Hello);
    const auto sounds = rig.Sounds();
    // One sound after four state changes: the two walks and the idle state start none.
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].first, "customer_girl_hello");
}

TEST_F(Customer, AKindWithoutItsEntriesIsAMissingKeyNamingIt) {
    rig.data->charactersSoundInfos.erase(CharacterType::Hipster);
    rig.data->charactersPaths.erase(CharacterType::Ugly);
    try {
        // The rig takes the template path from CharacterTemplates and not from the data, so what
        // fails here is the missing sound entry.
        rig.Customer(CharacterType::Hipster);
        // Reached only if nothing was thrown. The message is compared too, which is why the
        // exception is caught here by hand.
        FAIL() << "no error";
    } catch (const Core::KeyNotFoundException& error) {
        EXPECT_EQ(error.Message(), "The given key 'Hipster' was not present in the dictionary.");
    }
    try {
        rig.data->GetCharacterPath(CharacterType::Ugly);
        FAIL() << "no error";
    } catch (const Core::KeyNotFoundException& error) {
        EXPECT_EQ(error.Message(), "The given key 'Ugly' was not present in the dictionary.");
    }
    // Unlike the two lookups above, this one answers a kind without settings with an empty
    // reference and throws nothing.
    EXPECT_FALSE(rig.data->GetEmotionSettingsByCharacter(CharacterType::Ugly));
}

}  // namespace
