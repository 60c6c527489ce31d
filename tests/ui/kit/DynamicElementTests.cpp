// Declarative element tweens: built once from the settings, all run together to the start or target values, and
// sequences of elements started by their delays.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/kit/DynamicElement.h"
#include "ui/kit/DynamicElementsSequence.h"

namespace {

using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

// Builds settings of the kind asked for. The ease is linear so that expected values follow from
// time alone: half the duration means half the way.
template <class S>
std::shared_ptr<S> Settings(float duration, float delay = 0.0f) {
    auto settings = std::make_shared<S>();
    settings->duration = duration;
    settings->delay = delay;
    settings->ease = Engine::Ease::Linear;
    return settings;
}

// Builds elements and settings in code. Each tween's target is whatever the object has when its
// tweens are built, so tests only give start values and control the moment of activation.
class Elements : public UiTests::UiWorld {
protected:
    // An element whose settings are in place before it awakes, as on a template.
    static Ref<DynamicElement> Element(std::vector<std::shared_ptr<TweenSettings>> settings,
                                       const Ref<GameObject>& parent = {}) {
        auto object = GameObject::Create("Element");
        if (parent) object->transform()->SetParent(parent->transform(), false);
        object->SetActive(false);
        auto element = object->AddComponent<DynamicElement>();
        element->animationsSettings = std::move(settings);
        object->SetActive(true);
        return element;
    }
    // Only the start is given. A new object has scale 1, so Scale(0, 0.2) runs from 0 to 1 in 0.2
    // s.
    static std::shared_ptr<ScaleTweenSettings> Scale(float start, float duration) {
        auto settings = Settings<ScaleTweenSettings>(duration);
        settings->startValue = start;
        return settings;
    }
    static float ScaleOf(const Ref<DynamicElement>& element) { return element->transform()->localScale().x; }
};

// The first element starts at 0.2 + 0 = 0.2 s and the second at 0.2 + 0.3 = 0.5 s, each running
// for 0.2 s. The checks therefore fall at 0.3 and 0.6 s for the halves and at 0.5 and 0.7 s for
// the ends.
TEST_F(Elements, ASequenceStartsEachElementAfterTheCommonDelayPlusItsOwnFromItsStartValues) {
    auto host = GameObject::Create("Sequence");
    host->SetActive(false);
    auto first = Element({Scale(0.0f, 0.2f)});
    auto second = Element({Scale(0.0f, 0.2f)});
    auto sequence = host->AddComponent<DynamicElementsSequence>();
    sequence->commonDelay = 0.2f;
    sequence->dynamicElementDelays = {{first, 0.0f}, {second, 0.3f}};
    host->SetActive(true);
    // Both elements take their start values on activation, before their delays run. Otherwise they
    // would stand at full size until their turn and then vanish.
    EXPECT_FLOAT_EQ(ScaleOf(first), 0.0f);
    EXPECT_FLOAT_EQ(ScaleOf(second), 0.0f);

    UiTests::Seconds(0.2f);
    EXPECT_FLOAT_EQ(ScaleOf(first), 0.0f);
    UiTests::Seconds(0.1f);
    EXPECT_NEAR(ScaleOf(first), 0.5f, 1e-3f) << "started at 0.2 s";
    UiTests::Seconds(0.2f);
    EXPECT_FLOAT_EQ(ScaleOf(first), 1.0f);
    EXPECT_NEAR(ScaleOf(second), 0.0f, 1e-4f);
    UiTests::Seconds(0.1f);
    EXPECT_NEAR(ScaleOf(second), 0.5f, 1e-3f) << "started at 0.5 s";
    UiTests::Seconds(0.1f);
    EXPECT_FLOAT_EQ(ScaleOf(second), 1.0f);
}

// Tweens keep the index of their settings: one that cannot be built leaves a null in its slot
// instead of moving the others up. Code walking AnimationTweens() must expect nulls.
TEST_F(Elements, ASettingOfAnotherKindLeavesAnEmptySlotAndTheOtherTweensStillRun) {
    auto move = Settings<LocalMoveTweenSettings>(0.2f);
    move->startValue = Vector2(-300, 40);
    // The first entry is the base settings type, which names no tween, and the fade has no canvas
    // group to work on. Only the move in the middle can be built.
    auto element = Element({std::make_shared<TweenSettings>(), move, Settings<FadeTweenSettings>(0.2f)});
    ASSERT_EQ(element->AnimationTweens().size(), 3u);
    EXPECT_EQ(element->AnimationTweens()[0], nullptr);
    EXPECT_EQ(element->AnimationTweens()[2], nullptr) << "a fade needs the element's canvas group";
    element->transform()->SetLocalPosition(Vector3(10, 20, 5));  // after building: the target stays (0, 0, 0)

    int completed = 0;
    // The event must come once for the whole animation and carry this very element, in spite of
    // the two empty slots.
    element->OnSequenceComplete.Subscribe([&](DynamicElement& done) {
        EXPECT_EQ(&done, element.Get());
        ++completed;
    });
    element->StartAnimationFromStartValue();
    // The start value has two components, so z becomes 0 and the 5 set above is lost.
    EXPECT_EQ(element->transform()->localPosition(), Vector3(-300, 40, 0));
    UiTests::Seconds(0.2f);
    EXPECT_EQ(element->transform()->localPosition(), Vector3::zero);
    EXPECT_EQ(completed, 1);
}

// Covers the input lock of a fade and what happens when an animation is asked for while another is
// running. The fade and the scale are run together by the same element.
TEST_F(Elements, AFadeTakesNoInputUntilItEndsAndANewAnimationCompletesTheRunningOne) {
    auto object = GameObject::Create("Faded");
    object->SetActive(false);
    auto group = object->AddComponent<Engine::CanvasGroup>();
    auto element = object->AddComponent<DynamicElement>();
    auto fade = Settings<FadeTweenSettings>(0.4f);
    fade->startValue = 0.2f;
    element->animationsSettings = {fade, Scale(0.5f, 0.4f)};
    object->SetActive(true);

    element->StartAnimationFromStartValue();
    EXPECT_FLOAT_EQ(group->alpha(), 0.2f);
    EXPECT_FALSE(group->interactable());
    UiTests::Seconds(0.2f);
    // Halfway through 0.4 s: 0.2 + 0.8 / 2 = 0.6.
    EXPECT_NEAR(group->alpha(), 0.6f, 1e-3f);
    element->Animate(AnimationTargetValueType::Start);  // the running one jumps to its end first
    // Input is still off although the running fade was just completed, because the new one takes
    // it away again in the same call.
    EXPECT_FALSE(group->interactable());
    UiTests::Seconds(0.4f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.2f);
    EXPECT_FLOAT_EQ(ScaleOf(element), 0.5f);
    EXPECT_TRUE(group->interactable());

    // No time passes before the checks, so the target values must be written directly, without a
    // tween.
    element->ForceSetTargetValue(AnimationTargetValueType::Target);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(element), 1.0f);
}

