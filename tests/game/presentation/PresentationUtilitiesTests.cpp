// The small utilities the gameplay calls: the common time scale and placing template copies.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneComponent.h"
#include "engine/resources/Resources.h"
#include "game/presentation/CommonUtils.h"
#include "game/presentation/TemplateTools.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

TEST(CommonUtils, CommonTimeScaleIsASixtiethOverTheFrameTimeWithALowerLimitOnly) {
    GameplayTests::ContentWorld content;
    struct Case {
        float frame;
        float expected;
    };
    // A scaled path then moves one sixtieth of a second per frame: half speed per second of frame time at 30 frames
    // per second, double at 120; below 6 frames per second the limit holds.
    const Case cases[] = {{1.0f / 30, 0.5f}, {1.0f / 120, 2.0f}, {0.1f, 0.16666667f}, {0.3f, 0.1f}};
    for (const auto& c : cases) {
        Engine::FrameLoop::Step(c.frame);
        EXPECT_NEAR(CommonUtils::CommonTimeScale(), c.expected, 1e-4f) << c.frame;
    }
}

class Bubble : public Engine::SceneComponent {};

TEST(TemplateTools, TheCopyGoesUnderTheParentWithIdentityRotationAndTheGivenPosition) {
    GameplayTests::ContentWorld content;
    Engine::Resources::RegisterTemplate("Templates/Bubble", [] {
        auto object = Engine::GameObject::Create("Bubble");
        object->transform()->SetPosition(Engine::Vector3(5, 5, 5));
        object->transform()->SetLocalEulerAngles(Engine::Vector3(30, 0, 0));
        object->transform()->SetLocalScale(Engine::Vector3(2, 2, 2));
        object->AddComponent<Bubble>();
        return object;
    });
    auto bubbleTemplate = Engine::Resources::Load<Engine::GameObject>("Templates/Bubble")->GetComponent<Bubble>();
    auto parent = Engine::GameObject::Create("Surface")->transform();
    parent->SetPosition(Engine::Vector3(10, 0, 0));
    parent->SetLocalEulerAngles(Engine::Vector3(0, 90, 0));

    auto copy = TemplateTools::Instantiate(parent, bubbleTemplate, Engine::Vector3(1, 0.5f, 0));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform()->parent(), parent);
    EXPECT_EQ(copy->transform()->localPosition(), Engine::Vector3(1, 0.5f, 0));
    EXPECT_GT(std::fabs(Engine::Quaternion::Dot(copy->transform()->localRotation(), Engine::Quaternion::identity)),
              0.9999f);
    EXPECT_NEAR(copy->transform()->localScale().x, 2.0f, 1e-4f);

    auto atZero = TemplateTools::Instantiate(parent, bubbleTemplate);
    EXPECT_EQ(atZero->transform()->localPosition(), Engine::Vector3::zero);
}

}  // namespace
