// Effects by kind: made under their root or at a position with a new identifier, destroyed by identifier or after
// their lifetime; the shipped templates of every kind.
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Paths.h"
#include "game/presentation/VfxService.h"
#include "game/presentation/VfxShines.h"
#include "game/presentation/VfxTemplates.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Ref;

// Runs the effect service against a cup standing at (1, 2, 3) and two small templates, stepping
// the frame loop by hand to let lifetimes and deferred destruction happen. A test makes an effect,
// keeps the returned identifier and checks it from two sides: the service through Holds, and the
// scene through Effect or a search by type. The tests about shipped effects call
// VfxTemplates::Register first, since SetUp registers only the two small ones. Game root and time
// scale are global, so tests that change them put them back.
class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TweenManager::AttachToFrameLoop();
        Engine::Resources::RegisterTemplate(Paths::Vfx::GetVfxPath(VfxType::CupSteamInGame), [] {
            auto object = GameObject::Create("Steam");
            object->AddComponent<Vfx>();
            return object;
        });
        // Unlike the steam template above, this one carries no Vfx component, so making a Poof
        // exercises the path where the service has to add one.
        Engine::Resources::RegisterTemplate(Paths::Vfx::GetVfxPath(VfxType::Poof),
                                            [] { return GameObject::Create("Poof"); });
        // A place away from the origin lets the tests tell an effect put at the cup from one left
        // at the default position.
        root->transform()->SetPosition(Engine::Vector3(1, 2, 3));
    }
    // Searches only the direct children of the cup and gives an empty reference when none matches.
    // An effect spawned on the world is therefore not found here, which one test uses.
    Ref<GameObject> Effect(const std::string& id) const {
        for (const auto& child : root->transform()->GetChildren()) {
            if (auto vfx = child->gameObject()->GetComponent<Vfx>(); vfx && vfx->Id() == id) return child->gameObject();
        }
        return {};
    }

    // Members are built in this order and destroyed in reverse, so the world exists before the cup
    // is created and outlives both the cup and the service.
    GameplayTests::ContentWorld content;
    std::shared_ptr<VfxService> service = std::make_shared<VfxService>();
    Ref<GameObject> root = GameObject::Create("Cup");
};

TEST_F(Effects, AnEffectIsMadeUnderItsRootWithAGuidIdentifier) {
    // A negative lifetime means the effect stays until it is destroyed, and the last argument
    // chooses between a child of the root (false) and a free object in the world (true).
    const std::string id = service->CreateVfx(VfxType::CupSteamInGame, root->transform(), -1.0f, false);
    // The text form of a GUID has 32 digits and 4 hyphens, 36 characters, with the first hyphen
    // after eight digits.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[8], '-');
    EXPECT_TRUE(service->Holds(id));
    auto effect = Effect(id);
    ASSERT_TRUE(effect);
    // The template object is called "Steam", so this name is one given at creation and not the
    // template's own.
    EXPECT_EQ(effect->name(), "FX_Coffee_steam_in_game(Clone)");
    EXPECT_NE(service->CreateVfx(VfxType::CupSteamInGame, root->transform(), -1.0f, false), id);
}

TEST_F(Effects, DestroyingByIdentifierForgetsAndDestroysTheEffect) {
    const std::string id = service->CreateVfx(VfxType::CupSteamInGame, root->transform(), -1.0f, false);
    auto effect = Effect(id);
    service->DestroyVfx(id);
    EXPECT_FALSE(service->Holds(id));
    // The service forgets the identifier at once, but the object itself is destroyed only as the
    // frame is stepped; after that the reference tests false.
    Engine::FrameLoop::Step(0.02f);
    EXPECT_FALSE(effect);
    // A second call for the same identifier, an empty one and an unknown one must all pass without
    // an exception.
    service->DestroyVfx(id);
    service->DestroyVfx("");
    service->DestroyVfx("not-an-effect");
}

TEST_F(Effects, AnEffectWithALifetimeGoesAfterItInRealTime) {
    Engine::Time::SetTimeScale(0.0f);  // the game is paused; the lifetime runs on regardless
    const std::string id = service->CreateVfx(VfxType::Poof, root->transform(), 0.1f, false);
    const std::string forever = service->CreateVfx(VfxType::Poof, root->transform(), -1.0f, false);
    auto effect = Effect(id);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->GetComponent<Vfx>());  // added to a template that had none
    // Four steps make 0.08 s, short of the 0.1 s lifetime; the four after them bring it to 0.16 s,
    // well past it.
    for (int i = 0; i < 4; ++i) Engine::FrameLoop::Step(0.02f);
    EXPECT_TRUE(effect);
    for (int i = 0; i < 4; ++i) Engine::FrameLoop::Step(0.02f);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(service->Holds(id));
    EXPECT_TRUE(service->Holds(forever));
    // The time scale is shared by all tests in the process, so it goes back to normal speed here.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(Effects, AnEffectThatGoesWithItsParentIsForgotten) {
    const std::string id = service->CreateVfx(VfxType::CupSteamInGame, root->transform(), -1.0f, false);
    // The cup is destroyed behind the service's back; the service still has to drop the identifier
    // when the child goes with it.
    Engine::Object::Destroy(root);
    Engine::FrameLoop::Step(0.02f);
    EXPECT_FALSE(service->Holds(id));
}

