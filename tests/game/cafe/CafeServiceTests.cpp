// Creating the café: its template under the game root, its anchors published and the player's tray built on
// the tray root, whose cup spawn root is where the cup stands and whose coffee stand is set up with it.
#include <gtest/gtest.h>

#include "engine/loop/Debug.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/CafeService.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Paths.h"
#include "gameplay/CoffeeBackgroundController.h"
#include "gameplay/StillSurfaceTemplates.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Ref;

// Builds small cafés from templates made in code, so a test can leave out a part and see how setup
// reacts. SetUp supplies the game root and the tray; a café template must be registered by the
// test before it calls CreateCafeSpace.
class CafeSpace : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any café is created, because the service hangs the café under this root.
        GameRoots::SetGameRoot(GameObject::Create("GameRoot")->transform());
        Engine::Resources::RegisterTemplate(std::string(Paths::Cafe::TrayPath), [] {
            auto tray = GameObject::Create("Tray");
            auto component = tray->AddComponent<Tray>();
            auto spawn = GameObject::Create("Cup spawn root");
            spawn->transform()->SetParent(tray->transform());
            // Half a unit up, so that a spawn root left at the tray's origin would be noticed.
            spawn->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
            component->cupSpawnRoot = spawn->transform();
            auto stand = StillSurfaceTemplates::BuildStand();
            stand->transform()->SetParent(tray->transform(), false);
            // An uneven scale, so the test of the recorded scales can tell a value read from the
            // stand from a default of one.
            stand->GetComponent<CoffeeBackgroundController>()->standCoffee->transform()->SetLocalScale({2, 1, 2});
            // Deliberately off the origin: the test expects a local position of zero, which holds
            // only if setup moves the tray.
            tray->transform()->SetLocalPosition({3.0f, 3.0f, 3.0f});  // the café places it at its anchor
            return tray;
        });
    }
    // The two flags choose how much of the café exists. The second has an effect only together
    // with the first, since the tray root is a field of the CafeRoots component.
    void RegisterCafe(bool withRoots, bool withTrayRoot) {
        // The flags are captured by value because the builder runs later, when the template is
        // loaded and this call's parameters are gone.
        Engine::Resources::RegisterTemplate(std::string(Paths::Cafe::CafeSpacePath), [=] {
            auto cafe = GameObject::Create("Cafe_space");
            cafe->AddComponent<Cafe>();
            if (withRoots) {
                auto roots = cafe->AddComponent<CafeRoots>();
                if (withTrayRoot) {
                    auto trayRoot = GameObject::Create("Tray root");
                    trayRoot->transform()->SetParent(cafe->transform());
                    trayRoot->transform()->SetLocalPosition({1.0f, 0.0f, 2.0f});
                    roots->trayRoot = trayRoot->transform();
                }
            }
            return cafe;
        });
    }

    // Declared ahead of the service, so it is constructed first and destroyed last, and the
    // service lives entirely within it.
    GameplayTests::ContentWorld content;
    CafeService service;
};

TEST_F(CafeSpace, TheCafeStandsUnderTheGameRootWithTheTrayOnItsRoot) {
    RegisterCafe(true, true);
    // Registering a template alone creates nothing; the café exists from CreateCafeSpace on.
    EXPECT_FALSE(service.ActiveCafe());
    service.CreateCafeSpace();
    auto cafe = service.ActiveCafe();
    ASSERT_TRUE(cafe);
    EXPECT_EQ(cafe->transform()->parent(), GameRoots::GameRoot());
    auto tray = cafe->CurrentTray();
    ASSERT_TRUE(tray);
    EXPECT_EQ(tray->transform()->parent(), CafeRoots::TrayRoot());
    // The template's offset of (3, 3, 3) is gone: the tray sits exactly on its root, which itself
    // stands at (1, 0, 2) in the café.
    EXPECT_EQ(tray->transform()->localPosition(), Engine::Vector3::zero);
    ASSERT_TRUE(tray->CupSpawnRoot());
    EXPECT_EQ(tray->CupSpawnRoot()->parent(), tray->transform());
    EXPECT_EQ(tray->CupSpawnRoot()->localPosition(), Engine::Vector3(0.0f, 0.5f, 0.0f));
}

TEST_F(CafeSpace, TheQueuePathOnTheCafeIsSetUpWithIt) {
    // A template of its own, because the queue component and its path are not among the parts that
    // RegisterCafe can add.
    Engine::Resources::RegisterTemplate(std::string(Paths::Cafe::CafeSpacePath), [] {
        auto cafe = GameObject::Create("Cafe_space");
        cafe->AddComponent<Cafe>();
        auto trayRoot = GameObject::Create("Tray root");
        trayRoot->transform()->SetParent(cafe->transform());
        cafe->AddComponent<CafeRoots>()->trayRoot = trayRoot->transform();
        auto path = GameObject::Create("Queue path");
        path->transform()->SetParent(cafe->transform());
        auto pathComponent = path->AddComponent<Engine::TweenPathComponent>();
        // Two waypoints 30 apart on z make a straight path, so its length can be checked as
        // exactly 30.
        pathComponent->wps = {Engine::Vector3(0, 0, 30), Engine::Vector3(0, 0, 0)};
        cafe->AddComponent<CafeCharactersQueue>()->queuePath = pathComponent;
        return cafe;
    });
    service.CreateCafeSpace();
    auto queue = service.ActiveCafe()->CharactersQueue();
    ASSERT_TRUE(queue);
    EXPECT_FLOAT_EQ(queue->PathLength(), 30.0f);
    // The template fills in nothing but the queue's path, so the appear root found here comes from
    // the queue's setup.
    EXPECT_EQ(queue->CharacterAppearRoot()->parent(), service.ActiveCafe()->transform());
}

TEST_F(CafeSpace, TheTraysStandIsFoundAndItsNormalScalesRecorded) {
    RegisterCafe(true, true);
    service.CreateCafeSpace();
    auto stand = service.ActiveCafe()->CurrentTray()->CoffeeBackground();
    ASSERT_TRUE(stand);
    // Matches the scale given to the stand in SetUp, while the back stand was left alone and so
    // records one.
    EXPECT_EQ(stand->StandCoffeeScaleBackStart(), Engine::Vector3(2, 1, 2));
    EXPECT_EQ(stand->BackStandCoffeeScaleBackStart(), Engine::Vector3::one);
}

TEST_F(CafeSpace, ATrayWithoutAStandHasNoneAndSaysSo) {
    // A bare tray made by hand, not from the registered template, which would bring a stand along.
    auto tray = GameObject::Create("Tray")->AddComponent<Tray>();
    // The capture has to be alive before Initialize, or the message would be missed.
    Engine::LogCapture log;
    tray->Initialize();
    EXPECT_FALSE(tray->CoffeeBackground());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "[Tray]: the tray has no coffee stand."));
}

TEST_F(CafeSpace, ACafeWithoutItsPartsOrTemplatesCannotBeSetUp) {
    // SetUp registers the tray alone, so this first call fails on the missing café template. The
    // two that follow fail on a café without CafeRoots and on roots without a tray root.
    EXPECT_THROW(service.CreateCafeSpace(), Core::InvalidOperationException);  // no café template
    RegisterCafe(false, false);
    EXPECT_THROW(service.CreateCafeSpace(), Core::InvalidOperationException);
    RegisterCafe(true, false);
    EXPECT_THROW(service.CreateCafeSpace(), Core::InvalidOperationException);
}

}  // namespace
