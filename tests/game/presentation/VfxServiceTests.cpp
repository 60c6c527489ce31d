// Effects by kind: made under their root with a new identifier, destroyed by identifier or after their lifetime.
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/Paths.h"
#include "game/presentation/VfxService.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Ref;

class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TweenManager::AttachToFrameLoop();
        Engine::Resources::RegisterTemplate(Paths::Vfx::GetVfxPath(VfxType::CupSteamInGame), [] {
            auto object = GameObject::Create("Steam");
            object->AddComponent<Vfx>();
            return object;
        });
        Engine::Resources::RegisterTemplate(Paths::Vfx::GetVfxPath(VfxType::Poof),
                                            [] { return GameObject::Create("Poof"); });
        root->transform()->SetPosition(Engine::Vector3(1, 2, 3));
    }
    Ref<GameObject> Effect(const std::string& id) const {
        for (const auto& child : root->transform()->GetChildren()) {
            if (auto vfx = child->gameObject()->GetComponent<Vfx>(); vfx && vfx->Id() == id) return child->gameObject();
        }
        return {};
    }

    GameplayTests::ContentWorld content;
    std::shared_ptr<VfxService> service = std::make_shared<VfxService>();
    Ref<GameObject> root = GameObject::Create("Cup");
};

TEST_F(Effects, AnEffectIsMadeUnderItsRootWithAGuidIdentifier) {
    const std::string id = service->CreateVfx(VfxType::CupSteamInGame, root->transform(), -1.0f, false);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[8], '-');
    EXPECT_TRUE(service->Holds(id));
    auto effect = Effect(id);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->name(), "FX_Coffee_steam_in_game(Clone)");
    EXPECT_NE(service->CreateVfx(VfxType::CupSteamInGame, root->transform(), -1.0f, false), id);
}

TEST_F(Effects, DestroyingByIdentifierForgetsAndDestroysTheEffect) {
    const std::string id = service->CreateVfx(VfxType::CupSteamInGame, root->transform(), -1.0f, false);
    auto effect = Effect(id);
    service->DestroyVfx(id);
    EXPECT_FALSE(service->Holds(id));
    Engine::FrameLoop::Step(0.02f);
    EXPECT_FALSE(effect);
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
    for (int i = 0; i < 4; ++i) Engine::FrameLoop::Step(0.02f);
    EXPECT_TRUE(effect);
    for (int i = 0; i < 4; ++i) Engine::FrameLoop::Step(0.02f);
    EXPECT_FALSE(effect);
    EXPECT_FALSE(service->Holds(id));
    EXPECT_TRUE(service->Holds(forever));
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(Effects, AnEffectThatGoesWithItsParentIsForgotten) {
    const std::string id = service->CreateVfx(VfxType::CupSteamInGame, root->transform(), -1.0f, false);
    Engine::Object::Destroy(root);
    Engine::FrameLoop::Step(0.02f);
    EXPECT_FALSE(service->Holds(id));
}

TEST_F(Effects, SpawnedOnTheWorldItStaysWhereItWasMade) {
    const std::string id = service->CreateVfx(VfxType::CupSteamInGame, root->transform(), -1.0f, true);
    EXPECT_FALSE(Effect(id));
    root->transform()->SetPosition(Engine::Vector3(9, 9, 9));
    auto effects = Engine::Object::FindObjectsOfType<Vfx>();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->transform()->position(), Engine::Vector3(1, 2, 3));
    EXPECT_FALSE(effects[0]->transform()->parent());
}

TEST_F(Effects, AKindWithoutATemplateGivesNoEffect) {
    Engine::LogCapture log;
    EXPECT_EQ(service->CreateVfx(VfxType::ConfettiKey, root->transform(), -1.0f, false), "");
    EXPECT_EQ(service->CreateVfx(VfxType::None, root->transform(), -1.0f, false), "");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "[VfxService]: no effect template for ConfettiKey."));
}

}  // namespace
