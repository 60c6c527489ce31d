// The shipped café at its levels: every anchor of the room carries the object of its type's level, and the game
// camera's menu view of the starting café and of the finished one ($BREWDOCK_PNG_DIR, else the temporary folder's
// "brewdock-cafe") shows the furniture change; a picture of the finished drink's take-away copy on the counter.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/cafe/CafeCharactersQueue.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/CafeService.h"
#include "game/cafe/characters/CharacterService.h"
#include "game/flow/Data.h"
#include "tests/gameplay/CupRig.h"

namespace {

using Type = UpgradeCafeType;
using Levels = std::map<Type, int>;

// The tests set a café level on the live service and judge it in two ways: by the upgrade
// controller's records, and by pictures rendered through a temporary camera.
class CafeLevels : public ::testing::Test {
protected:
    Engine::Ref<CafeUpgradeController> Controller() const {
        // Looked up afresh on each call, so a test works with the controller of whichever café is
        // active at that moment.
        return Services::Cafe()->ActiveCafe()->UpgradeController();
    }
    // The game camera at the menu's view, 540 x 960.
    Engine::Ref<Engine::RenderTexture> MenuView() const {
        auto picture = Engine::Object::Create<Engine::RenderTexture>(540, 960, 24);
        auto eye = Engine::GameObject::Create("GameCamera");
        auto view = CafeRoots::StartCameraLookRoot();
        // The pose comes from the start camera anchor, not from numbers here, so moving that
        // anchor in the scene moves the pictures below with it.
        eye->transform()->SetPositionAndRotation(view->position(), view->rotation());
        auto camera = eye->AddComponent<Engine::Camera>();
        camera->SetFieldOfView(60.0f);
        camera->SetNearClipPlane(1.0f);
        camera->SetFarClipPlane(1000.0f);
        // A fixed background colour means that pixels no object covers are equal in two pictures,
        // which the pixel comparison below depends on.
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Engine::Color(0.2f, 0.2f, 0.22f, 1.0f));
        camera->SetTargetTexture(picture);
        // Draws into the picture at once, without waiting for a frame, so the camera object can be
        // destroyed right after while the picture lives on with the caller.
        camera->Render();
        Engine::Object::Destroy(eye);
        return picture;
    }

    GameplayTests::CupRig rig{true};
};

TEST_F(CafeLevels, EveryAnchorStandsAtItsTypesObjectLevel) {
    // A type left out of these maps is not checked for its level at that café level; the loop
    // still requires an object at its anchor.
    const Levels first = {{Type::Table, 1},         {Type::Chair, 1},     {Type::Chair2, 1},    {Type::Lamp, 1},
                          {Type::CoffeeMachine, 1}, {Type::TableFood, 1}, {Type::BarCounter, 1}};
    const Levels eleventh = {{Type::Table, 2}, {Type::Chair, 3},         {Type::Chair2, 3},    {Type::Lamp, 2},
                             {Type::Rug, 2},   {Type::CoffeeMachine, 2}, {Type::TableFood, 1}, {Type::Shelf2, 2},
                             {Type::Flags, 2}, {Type::BarCounter, 2},    {Type::Pictures, 2}};
    const Levels last = {{Type::Table, 2},     {Type::Chair, 3},  {Type::Chair2, 3},
                         {Type::Lamp, 3},      {Type::Rug, 3},    {Type::CoffeeMachine, 3},
                         {Type::TableFood, 2}, {Type::Decor1, 2}, {Type::Shelf1, 2}};
    for (const auto& [cafeLevel, expected] : {std::pair{1, first}, std::pair{11, eleventh}, std::pair{15, last}}) {
        SCOPED_TRACE(cafeLevel);
        // The same café is raised in place from 1 to 11 to 15, so this also covers old objects
        // giving way to new ones when levels are skipped.
        Services::Cafe()->SetCafeUpgradeLevel(cafeLevel);
        for (const auto& record : Controller()->CachedUpgradeObjectRoots()) {
            // Comes before the lookup on purpose: an anchor without an object stops the test even
            // when its type has no expected level.
            ASSERT_TRUE(record.cafeObject) << Core::EnumName(record.upgradeType);
            auto found = expected.find(record.upgradeType);
            if (found == expected.end()) continue;
            // The name shows which template was instantiated: Chair at object level 3 must read
            // "Chair_3(Clone)".
            EXPECT_EQ(record.cafeObject->name(), std::string(Core::EnumName(record.upgradeType)) + "_" +
                                                     std::to_string(found->second) + "(Clone)");
            EXPECT_EQ(record.cafeObject->transform()->parent(), record.root);
        }
    }
}

