// Buying, revealing and setting café levels: money and level move on a purchase while the furniture waits for the
// reveal, every anchor stands at its type's object level, swaps flash and puff a cloud, and the UA switch hides
// the furniture.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/CafeService.h"
#include "game/flow/Data.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "game/levels/AdvertisingAbTestData.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Transform;
using Type = UpgradeCafeType;

Ref<Transform> Anchor(const Ref<GameObject>& parent, const std::string& name) {
    auto anchor = GameObject::Create(name);
    anchor->transform()->SetParent(parent->transform());
    return anchor->transform();
}

class CafeUpgrades : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TweenManager::AttachToFrameLoop();
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        CafeUpgradeData::RegisterAsset();
        auto table = Engine::Resources::Load<CafeUpgradeData>(Paths::Data::CafeUgpradeDataPath);
        ASSERT_TRUE(table);
        // One fixed set of upgrades is applied before the table is shared through Data and its
        // paths are registered, so the prices and levels expected below all refer to the same set.
        table->UpdateUpgrades(AdvertisingAbTestData::DefaultUpgrades2);
        Data::SetCafeUpgrade(table);
        RegisterObjects(*table);
        Engine::Resources::RegisterTemplate(std::string(Paths::Vfx::UpgradeCloud),
                                            [] { return GameObject::Create("Cloud"); });
        Engine::Resources::RegisterTemplate(std::string(Paths::Cafe::TrayPath), [] {
            return GameObject::Create("Tray")->AddComponent<Tray>()->gameObject();
        });
        Engine::Resources::RegisterTemplate(std::string(Paths::Cafe::CafeSpacePath), [] { return BuildCafe(); });
        GameRoots::SetGameRoot(GameObject::Create("GameRoot")->transform());
        player = std::make_shared<PlayerDataService>();
        Services::SetPlayerData(player);
        ua = std::make_shared<UaService>();
        Services::SetUa(ua);
        service.OnCafeUpgrade.Subscribe([this](CafeService&) { ++raised; });
    }

    // Every object template is an empty object named after its path's last part ("Chair_2").
    static void RegisterObjects(const CafeUpgradeData& table) {
        // The range ends at Chair2, so a type with a higher enum value would get no templates
        // here.
        for (int value = 1; value <= static_cast<int>(Type::Chair2); ++value) {
            const auto type = static_cast<Type>(value);
            if (!table.HasUpgradeCafeByType(type)) continue;
            // The table is asked for level after level until it throws, so the number of levels
            // per type is not repeated here. An exception of another kind would escape and fail
            // the setup.
            for (int level = 1;; ++level) {
                std::string path;
                try {
                    path = table.GetUpgradeObjectPath(type, level);
                } catch (const Core::ArgumentOutOfRangeException&) {
                    break;
                }
                // The path is captured by copy because the template runs long after this loop's
                // variable is gone.
                Engine::Resources::RegisterTemplate(path, [path] {
                    // "x/y/Chair_2" gives "Chair_2". Without a slash, rfind gives npos, and adding
                    // one wraps to 0, so the whole path becomes the name.
                    auto object = GameObject::Create(path.substr(path.rfind('/') + 1));
                    object->AddComponent<CafeObjectUpgrade>();
                    return object;
                });
            }
        }
    }

    // Two chairs (the first with an editor placeholder and two effect points), one table, rug, lamp, both decors
    // and a shelf.
    static Ref<GameObject> BuildCafe() {
        auto cafe = GameObject::Create("Cafe_space");
        cafe->AddComponent<CafeRoots>()->trayRoot = Anchor(cafe, "Tray root");
        auto controller = cafe->AddComponent<CafeUpgradeController>();
        cafe->AddComponent<Cafe>();
        auto chair = Anchor(cafe, "Chair A");
        // The placeholder is Chair A's first child, which is how a test finds it again with
        // GetChild(0).
        Anchor(chair->gameObject(), "Placeholder");
        controller->upgradeRoots[Type::Chair] = {chair, Anchor(cafe, "Chair B")};
        // The effect points hang under the café, not the chair, so anything later found beneath
        // them is a cloud. Chair B has no entry.
        controller->upgradeEffectRoots.push_back({chair, {Anchor(cafe, "Puff 1"), Anchor(cafe, "Puff 2")}});
        for (auto type : {Type::Table, Type::Rug, Type::Lamp, Type::Decor1, Type::Decor2, Type::Shelf1}) {
            controller->upgradeRoots[type] = {Anchor(cafe, std::string(Core::EnumName(type)))};
        }
        return cafe;
    }

    // Usable only once CreateCafeSpace has run, as the controller belongs to the active café.
    Ref<CafeUpgradeController> Controller() const { return service.ActiveCafe()->UpgradeController(); }
    // The name of what stands at each anchor of the type, in anchor order.
    std::vector<std::string> Standing(Type type) const {
        std::vector<std::string> names;
        for (const auto& record : Controller()->CachedUpgradeObjectRoots()) {
            // An anchor with nothing on it still gives an entry, "-", so the list's length and
            // order keep matching the anchors.
            if (record.upgradeType == type) names.push_back(record.cafeObject ? record.cafeObject->name() : "-");
        }
        return names;
    }
    // The first anchor of the type.
    const CafeUpgradeController::CachedUpgradeObjectRoot& First(Type type) const {
        for (const auto& record : Controller()->CachedUpgradeObjectRoots()) {
            if (record.upgradeType == type) return record;
        }
        throw std::logic_error("no anchor");
    }
    static void Frames(int count) {
        // A frame is 0.05 s, so 12 frames are 0.6 s and 30 are 1.5 s.
        for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(0.05f);
    }

    // Declared first, so it is built before the services and destroyed after them.
    GameplayTests::ContentWorld content;
    std::shared_ptr<PlayerDataService> player;
    std::shared_ptr<UaService> ua;
    CafeService service;
    int raised = 0;
};

