// Billboards: turned to their target each frame (in the late step when asked), looking at it or facing its way;
// an unknown mode is logged and changes nothing.
#include <gtest/gtest.h>

#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "game/presentation/Billboard.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

// The target sits ten units along -x from the billboard and is yawed 90 degrees, so its own
// forward is +x. Looking at it gives -x and copying its facing gives +x, which keeps the two modes
// apart.
class Billboards : public ::testing::Test {
protected:
    Billboards() {
        target->SetPosition(Vector3(0.0f, 0.0f, 10.0f));
        target->SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
        billboard->transform()->SetPosition(Vector3(10.0f, 0.0f, 10.0f));
        billboard->SetTarget(target);
    }
    Vector3 Forward() const { return billboard->transform()->forward(); }

    // Declared first, so it is constructed before the two objects below and destroyed after them.
    GameplayTests::ContentWorld content;
    Engine::Ref<Engine::Transform> target = Engine::GameObject::Create("Camera")->transform();
    Engine::Ref<Billboard> billboard = Engine::GameObject::Create("Finger")->AddComponent<Billboard>();
};

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_LT((actual - expected).magnitude(), 1e-4f) << what;
}

TEST_F(Billboards, LookAtFacesTheTargetAndAlignFacesItsWay) {
    struct Case {
        Billboard::BillboardMode mode;
        bool late;
        Vector3 forward;
    };
    const Case cases[] = {{Billboard::BillboardMode::LookAt, false, Vector3(-1.0f, 0.0f, 0.0f)},
                          {Billboard::BillboardMode::LookAt, true, Vector3(-1.0f, 0.0f, 0.0f)},
                          {Billboard::BillboardMode::Align, false, Vector3(1.0f, 0.0f, 0.0f)}};
    for (const auto& c : cases) {
        // The two LookAt cases expect the same forward. Without this reset the late one would pass
        // on the facing left by the case before it.
        billboard->transform()->SetRotation(Quaternion::identity);
        billboard->SetMode(c.mode);
        billboard->useLateUpdate = c.late;
        Engine::FrameLoop::Step(1.0f / 60.0f);
        ExpectNear(Forward(), c.forward, Core::EnumName(c.mode).c_str());
    }
}

TEST_F(Billboards, NoTargetOrNoModeLeavesTheObjectAsItIs) {
    billboard->SetMode(Billboard::BillboardMode::None);
    billboard->RefreshFacing();
    ExpectNear(Forward(), Vector3::forward, "none");
    billboard->SetMode(Billboard::BillboardMode::LookAt);
    // LookAt is set first, so the empty target is the sole reason left for the object not to turn.
    billboard->SetTarget({});
    billboard->RefreshFacing();
    ExpectNear(Forward(), Vector3::forward, "no target");
}

TEST_F(Billboards, AnUnknownModeIsLoggedAndChangesNothing) {
    billboard->SetMode(static_cast<Billboard::BillboardMode>(7));
    // The capture has to exist before the refresh that logs. The number in the message is the raw
    // enum value cast above.
    Engine::LogCapture log;
    billboard->RefreshFacing();
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "Unsupported BillboardMode: 7"));
    ExpectNear(Forward(), Vector3::forward, "unknown");
}

}  // namespace
