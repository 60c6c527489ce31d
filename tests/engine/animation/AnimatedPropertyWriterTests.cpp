// Clips driving interface elements: a rectangle's position and size, a group's alpha, a graphic's colour channels
// and a component's enabled switch, each written alone and only on an object that has the component.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/animation/AnimationClip.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace {

// Checks that sampling an AnimationClip changes one interface value at a time, finds its target by
// a path from the sampled object, and adds no components along the way. MakeIcon builds a
// three-level hierarchy with known starting values, the clip is sampled on the root, and Read
// flattens the icon's state so it can be compared slot by slot with a row of expected numbers. The
// remaining tests cover the enabled switch, whose binding also carries a component type.
struct Element {
    Ref<GameObject> object;
    Ref<RectTransform> rect;
    Ref<CanvasGroup> group;
    Ref<UI::Image> image;
};

// A panel with a child "Body/Icon" carrying a rectangle, a half-transparent group and a tinted image.
Element MakeIcon() {
    // Element keeps only the icon and its components, so the tests get back to this panel through
    // transform()->root().
    auto panel = GameObject::Create("Panel");
    auto body = GameObject::Create("Body");
    body->transform()->SetParent(panel->transform(), false);
    auto icon = GameObject::Create("Icon");
    icon->transform()->SetParent(body->transform(), false);
    // Braced initialisers are evaluated left to right, so the rectangle is added before the group
    // and the image.
    Element element{icon, icon->AddComponent<RectTransform>(), icon->AddComponent<CanvasGroup>(),
                    icon->AddComponent<UI::Image>()};
    // The nine starting values all differ and none is 0.75, the value the curves write, so a write
    // to the wrong property shows up in the comparison.
    element.rect->SetAnchoredPosition(Vector2(10, 20));
    element.rect->SetSizeDelta(Vector2(30, 40));
    element.group->SetAlpha(0.5f);
    element.image->SetColor(Color(0.1f, 0.2f, 0.3f, 0.4f));
    return element;
}

// The order here has to match Case::expected, because the two lists are compared by index only.
std::vector<float> Read(const Element& e) {
    const Vector2 p = e.rect->anchoredPosition();
    const Vector2 s = e.rect->sizeDelta();
    const Color c = e.image->color();
    return {p.x, p.y, s.x, s.y, e.group->alpha(), c.r, c.g, c.b, c.a};
}

}  // namespace

