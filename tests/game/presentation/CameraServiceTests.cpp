// Camera moves between the café's views and the view geometry at a depth.
#include <gtest/gtest.h>

#include <cmath>

#include "core/errors/Exception.h"
#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameRoots.h"
#include "game/presentation/CameraService.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Ref;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A quaternion and its negation describe the same rotation, so the sign of the dot product is
// dropped. The dot is the cosine of half the angle between them, so 0.9999 accepts a difference of
// roughly 1.6 degrees.
bool SameRotation(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > 0.9999f; }

class CameraMoves : public ::testing::Test {
protected:
    void SetUp() override {
        // Tweens advance with the stepped frames once the manager is attached; the timed checks
        // below depend on it.
        Engine::TweenManager::AttachToFrameLoop();
        camera = GameObject::Create("GameCamera")->AddComponent<Engine::Camera>();
        GameRoots::SetGameCamera(camera);
    }
    // The camera root is shared static state, so it is emptied before the fixture's camera goes
    // away.
    void TearDown() override { GameRoots::SetGameCamera({}); }
    static Ref<Engine::Transform> Root(const char* name, Vector3 position, Vector3 angles) {
        auto root = GameObject::Create(name)->transform();
        root->SetPositionAndRotation(position, Quaternion::Euler(angles));
        return root;
    }
    static void Seconds(float seconds) {
        // The quotient is rounded because a float division can land just under a whole number:
        // 0.36 / 0.02 must give 18 steps, and plain truncation could give 17.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.02f)); ++i) Engine::FrameLoop::Step(0.02f);
    }
    Ref<Engine::Transform> Eye() const { return camera->transform(); }

    GameplayTests::ContentWorld content;
    Ref<Engine::Camera> camera;
    // Built with the fixture, before SetUp registers the camera, so the tests rely on the service
    // looking the camera up later than its constructor.
    CameraService service;
};

TEST_F(CameraMoves, TheStartViewIsTakenAtOnceAndTheOffsetOneStandsEightUnitsToTheRight) {
    auto start = Root("StartCameraLookRoot", Vector3(1, 4, -9), Vector3(20, 10, 0));
    service.SetCameraPosition(start, false);
    ExpectNear(Eye()->position(), Vector3(1, 4, -9));
    EXPECT_TRUE(SameRotation(Eye()->rotation(), start->rotation()));
    // The offset is added in world space: x goes from 1 to 9 and z stays at -9. Along the root's
    // own right axis, yawed by 10 degrees, the camera would end near x 8.88 and z -10.39 instead.
    service.SetCameraPosition(start, true);
    ExpectNear(Eye()->position(), Vector3(9, 4, -9));
    EXPECT_TRUE(SameRotation(Eye()->rotation(), start->rotation()));
    ExpectNear(CameraService::OffsetDistanceCamera(), Vector3(8, 0, 0));
}

TEST_F(CameraMoves, ANewMoveReplacesARunningOneWhereItStandsWithoutItsCompletion) {
    auto start = Root("Start", Vector3(0, 0, 0), Vector3::zero);
    auto cup = Root("Cup", Vector3(0, 2, 3), Vector3(40, 0, 0));
    Eye()->SetPosition(Vector3(10, 0, 0));
    service.SmoothMotionToRoot(start);
    bool glideCompleted = false;
    auto glide = service.CameraSequence();
    // The callback already on the sequence is captured and run first, so the service's own
    // completion work is kept when the test adds its flag.
    glide.OnComplete([chained = glide.CompleteCallback(), &glideCompleted] {
        chained();
        glideCompleted = true;
    });
    Seconds(1.0f);
    const Vector3 halfway = Eye()->position();
    // The bounds only require the glide to be well under way between x 10 and 0; the exact place
    // depends on its easing.
    EXPECT_GT(halfway.x, 0.5f);
    EXPECT_LT(halfway.x, 9.5f);

    auto toCup = service.MoveToCup(cup);
    EXPECT_FALSE(glide.IsActive());
    // No frame has been stepped since the position was read, so a jump to the glide's end would
    // show up here as x 0.
    ExpectNear(Eye()->position(), halfway);  // the glide stopped where it was
    EXPECT_EQ(service.CameraSequence(), toCup);
    // 18 steps, just past the middle of the 0.7 second cup move. The 0.4 seconds that follow bring
    // it to 0.76, past the end.
    Seconds(0.36f);
    EXPECT_GT(Eye()->position().y, 0.1f);  // on its way from where the glide stood
    Seconds(0.4f);
    ExpectNear(Eye()->position(), cup->position());
    EXPECT_TRUE(SameRotation(Eye()->rotation(), cup->rotation()));
    // About 1.76 seconds have run of the glide's five, so it cannot have finished by itself. A set
    // flag would mean that the replacement completed it instead of dropping it.
    EXPECT_FALSE(glideCompleted);
    EXPECT_FALSE(service.CameraSequence().IsActive());  // none once completed
}