TEST_F(CafeLevels, TheMenuViewShowsTheStartingAndTheFinishedCafe) {
    const auto folder = GameplayTests::PourPngFolder("brewdock-cafe");
    Services::Cafe()->SetCafeUpgradeLevel(1);
    // 80 frames are about 1.3 seconds at 60 frames a second. Both pictures wait equally long, so
    // passing effects do not count as a furniture change.
    rig.Frames(80);  // the upgrade clouds have gone
    auto starting = MenuView();
    ASSERT_TRUE(starting->WritePng((folder / "cafe_level_1.png").string()));
    Services::Cafe()->SetCafeUpgradeLevel(15);
    rig.Frames(80);
    auto finished = MenuView();
    ASSERT_TRUE(finished->WritePng((folder / "cafe_level_15.png").string()));

    const auto a = starting->colorBuffer();
    const auto b = finished->colorBuffer();
    ASSERT_EQ(a.size(), b.size());
    int changed = 0;
    // Four values make up a pixel, hence the step of 4; the fourth, alpha, is left out of the
    // comparison.
    for (std::size_t i = 0; i < a.size(); i += 4) {
        // The three channel differences are summed, so a pixel 10 off in each channel gives 30 and
        // is not counted, while 11, 10 and 10 give 31 and is. Slight shading noise stays below
        // that.
        if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 30) ++changed;
    }
    // A twentieth of the picture, 518400 / 20 = 25920 pixels, has to differ.
    EXPECT_GT(changed, 540 * 960 / 20) << "the furniture looks the same";
}

TEST_F(CafeLevels, TheFinishedDrinksCopyStandsOnTheCounterInThePlayersPlace) {
    // The drawing has to exist before the take-away cup is made, because the cup shows a copy of
    // it.
    rig.PaintPicture();
    auto cafe = Services::Cafe()->ActiveCafe();
    // Clears the player's cup and tray from the counter first, so the picture shows the copy in
    // their place.
    cafe->SetVisibleCupAndTray(false);
    // The empty last argument stands for a drink without toppings.
    Services::Cafe()->TakeCupHelper().CreateTakeableCup(CupType::Default, ThemeType::First,
                                                        *Services::Level()->CurrentLevelInfo(), rig.controller, {});
    rig.Frames(2);
    auto view = MenuView();
    ASSERT_TRUE(view->WritePng((GameplayTests::PourPngFolder("brewdock-cafe") / "cafe_take_away_cup.png").string()));
}

}  // namespace

// The menu sets the queue out in the room: every customer inside the café, the front one at the counter.
TEST_F(CafeLevels, TheMenuViewShowsTheQueueWalkedUpToTheCounter) {
    rig.State(GameStateType::Menu);
    // Ten seconds at 60 frames a second, time for the whole queue to walk in and come to rest; the
    // checks below assume that nobody is still moving.
    rig.Frames(600);
    auto& characters = *Services::Character();
    ASSERT_EQ(characters.QueueCharactersCount(), Data::Characters()->QueueCharactersCount());
    EXPECT_FALSE(characters.IsQueueMoving());
    // Customers stop a fiftieth of their last walk short of its end.
    const auto end = Services::Cafe()->ActiveCafe()->CharactersQueue()->GetPointPathByPercent(1.0f);
    // The tolerance follows from that fiftieth: 10 units allow for a last walk of up to 500.
    EXPECT_LT(Engine::Vector3::Distance(characters.ActiveCharacter()->transform()->position(), end), 10.0f);
    auto view = MenuView();
    ASSERT_TRUE(view->WritePng((GameplayTests::PourPngFolder("brewdock-cafe") / "cafe_menu_queue.png").string()));
}