TEST(AnimatedPropertyWriter, EachInterfacePropertyIsWrittenAloneOnTheObjectItsPathNames) {
    struct Case {
        AnimatedProperty property;
        std::vector<float> expected;  // position x y, size x y, group alpha, colour r g b a
    };
    // Each row is the starting state with a single slot replaced by 0.75.
    const Case cases[] = {
        {AnimatedProperty::AnchoredPositionX, {0.75f, 20, 30, 40, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f}},
        {AnimatedProperty::AnchoredPositionY, {10, 0.75f, 30, 40, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f}},
        {AnimatedProperty::SizeDeltaX, {10, 20, 0.75f, 40, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f}},
        {AnimatedProperty::SizeDeltaY, {10, 20, 30, 0.75f, 0.5f, 0.1f, 0.2f, 0.3f, 0.4f}},
        {AnimatedProperty::CanvasGroupAlpha, {10, 20, 30, 40, 0.75f, 0.1f, 0.2f, 0.3f, 0.4f}},
        {AnimatedProperty::ColorR, {10, 20, 30, 40, 0.5f, 0.75f, 0.2f, 0.3f, 0.4f}},
        {AnimatedProperty::ColorG, {10, 20, 30, 40, 0.5f, 0.1f, 0.75f, 0.3f, 0.4f}},
        {AnimatedProperty::ColorB, {10, 20, 30, 40, 0.5f, 0.1f, 0.2f, 0.75f, 0.4f}},
        {AnimatedProperty::ColorA, {10, 20, 30, 40, 0.5f, 0.1f, 0.2f, 0.3f, 0.75f}},
    };
    for (const Case& c : cases) {
        // A new world and icon per row keep one row's write from showing up in the next.
        TestWorld world;
        const Element icon = MakeIcon();
        auto clip = Object::Create<AnimationClip>();
        // The line from (0, 0) to (1, 1) makes the value equal to the time, so sampling at 0.75
        // writes 0.75.
        clip->SetCurve("Body/Icon", c.property, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        // "Body/Icon" is resolved from the object being sampled, so that has to be the panel and
        // not the icon.
        clip->SampleAnimation(*icon.object->transform()->root()->gameObject(), 0.75f);
        const std::vector<float> actual = Read(icon);
        for (size_t i = 0; i < actual.size(); ++i) {
            EXPECT_FLOAT_EQ(actual[i], c.expected[i]) << static_cast<int>(c.property) << " [" << i << "]";
        }
    }
}

TEST(AnimatedPropertyWriter, AnObjectWithoutTheComponentIsLeftAsItIs) {
    TestWorld world;
    auto plain = GameObject::Create("Plain");
    auto clip = Object::Create<AnimationClip>();
    clip->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    clip->SetCurve("", AnimatedProperty::SizeDeltaX, AnimationCurve::Constant(0.0f, 1.0f, 5.0f));
    clip->SetCurve("", AnimatedProperty::ColorA, AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    clip->SetEnabledCurve<UI::Image>("", AnimationCurve::Constant(0.0f, 1.0f, 0.0f));
    clip->SampleAnimation(*plain, 0.5f);
    // Sampling must not create what it fails to find: all three components are still absent
    // afterwards.
    EXPECT_FALSE(plain->GetComponent<CanvasGroup>());
    EXPECT_FALSE(plain->GetComponent<RectTransform>());
    EXPECT_FALSE(plain->GetComponent<UI::Image>());
}

TEST(AnimatedPropertyWriter, TheEnabledSwitchIsOnFromHalfUpForTheComponentTypeBound) {
    TestWorld world;
    const Element icon = MakeIcon();
    auto clip = Object::Create<AnimationClip>();
    // At 0.25 this falling line would give 0.75 and switch the image on, so the first row below
    // fails if the track survives the next call.
    clip->SetEnabledCurve<UI::Image>("Body/Icon", AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    clip->SetEnabledCurve<UI::Image>("Body/Icon", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));  // replaces
    clip->SetEnabledCurve<CanvasGroup>("Body/Icon", AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    // The component type is part of the binding: the two image curves share one track, while the
    // group has its own on the same path.
    EXPECT_EQ(clip->tracks().size(), 2u);
    // The value equals the time here, so 0.5 pins the threshold as inclusive, and the closing 0.0
    // shows that the switch also goes off again after having been on.
    const struct {
        float time;
        bool enabled;
    } cases[] = {{0.25f, false}, {0.5f, true}, {1.0f, true}, {0.0f, false}};
    for (const auto& c : cases) {
        clip->SampleAnimation(*icon.object->transform()->root()->gameObject(), c.time);
        EXPECT_EQ(icon.image->enabled(), c.enabled) << c.time;
        // The group's curve stays at 1, so its switch must not follow the image's.
        EXPECT_TRUE(icon.group->enabled()) << c.time;
    }
}

TEST(AnimatedPropertyWriter, TheEnabledSwitchCannotBeBoundWithoutAType) {
    TestWorld world;
    auto clip = Object::Create<AnimationClip>();
    try {
        // This overload has no place for a component type; SetEnabledCurve takes it as a template
        // argument.
        clip->SetCurve("", AnimatedProperty::Enabled, AnimationCurve());
        FAIL() << "no error";
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(std::string(error.Message()), "The enabled switch needs a component type.");
        EXPECT_EQ(error.ParamName(), "property");
    }
}