TEST_F(CameraMoves, TheGlideMovesThePositionOverFiveSecondsAndKeepsTheRotation) {
    Eye()->SetPositionAndRotation(Vector3(8, 1, -5), Quaternion::Euler(15, -30, 0));
    const Quaternion turned = Eye()->rotation();
    // The root is yawed 90 degrees while the camera holds another rotation, so any turn towards
    // the root would fail the last check.
    service.SmoothMotionToRoot(Root("Start", Vector3(0, 1, -5), Vector3(0, 90, 0)));
    // Brackets the five seconds: at 4.9 the camera is still short of x 0, and at 5.1 it has
    // arrived.
    Seconds(4.9f);
    EXPECT_GT(Eye()->position().x, 0.0f);
    Seconds(0.2f);
    ExpectNear(Eye()->position(), Vector3(0, 1, -5));
    EXPECT_TRUE(SameRotation(Eye()->rotation(), turned));
}

TEST_F(CameraMoves, MovesToTheViewsTakeTheirTimesAndAngles) {
    struct Case {
        const char* move;
        float seconds;
        bool turns;
    };
    // The cup move has its own shorter time, while the other three share the look duration. A move
    // given just a position must leave the rotation alone.
    const Case cases[] = {{"root", CameraService::CameraLookDuration, true},
                          {"cup", 0.7f, true},
                          {"position", CameraService::CameraLookDuration, false},
                          {"position with angles", CameraService::CameraLookDuration, true}};
    for (const auto& c : cases) {
        // Back to the origin, unturned. The view is the same for each case, so otherwise a later
        // move would start where it should end.
        Eye()->SetPositionAndRotation(Vector3::zero, Quaternion::identity);
        auto view = Root("View", Vector3(2, 3, 4), Vector3(30, 45, 0));
        const std::string move = c.move;
        Engine::Sequence sequence;
        if (move == "root") sequence = service.MoveToRoot(view);
        if (move == "cup") sequence = service.MoveToCup(view);
        if (move == "position") sequence = service.MoveToPosition(view->position());
        if (move == "position with angles") sequence = service.MoveToPosition(view->position(), view->eulerAngles());
        // Length and id are read before any frame runs, while the sequence is still fresh.
        EXPECT_NEAR(sequence.Duration(), c.seconds, 1e-4f) << c.move;
        EXPECT_EQ(sequence.Id(), "Camera") << c.move;
        // Two extra steps of 0.02 keep accumulated rounding from leaving the move just short of
        // its end.
        Seconds(c.seconds + 0.04f);
        ExpectNear(Eye()->position(), view->position());
        // Checked against both ends, so a half-finished turn fails as well. The view's 30 and 45
        // degree angles give a dot of about 0.89 with identity, far below the threshold, so the
        // two results cannot both be true.
        EXPECT_EQ(SameRotation(Eye()->rotation(), view->rotation()), c.turns) << c.move;
        EXPECT_EQ(SameRotation(Eye()->rotation(), Quaternion::identity), !c.turns) << c.move;
    }
}

