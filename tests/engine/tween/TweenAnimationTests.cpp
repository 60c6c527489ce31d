// Authored tweens on real objects driven by the frame loop: each kind reaching its end, waiting for Play,
// restarting, the settings it hands to its tween, and a missing component.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using namespace Engine;
using Type = TweenAnimation::AnimationType;

class TweenAnimationBehaviour : public TweenTest::TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        // The frames that RunFor steps must drive the tweens as well as the components that build
        // them, so no test here steps the manager by hand.
        TweenManager::AttachToFrameLoop();
    }

    // A linear one-second animation of the kind on a fresh object with a rectangle, a canvas group and an image.
    Ref<TweenAnimation> Authored(Type type, const std::string& name = "Icon") {
        auto object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        object->AddComponent<CanvasGroup>();
        object->AddComponent<UI::Image>();
        auto animation = object->AddComponent<TweenAnimation>();
        // The component does not build its tween until its first frame, so the fields can still be
        // set after it is added. Tests rely on this to change more settings on the returned
        // animation before they call RunFor.
        animation->animationType = type;
        animation->easeType = Ease::Linear;
        return animation;
    }

    // Frames of an eighth of a second (whole frames stay under the engine's longest frame).
    static void RunFor(float seconds) { FrameLoop::StepFrames(static_cast<int>(seconds * 8.0f), 0.125f); }

    TestWorld world;
};

TEST_F(TweenAnimationBehaviour, EachKindReachesItsEndValue) {
    struct Case {
        Type type;
        // Flattens whatever the kind animates into a list of floats, so that one loop can compare
        // vectors, colours and single numbers.
        std::function<std::vector<float>(GameObject&)> read;
        std::vector<float> expected;
    };
    auto vec3 = [](Vector3 v) { return std::vector<float>{v.x, v.y, v.z}; };
    // The expected values have to agree with the end values set in the loop below. Fade and
    // FillAmount share the float, and AnchorPos and UIWidthHeight share the Vector2.
    const std::vector<Case> cases = {
        {Type::Move, [&](GameObject& o) { return vec3(o.transform()->position()); }, {1, 2, 3}},
        {Type::LocalMove, [&](GameObject& o) { return vec3(o.transform()->localPosition()); }, {1, 2, 3}},
        {Type::LocalRotate, [&](GameObject& o) { return vec3(o.transform()->localEulerAngles()); }, {0, 0, 90}},
        {Type::Scale, [&](GameObject& o) { return vec3(o.transform()->localScale()); }, {1, 2, 3}},
        {Type::Fade, [](GameObject& o) { return std::vector<float>{o.GetComponent<CanvasGroup>()->alpha()}; }, {0.25f}},
        {Type::Color,
         [](GameObject& o) {
             const Color c = o.GetComponent<UI::Image>()->color();
             return std::vector<float>{c.r, c.g, c.b, c.a};
         },
         {0.5f, 0.25f, 0, 1}},
        {Type::FillAmount,
         [](GameObject& o) { return std::vector<float>{o.GetComponent<UI::Image>()->fillAmount()}; },
         {0.25f}},
        {Type::AnchorPos,
         [](GameObject& o) {
             const Vector2 p = o.GetComponent<RectTransform>()->anchoredPosition();
             return std::vector<float>{p.x, p.y};
         },
         {40, -20}},
        {Type::UIWidthHeight,
         [](GameObject& o) {
             const Vector2 s = o.GetComponent<RectTransform>()->sizeDelta();
             return std::vector<float>{s.x, s.y};
         },
         {40, -20}},
    };
    for (const Case& c : cases) {
        auto animation = Authored(c.type);
        // The end fields are filled whatever the kind is, and the kind decides which one its tween
        // takes. A kind reading the wrong field would end on another value.
        animation->endValueFloat = 0.25f;
        animation->endValueV2 = Vector2(40, -20);
        // A turn about a single axis reads back from Euler angles as it was given, so rotation
        // gets a value of its own.
        animation->endValueV3 = c.type == Type::LocalRotate ? Vector3(0, 0, 90) : Vector3(1, 2, 3);
        animation->endValueColor = Color(0.5f, 0.25f, 0, 1);
        // Two halves make eight frames of 0.125, exactly the length of the animation. The tween
        // can only end in time if it already advances in the frame that builds it.
        RunFor(0.5f);
        RunFor(0.5f);
        const std::vector<float> actual = c.read(*animation->gameObject());
        // Stops the test when the sizes differ, because the loop below indexes both lists by the
        // size of the first.
        ASSERT_EQ(actual.size(), c.expected.size());
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_NEAR(actual[i], c.expected[i], 1e-4f) << static_cast<int>(c.type) << " [" << i << "]";
        }
        EXPECT_FALSE(animation->tween().IsActive()) << static_cast<int>(c.type);  // auto-killed at its end
    }
}