// The tree is host with children a and b, and a1 under a. Depth first gives a, a1, b, while going
// level by level would give a, b, a1. The host has no element of its own and so is not listed.
TEST_F(Elements, FindingElementsListsThemDepthFirstEachBeforeItsChildren) {
    auto host = GameObject::Create("Host");
    auto a = Element({}, host);
    auto a1 = Element({}, a->gameObject());
    auto b = Element({}, host);
    auto sequence = host->AddComponent<DynamicElementsSequence>();
    sequence->FindAllDynamicElements();
    ASSERT_EQ(sequence->dynamicElementDelays.size(), 3u);
    EXPECT_EQ(sequence->dynamicElementDelays[0].animationTween, a);
    EXPECT_EQ(sequence->dynamicElementDelays[1].animationTween, a1);
    EXPECT_EQ(sequence->dynamicElementDelays[2].animationTween, b);
}

// CheckRepeatAnimations() is called by hand here and looks at the last entry of the list.
TEST_F(Elements, TidyingDropsARepeatedLastKindOrGivesALastFadeItsCanvasGroup) {
    // The last scale repeats the kind of the first, so it is removed and two entries remain.
    auto repeated = Element({Scale(0, 1), Settings<FadeTweenSettings>(1), Scale(0, 1)});
    repeated->CheckRepeatAnimations();
    EXPECT_EQ(repeated->animationsSettings.size(), 2u);

    // The last entry is a fade and no repeat, so nothing is removed; the element gains the canvas
    // group that the fade needs.
    auto faded = Element({Scale(0, 1), Settings<FadeTweenSettings>(1)});
    faded->CheckRepeatAnimations();
    EXPECT_EQ(faded->animationsSettings.size(), 2u);
    EXPECT_TRUE(faded->gameObject()->GetComponent<Engine::CanvasGroup>());
}

}  // namespace