using Names = std::vector<std::string>;

TEST_F(CafeUpgrades, ACafeIsBuiltAtTheSavedLevelWithItsPlaceholdersHidden) {
    // The saved level must be set before the café is created. Café levels and object levels are
    // different numbers: café level 11 means chairs at 3 but the table and rug at 2.
    player->SetCafeUpgradeLevel(11);
    service.CreateCafeSpace();
    EXPECT_EQ(Standing(Type::Chair), (Names{"Chair_3(Clone)", "Chair_3(Clone)"}));
    EXPECT_EQ(Standing(Type::Table), (Names{"Table_2(Clone)"}));
    EXPECT_EQ(Standing(Type::Rug), (Names{"Rug_2(Clone)"}));
    const auto& chair = First(Type::Chair);
    EXPECT_FALSE(chair.root->GetChild(0)->gameObject()->activeSelf());
    EXPECT_EQ(chair.effectRoots.size(), 2u);
    EXPECT_EQ(raised, 0);
}

TEST_F(CafeUpgrades, BuyingTakesThePriceAndRaisesTheLevelButTheFurnitureWaitsForTheReveal) {
    service.CreateCafeSpace();
    // The second level costs 250, so 300 leaves 50.
    player->SetMoney(300);
    ASSERT_TRUE(service.UpgradeCafe());
    EXPECT_EQ(player->Money(), 50);
    EXPECT_EQ(player->CafeUpgradeLevel(), 2);
    EXPECT_EQ(raised, 1);
    // Waiting 1.5 s shows that time alone never brings the new furniture in; it takes the call to
    // ShowCafeObjectUpgrade.
    Frames(30);
    EXPECT_EQ(Standing(Type::Chair), (Names{"Chair_1(Clone)", "Chair_1(Clone)"}));

    service.ShowCafeObjectUpgrade();
    EXPECT_EQ(Standing(Type::Chair), (Names{"Chair_1(Clone)", "Chair_1(Clone)"}));  // flashing first
    Frames(12);
    EXPECT_EQ(Standing(Type::Chair), (Names{"Chair_2(Clone)", "Chair_2(Clone)"}));
    EXPECT_EQ(Standing(Type::Table), (Names{"Table_2(Clone)"}));
    // Café level 2 brings a new chair and table but leaves this shelf at its first level.
    EXPECT_EQ(Standing(Type::Shelf1), (Names{"Shelf1_1(Clone)"}));
}

TEST_F(CafeUpgrades, BuyingWithTooLittleMoneyLeavesNoneAndTheLastLevelCannotBeBought) {
    service.CreateCafeSpace();
    // The price of 250 is more than the 100 held, yet the purchase goes through and the money
    // stops at 0 instead of falling to -150. The true result therefore does not mean the full
    // price was paid.
    player->SetMoney(100);
    EXPECT_TRUE(service.UpgradeCafe());
    EXPECT_EQ(player->Money(), 0);
    // 15 is the last level. Writing it straight to the player data raises no event, so the count
    // at the end is still the one from the first purchase.
    player->SetCafeUpgradeLevel(15);
    player->SetMoney(99999);
    EXPECT_FALSE(service.UpgradeCafe());
    EXPECT_EQ(player->Money(), 99999);
    EXPECT_EQ(player->CafeUpgradeLevel(), 15);
    EXPECT_EQ(raised, 1);
}