TEST_F(TweenAnimationBehaviour, WithoutAutoPlayItWaitsForPlayAndRestartsWhileKept) {
    auto animation = Authored(Type::FillAmount);
    animation->autoPlay = false;
    // Keeps the tween after it ends. With auto-kill on, the later Restart would find nothing to
    // rewind, as AKilledAnimationStaysDone shows.
    animation->autoKill = false;
    auto image = animation->GetComponent<UI::Image>();
    RunFor(0.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);

    animation->Play();
    RunFor(1.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    EXPECT_TRUE(animation->tween().IsComplete());

    animation->Restart();  // from its start as first read, not from where it ended
    RunFor(0.5f);
    // Half way from 1 to 0 again. Had the restart taken the value it ended on as its start, the
    // fill would go from 0 to 0 and stay there.
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
}

TEST_F(TweenAnimationBehaviour, PlayBeforeItsFirstFrameBuildsTheTweenThen) {
    auto animation = Authored(Type::Fade);
    animation->autoPlay = false;
    // No frame has run, so there is no tween to play yet. The request has to be remembered until
    // the first frame; with autoPlay off, nothing else could start the fade.
    animation->Play();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(animation->GetComponent<CanvasGroup>()->alpha(), 0.5f);
}

TEST_F(TweenAnimationBehaviour, AKilledAnimationStaysDone) {
    auto animation = Authored(Type::FillAmount);
    auto image = animation->GetComponent<UI::Image>();
    RunFor(1.0f);
    // The tween ended at 0 and was killed. Setting the fill to 1 makes a movement visible if
    // Restart or Play were to build a new tween.
    image->SetFillAmount(1.0f);
    animation->Restart();
    animation->Play();
    RunFor(0.5f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(TweenAnimationBehaviour, HandsItsTimingToItsTween) {
    auto animation = Authored(Type::FillAmount);
    animation->delay = 0.25f;
    animation->loops = -1;
    animation->loopType = LoopType::Yoyo;
    animation->id = "shine";
    animation->isIndependentUpdate = true;
    auto image = animation->GetComponent<UI::Image>();
    // Stops scaled time altogether, so progress in the checks below can only come from the
    // independent update.
    Time::SetTimeScale(0.0f);
    RunFor(0.25f);
    EXPECT_EQ(image->fillAmount(), 1.0f);  // still in its delay, on real time
    // 1.75 seconds in all, less the 0.25 delay, is one and a half passes: from 1 down to 0, then
    // back up to 0.5. Without the delay the fill would read 0.75.
    RunFor(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);  // half way back on its second pass
    EXPECT_TRUE(TweenManager::IsTweeningById("shine"));
    EXPECT_EQ(animation->tween().Loops(), -1);
    // The time scale is shared by the whole process, not held by the fixture, so it is put back
    // before the next test runs.
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenAnimationBehaviour, ACustomCurveShapesItsTime) {
    auto animation = Authored(Type::FillAmount);
    animation->easeType = Ease::CustomCurve;
    // The curve stops at 0.5 when the time is up, so the fill covers only half the way from 1 to
    // 0. A plain linear ease would end on 0.
    animation->easeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(animation->GetComponent<UI::Image>()->fillAmount(), 0.5f);
}

TEST_F(TweenAnimationBehaviour, AnObjectLackingWhatItAnimatesIsReported) {
    // Has to be in place before the first frame, which is when the component looks for its image
    // and logs the warning.
    LogCapture log;
    auto object = GameObject::Create("Shine");
    auto animation = object->AddComponent<TweenAnimation>();
    animation->animationType = Type::FillAmount;
    RunFor(0.5f);
    EXPECT_TRUE(log.Has(LogType::Warning, "TweenAnimation on \"Shine\": \"Shine\" has no image to animate."));
    EXPECT_FALSE(animation->tween().IsActive());
    // The tween was never built, so Play has to cope with an empty handle as well as a finished
    // one.
    EXPECT_NO_THROW(animation->Play());
}

TEST_F(TweenAnimationBehaviour, ItsTweenEndsWithItAndACopyBuildsItsOwn) {
    auto object = GameObject::Create("Cover");
    object->AddComponent<UI::Image>();
    auto animation = object->AddComponent<TweenAnimation>();
    animation->animationType = Type::FillAmount;
    animation->easeType = Ease::Linear;
    animation->autoPlay = false;
    animation->Play();
    // The copy is taken while the original's Play is still waiting for its first frame. That
    // request does not carry over; only the settings do, and autoPlay is off among them.
    auto copy = Instantiate(animation->gameObject())->GetComponent<TweenAnimation>();
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(copy->GetComponent<UI::Image>()->fillAmount(), 1.0f);  // not played yet
    copy->Play();
    Object::Destroy(Ref<Object>(animation->gameObject().Get()));
    // Taken by value after the destroy is requested but before another frame runs, so the tween
    // can still be asked about once its component is gone.
    const Tween original = animation->tween();
    RunFor(0.5f);
    EXPECT_FALSE(original.IsActive());
    // The copy's tween started half a second ago and goes on, which shows that it shares nothing
    // with the one that died.
    EXPECT_FLOAT_EQ(copy->GetComponent<UI::Image>()->fillAmount(), 0.5f);
}

}  // namespace