TEST_F(CameraMoves, AMovePlacedInACallersSequenceIsLeftToThatSequence) {
    auto outer = Engine::Sequence::Create();
    outer.Append(service.MoveToRoot(Root("Observation", Vector3(0, 5, 0), Vector3::zero)));
    // A new camera move normally replaces the running one. Here that earlier move belongs to the
    // outer sequence, so starting the glide must not stop it.
    service.SmoothMotionToRoot(Root("Start", Vector3(3, 0, 0), Vector3::zero));
    EXPECT_TRUE(outer.IsActive());
    // The outer sequence and the glide. The appended move runs inside its parent and is not
    // counted separately.
    EXPECT_EQ(Engine::TweenManager::ActiveCount(), 2);
}

TEST_F(CameraMoves, AMissingViewIsAnArgumentError) {
    try {
        service.MoveToCup({});
        FAIL() << "no error";
    } catch (const Core::ArgumentNullException& error) {
        // The name is that of the service's own parameter, so renaming it there breaks this check.
        EXPECT_EQ(error.ParamName(), "toCupLookRoot");
    }
    EXPECT_THROW(service.SmoothMotionToRoot({}), Core::ArgumentNullException);
}

TEST(CameraGeometry, FieldsOfViewAreInRadiansAndTheHorizontalOneFollowsTheAspect) {
    GameplayTests::ContentWorld content;
    auto camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->SetFieldOfView(60.0f);
    camera->SetAspect(0.5f);
    EXPECT_NEAR(CameraService::GetRadianFOV(*camera, false), 1.0471975f, 1e-5f);
    // The half angle goes through its tangent, not straight through the aspect: tan 30° is 0.577,
    // halved 0.289, whose arctangent doubled is about 0.562 radians, or 32.2 degrees. Halving the
    // 60 degrees would give 30.
    EXPECT_NEAR(CameraService::GetRadianFOV(*camera, true), 2.0f * std::atan(std::tan(0.5235988f) * 0.5f), 1e-5f);
}

TEST(CameraGeometry, ViewportPointsLandOnThePlaneAtTheDepth) {
    GameplayTests::ContentWorld content;
    auto camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    // With 90 degrees and a square aspect, half the view's height and half its width both equal
    // the depth, since tan 45° is 1. At depth 10 the edges therefore lie 10 units from the centre
    // (-10, 1, 0).
    camera->SetFieldOfView(90.0f);
    camera->SetAspect(1.0f);
    // Looking along -x, as the café's camera does, so the view's width runs along world z.
    camera->transform()->SetPositionAndRotation(Vector3(0, 1, 0), Quaternion::Euler(0, -90, 0));
    CameraService::CameraEdges edges;
    CameraService::GetFrustumEdges(*camera, 10.0f, edges);
    // These are the middles of the four sides, not corners: left and right keep the camera's
    // height of 1, and up and down keep z at 0.
    ExpectNear(edges.leftEdge, Vector3(-10, 1, -10));
    ExpectNear(edges.rightEdge, Vector3(-10, 1, 10));
    ExpectNear(edges.upEdge, Vector3(-10, 11, 0));
    ExpectNear(edges.downEdge, Vector3(-10, -9, 0));
    // Viewport coordinates run from 0 to 1 with 0.5 at the centre, so 0.75 is a quarter of the
    // 20-unit width to the right: z 5.
    ExpectNear(CameraService::GetPointPositionOnPlaneByZDepth(*camera, Engine::Vector2(0.75f, 0.5f), 10.0f),
               Vector3(-10, 1, 5));
    // The top left corner: z -10 from the left edge and y 11 from the upper one.
    ExpectNear(CameraService::GetPointPositionOnPlaneByZDepth(*camera, Engine::Vector2(0.0f, 1.0f), 10.0f),
               Vector3(-10, 11, -10));
}

}  // namespace