TEST_F(CafeUpgrades, BuyingBeforeTheCafeExistsIsAnError) {
    try {
        service.UpgradeCafe();
        // FAIL returns from the test without throwing, so the handler below cannot swallow it.
        FAIL() << "no error";
    } catch (const Core::InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), "Cafe is not created!");
    }
}

TEST_F(CafeUpgrades, SettingALevelClampsItAndRebuildsEveryObjectWithAPuffButNoFlash) {
    struct Case {
        int asked;
        int stored;
        const char* chair;
        const char* shelf;
    };
    service.CreateCafeSpace();
    // The café starts at level 1, so asking for 0 stores 1 and changes nothing in level, while 99
    // stores 15 and changes both chair and shelf.
    for (const auto& [asked, stored, chair, shelf] :
         {Case{0, 1, "Chair_1(Clone)", "Shelf1_1(Clone)"}, Case{99, 15, "Chair_3(Clone)", "Shelf1_2(Clone)"}}) {
        SCOPED_TRACE(asked);
        // Kept to tell the new shelf from the old by identity, since in the first case both carry
        // the same name.
        const auto shelfBefore = First(Type::Shelf1).cafeObject;
        raised = 0;
        service.SetCafeUpgradeLevel(asked);
        EXPECT_EQ(player->CafeUpgradeLevel(), stored);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(Standing(Type::Chair), (Names{chair, chair}));
        // No frame has run since the call, so the swap happened inside it, with no flash left to
        // play.
        EXPECT_FALSE(First(Type::Chair).tween.IsActive());
        EXPECT_FALSE(First(Type::Chair).cafeObject->IsUnflashing());
        // Created again even where the level did not change; the cloud stands at each point of the first chair.
        EXPECT_NE(First(Type::Shelf1).cafeObject, shelfBefore);
        EXPECT_EQ(First(Type::Shelf1).cafeObject->name(), shelf);
        const auto& points = First(Type::Chair).effectRoots;
        // Without this check an empty list would let the loops below pass without testing
        // anything.
        ASSERT_EQ(points.size(), 2u);
        for (const auto& point : points) EXPECT_EQ(point->childCount(), 1);
        // The clouds must be gone before the next case, or its count of one per point would
        // include old ones.
        Frames(25);  // 1.25 s
        for (const auto& point : points) EXPECT_EQ(point->childCount(), 0);
    }
}

TEST_F(CafeUpgrades, ASecondSwapWhileTheFirstFlashesEndsWithTheLaterObjectCreatedOnce) {
    service.CreateCafeSpace();
    auto controller = Controller();
    controller->Upgrade(Type::Lamp, 2, true);
    // After 0.2 s the first swap is still flashing, so the request for level 3 arrives before lamp
    // 2 has been created.
    Frames(4);
    controller->Upgrade(Type::Lamp, 3, true);
    Frames(12);
    EXPECT_EQ(Standing(Type::Lamp), (Names{"Lamp_3(Clone)"}));
    EXPECT_EQ(First(Type::Lamp).root->childCount(), 1);  // the later object only
    // Another 0.6 s lets the new lamp finish its own flash and return to full size.
    Frames(12);
    for (const auto& record : Controller()->CachedUpgradeObjectRoots()) {
        if (record.upgradeType != Type::Lamp) continue;
        EXPECT_EQ(record.cafeObject->transform()->localScale(), Engine::Vector3::one);
        EXPECT_FALSE(record.cafeObject->IsUnflashing());
    }
}

TEST_F(CafeUpgrades, TheUaSwitchHidesAndShowsTheFurnitureButNotTheShelves) {
    service.CreateCafeSpace();
    ua->SetShowCafeObjects(false);
    for (const auto& record : Controller()->CachedUpgradeObjectRoots()) {
        // No frame is stepped, so the switch acts within the call. The expected state is active
        // for the shelf and inactive for every other type.
        EXPECT_EQ(record.root->gameObject()->activeSelf(), record.upgradeType == Type::Shelf1)
            << Core::EnumName(record.upgradeType);
    }
    ua->SetShowCafeObjects(true);
    for (const auto& record : Controller()->CachedUpgradeObjectRoots()) {
        EXPECT_TRUE(record.root->gameObject()->activeSelf());
        if (record.upgradeType == Type::Chair) {
            // Hiding switches the anchors off and keeps what stands on them, so the chairs are
            // still there when shown again.
            EXPECT_TRUE(record.cafeObject);
        }
    }
}

}  // namespace
