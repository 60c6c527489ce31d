// The queue path is sampled by fraction: fractions beyond the path give its ends, and the intermediate path is 50
// equal steps that stop short of the end fraction.
#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "game/cafe/CafeCharactersQueue.h"

namespace {

using Engine::Vector3;

class QueuePath : public ::testing::Test {
protected:
    void SetUp() override {
        auto object = Engine::GameObject::Create("Cafe_space");
        auto path = Engine::GameObject::Create("Queue path")->AddComponent<Engine::TweenPathComponent>();
        path->wps = {Vector3(0, 0, 0), Vector3(60, 0, 0), Vector3(60, 0, 40)};
        queue = object->AddComponent<CafeCharactersQueue>();
        queue->queuePath = path;
        queue->Initialize();
    }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }

    Engine::TestWorld world;
    Engine::Ref<CafeCharactersQueue> queue;
};

TEST_F(QueuePath, FractionsBeyondThePathGiveItsEnds) {
    EXPECT_FLOAT_EQ(queue->PathLength(), 100.0f);
    ExpectNear(queue->GetPointPathByPercent(-0.5f), Vector3(0, 0, 0));
    ExpectNear(queue->GetPointPathByPercent(1.5f), Vector3(60, 0, 40));
    ExpectNear(queue->AppearCharacterPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(queue->GetWayPoints().size(), 3u);
}

TEST_F(QueuePath, TheIntermediatePathTakesFiftyStepsThatStopShortOfTheEnd) {
    const auto& points = queue->GetIntermediatePath(0.2f, 0.7f);
    ASSERT_EQ(points.size(), 50u);
    ExpectNear(points.front(), queue->GetPointPathByPercent(0.2f));  // 20 along the first leg
    ExpectNear(points.front(), Vector3(20, 0, 0));
    ExpectNear(points.back(), Vector3(60, 0, 9));                 // fraction 0.69: 9 up the second leg
    EXPECT_EQ(&queue->GetIntermediatePath(0.0f, 1.0f), &points);  // one buffer, overwritten
    ExpectNear(points.front(), Vector3(0, 0, 0));
}

}  // namespace