TEST_F(Effects, SpawnedOnTheWorldItStaysWhereItWasMade) {
    const std::string id = service->CreateVfx(VfxType::CupSteamInGame, root->transform(), -1.0f, true);
    EXPECT_FALSE(Effect(id));
    // Moving the cup afterwards shows that its position was taken once, when the effect was made,
    // and is not followed.
    root->transform()->SetPosition(Engine::Vector3(9, 9, 9));
    auto effects = Engine::Object::FindObjectsOfType<Vfx>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->transform()->position(), Engine::Vector3(1, 2, 3));
    EXPECT_FALSE(effects[0]->transform()->parent());
}

TEST_F(Effects, AKindWithoutATemplateGivesNoEffect) {
    Engine::LogCapture log;
    // SetUp registers no template for this kind, so the answer is an empty identifier and a logged
    // error. The capture above has to exist before the call to see that message.
    EXPECT_EQ(service->CreateVfx(VfxType::ConfettiKey, root->transform(), -1.0f, false), "");
    EXPECT_EQ(service->CreateVfx(VfxType::None, root->transform(), -1.0f, false), "");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "[VfxService]: no effect template for ConfettiKey."));
}

TEST_F(Effects, AnEffectMadeInPositionStandsUnderTheGameRootThere) {
    auto gameRoot = GameObject::Create("GameRoot");
    // The offset makes world and local coordinates differ: were (2, 0, 5) set as a local position,
    // the effect would stand at (2, -1, 5).
    gameRoot->transform()->SetPosition(Engine::Vector3(0, -1, 0));
    GameRoots::SetGameRoot(gameRoot->transform());
    const std::string id = service->CreateVfxTypeInPosition(VfxType::Poof, Engine::Vector3(2, 0, 5), 2.5f);
    ASSERT_TRUE(service->Holds(id));
    auto effects = Engine::Object::FindObjectsOfType<Vfx>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->Id(), id);
    EXPECT_EQ(effects[0]->transform()->parent(), gameRoot->transform());
    EXPECT_EQ(effects[0]->transform()->position(), Engine::Vector3(2, 0, 5));
    // Clears the global game root, so that later tests do not find a transform belonging to this
    // world.
    GameRoots::SetGameRoot({});
}

TEST_F(Effects, ShippedConfettiSpawnedOnTheWorldStaysSixSecondsAfterItsKeyGoes) {
    VfxTemplates::Register();
    auto key = GameObject::Create("Key");
    key->transform()->SetPosition(Engine::Vector3(0, 1, 0));
    const std::string id = service->CreateVfx(VfxType::ConfettiKey, key->transform(), 6.0f, true);
    // The effect is no child of the key, so destroying the key must not shorten its six seconds.
    Engine::Object::Destroy(key);
    for (int i = 0; i < 295; ++i) Engine::FrameLoop::Step(0.02f);  // 5.9 s
    EXPECT_TRUE(service->Holds(id));
    ASSERT_EQ(Engine::Object::FindObjectsOfType<Vfx>().size(), 1u);
    // These bring the total to 301 steps or 6.02 s, one step beyond the lifetime, so that rounding
    // in the summed frame times does not decide the result.
    for (int i = 0; i < 6; ++i) Engine::FrameLoop::Step(0.02f);
    EXPECT_FALSE(service->Holds(id));
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<Vfx>().empty());
}

TEST_F(Effects, EveryShippedKindIsAParticleEffectAliveMidLife) {
    VfxTemplates::Register();
    for (const auto& [type, path] : Paths::Vfx::vfx()) {
        const std::string id = service->CreateVfx(type, root->transform(), -1.0f, false);
        auto effect = Effect(id);
        ASSERT_TRUE(effect) << path;
        // The component that turns an effect to the game root belongs to one kind only, and this
        // checks both its presence there and its absence elsewhere.
        EXPECT_EQ(static_cast<bool>(effect->GetComponent<VfxShines>()), type == VfxType::ShinesKey) << path;
        const auto systems = effect->GetComponentsInChildren<Engine::ParticleSystem>();
        ASSERT_FALSE(systems.empty()) << path;
        // Fifteen steps are 0.3 s of play. The particles of all systems in the effect are then
        // added up, so a single system may be empty at that moment.
        for (int i = 0; i < 15; ++i) Engine::FrameLoop::Step(0.02f);
        int particles = 0;
        for (const auto& system : systems) particles += system->particleCount();
        EXPECT_GT(particles, 0) << path;
        service->DestroyVfx(id);
    }
}

TEST_F(Effects, ShinesKeepTurnedToTheGameRoot) {
    VfxTemplates::Register();
    auto gameRoot = GameObject::Create("GameRoot");
    gameRoot->transform()->SetPosition(Engine::Vector3(1, 2, 13));
    GameRoots::SetGameRoot(gameRoot->transform());
    const std::string id = service->CreateVfx(VfxType::ShinesKey, root->transform(), -1.0f, false);
    Engine::FrameLoop::Step(0.02f);
    const auto forward = Effect(id)->transform()->forward();
    // The difference of the two positions is (0, 0, 10), which has the unit direction (0, 0, 1);
    // the tolerance covers float rounding.
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f);  // from (1, 2, 3) to (1, 2, 13)
    GameRoots::SetGameRoot({});
}

}  // namespace
