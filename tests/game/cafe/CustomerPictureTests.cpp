// A picture to look at ($BREWDOCK_PNG_DIR, else the temporary folder's "brewdock-customers"): through the game
// camera, three customers queued up to the counter and the served one walking out with the take-away cup. The
// room is a plain stand-in of floor, wall and counter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/loop/Screen.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/TransformTweens.h"
#include "game/cafe/characters/CharacterCupHandOver.h"
#include "game/cafe/characters/CharacterService.h"
#include "game/levels/LevelService.h"
#include "gameplay/PropParts.h"
#include "tests/game/cafe/CustomerRig.h"
#include "tests/game/levels/LevelTestSupport.h"

namespace {

using namespace CustomerTests;
using Engine::Color;

// A variable that is set but empty counts as not set. Creating a folder that already exists is no
// error, so repeated runs use the same one.
std::filesystem::path PngFolder() {
    const char* chosen = std::getenv("BREWDOCK_PNG_DIR");
    std::filesystem::path folder = chosen && *chosen ? std::filesystem::path(chosen)
                                                     : std::filesystem::temp_directory_path() / "brewdock-customers";
    std::filesystem::create_directories(folder);
    return folder;
}

// The material's second colour is the first at 60 percent, so a channel of 0.5 becomes 0.3; alpha
// stays at 1.
void Block(const char* name, Vector3 size, Vector3 at, Color color) {
    auto object = GameObject::Create(name);
    PropParts::MeshChild(object, "Mesh", Engine::MeshPrimitives::Box(size),
                         PropParts::LitMaterial(color, Color(color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1.0f)),
                         at);
}

// A take-away cup the hand-over puts straight into the hand.
Ref<GameObject> TakeAwayCup() {
    auto cup = GameObject::Create("Take-away cup");
    cup->transform()->SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
    PropParts::MeshChild(cup, "Body", Engine::MeshPrimitives::Cylinder(1.8f, 2.3f, 5.0f),
                         PropParts::LitMaterial(Color(0.97f, 0.97f, 0.95f, 1.0f), Color(0.7f, 0.7f, 0.68f, 1.0f)),
                         Vector3(0.0f, 0.5f, 0.0f));
    PropParts::MeshChild(cup, "Lid", Engine::MeshPrimitives::Cylinder(2.4f, 2.1f, 0.8f),
                         PropParts::LitMaterial(Color(0.45f, 0.28f, 0.16f, 1.0f), Color(0.3f, 0.18f, 0.1f, 1.0f)),
                         Vector3(0.0f, 3.3f, 0.0f));
    return cup;
}

// Pixels of the square around (x, y) that differ between two renders of the same view.
int PixelsChanged(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width, int height, int x, int y) {
    int count = 0;
    // The window is 30 by 30 pixels and is cut off at the picture's edges, so at most 900 pixels
    // are compared and a point near or beyond an edge never reads outside the buffers.
    for (int row = std::max(0, y - 15); row < std::min(height, y + 15); ++row) {
        for (int column = std::max(0, x - 15); column < std::min(width, x + 15); ++column) {
            // Rows follow one another with four bytes to a pixel: in a picture 540 wide, column 2
            // of row 1 starts at (540 + 2) * 4 = 2168.
            const size_t at = (static_cast<size_t>(row) * width + column) * 4;
            // Adds up the differences of the first three bytes and leaves the fourth out.
            // Differences of 10, 20 and 15 make 45 and count as a change, while 10, 10 and 10 make
            // 30 and do not.
            const int d = std::abs(a[at] - b[at]) + std::abs(a[at + 1] - b[at + 1]) + std::abs(a[at + 2] - b[at + 2]);
            if (d > 40) ++count;
        }
    }
    return count;
}

// Queues customers, serves the first with three stars, fills the queue again and stops the clock
// while the served one is walking out. The view is then rendered with and without the customers,
// and each of them must have changed enough pixels around its own place.
TEST(CustomerPicture, ThreeQueuedAndTheServedOneWalkingOutWithTheCup) {
    constexpr int Width = 540, Height = 960;
    const Color wall(0.93f, 0.84f, 0.72f, 1.0f);
    // The stand-in room is laid out in units of the customers' model, then scaled to the café's size.
    constexpr float k = CharacterTemplates::Scale;
    // The first list is the queue's path, which ends at the counter; the separate last point is
    // the exit the served customer walks to.
    CustomerRig rig({Vector3(-110, 0, 70) * k, Vector3(-60, 0, 30) * k, Vector3(-10, 0, 8) * k, Vector3(18, 0, 0) * k},
                    Vector3(-5, 0, 130) * k);
    rig.data->SetQueue(3, 24.0f * k, 30.0f * k);
    // The screen gets the size of the texture, so points the camera projects can be used directly
    // as pixels of the picture. The size is global and is set again at the end.
    Engine::Screen::SetSize(Width, Height);
    Block("Floor", Vector3(400, 1, 400) * k, Vector3(0, -0.5f, 0) * k, Color(0.62f, 0.45f, 0.32f, 1.0f));
    Block("Wall", Vector3(4, 120, 400) * k, Vector3(-160, 60, 0) * k, wall);
    // The counter is 14 high with its middle at 7, so it stands on the floor at 0. Its top, 1.2
    // thick around 14.6, reaches from 14 to 15.2, the height at which the cup is put down.
    Block("Counter", Vector3(20, 14, 90) * k, Vector3(40, 7, 0) * k, Color(0.5f, 0.32f, 0.2f, 1.0f));
    Block("CounterTop", Vector3(22, 1.2f, 92) * k, Vector3(40, 14.6f, 0) * k, Color(0.85f, 0.8f, 0.72f, 1.0f));

    auto picture = Engine::Object::Create<Engine::RenderTexture>(Width, Height, 24);
    auto camera = GameObject::Create("GameCamera")->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(wall);
    camera->SetFieldOfView(50.0f);
    camera->SetTargetTexture(picture);
    // Every layer but the interface is drawn, so nothing on that layer covers the customers or
    // enters the pixel comparison.
    camera->SetCullingMask(~Engine::LayerMask::GetMask({"UI"}));
    camera->transform()->SetPosition(Vector3(165, 70, 8) * k);
    camera->transform()->LookAt(Vector3(-40, 10, 8) * k);
    GameRoots::SetGameCamera(camera);

    auto cup = TakeAwayCup();
    cup->transform()->SetPosition(Vector3(36, 15.2f, -8) * k);
    // The cup goes under the hand only when the sequence plays, so it stays on the counter until
    // then. It then moves to the hand's own origin in 0.3 seconds.
    CharacterCupHandOver::Set([cup](const Ref<Engine::Transform>& hand) {
        auto sequence = Engine::Sequence::Create();
        sequence.AppendCallback([cup, hand] {
            cup->transform()->SetParent(hand, true);
            cup->transform()->SetLocalRotation(Engine::Quaternion::identity);
        });
        sequence.Append(Engine::TransformTweens::LocalMove(cup->transform(), Vector3::zero, 0.3f));
        return sequence;
    });

    auto ua = std::make_shared<UaService>();
    Services::SetUa(ua);
    LevelService levels(*rig.player, *ua, LevelTests::Table({LevelTests::Level("Heart")}));
    levels.InitializeLevel();
    const LevelInfo level = *levels.CurrentLevelInfo();
    CharacterService service(*rig.cafe);
    service.AddCharactersToQueue(level, levels.GroupHelper(), CharacterType::None);
    const auto served = service.ActiveCharacter();
    // Three stars, so the served customer claps before taking the cup; the wait below is worked
    // out from that clip.
    service.KickCharacterFromCafe(level, 3);
    // The kick leaves a place free in the queue. Filling it again brings the count back to three
    // beside the one that is leaving.
    service.AddCharactersToQueue(level, levels.GroupHelper(), CharacterType::None);
    // The clapping, 1 second for the take clip and 1.6 seconds of walking: late enough to be away
    // from the counter, early enough not to have left. The asserts below check that this moment
    // was met.
    CustomerRig::Seconds(served->GetDurationState(CharacterStateType::Clapping) + 1.0f + 1.6f);
    ASSERT_TRUE(served);
    ASSERT_EQ(served->LastState(), CharacterStateType::WalkWithCup);
    ASSERT_EQ(cup->transform()->parent(), served->handCupRoot);
    ASSERT_EQ(service.QueueCharactersCount(), 3);

    camera->Render();
    const auto file = PngFolder() / "customers_queue_and_leaving.png";
    ASSERT_TRUE(picture->WritePng(file.string()));
    const auto bytes = picture->colorBuffer();
    // The second render goes into the same texture, so the first picture has to be copied out
    // before it.
    const std::vector<uint8_t> withCustomers(bytes.begin(), bytes.end());
    std::vector<Ref<Character>> shown{served};
    for (const auto& entry : service.QueueCharacters()) shown.push_back(entry.Character);
    // Only the customers are switched off, so the room is the same in both renders. The cup hangs
    // under the served customer's hand and disappears with it.
    for (const auto& customer : shown) customer->gameObject()->SetActive(false);
    camera->Render();
    const auto emptyBytes = picture->colorBuffer();
    const std::vector<uint8_t> without(emptyBytes.begin(), emptyBytes.end());
    for (const auto& customer : shown) {
        // Aims 16 model units above the feet, at the figure and not at the floor. At least about a
        // third of the 900 pixels there must have changed.
        const Vector3 at = camera->WorldToScreenPoint(customer->transform()->position() + Vector3(0, 16, 0) * k);
        EXPECT_GT(PixelsChanged(withCustomers, without, Width, Height, static_cast<int>(at.x), static_cast<int>(at.y)),
                  300)
            << Core::EnumName(customer->CharacterType()) << " at " << at.x << ", " << at.y;
    }
    // The stored function holds a reference to the cup and would otherwise stay set for the tests
    // that follow.
    CharacterCupHandOver::Set({});
    Engine::Screen::SetSize(1080, 1920);
}

}  // namespace
