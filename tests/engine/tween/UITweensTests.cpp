// Interface shortcuts on real elements: each property's way to its exact end, the channels a fade leaves free,
// and kill, complete and destruction reaching them through the component they change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/tween/UITweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using namespace Engine;
using TweenTest::TweenFixture;

// Start and end values whose plain blend misses the end by a rounding step.
constexpr float kFrom = 0.763883412f;
constexpr float kTo = 0.234566167f;
// About 0.499225, the value a linear tween passes at half its time.
constexpr float kHalf = (kFrom + kTo) / 2.0f;

class UITweensBehaviour : public TweenFixture {
protected:
    // Members are built in this order and before SetUp runs, so the object is created while the
    // test world exists. Its components are separate targets, although they sit on the same
    // object.
    TestWorld world;
    Ref<GameObject> object = GameObject::Create("Element");
    Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    Ref<CanvasGroup> group = object->AddComponent<CanvasGroup>();
    Ref<UI::Image> image = object->AddComponent<UI::Image>();
};

TEST_F(UITweensBehaviour, EachPropertyPassesItsMiddleAndEndsExactly) {
    struct Case {
        std::string name;
        std::function<void()> placeAtStart;
        // The shortcuts return handles typed by their property; converting them to the plain Tween
        // lets float, colour and vector tweens share one table.
        std::function<Tween()> play;
        std::function<std::vector<float>()> read;
    };
    const std::vector<Case> cases = {
        {"group alpha", [&] { group->SetAlpha(kFrom); }, [&] { return Tween(UITweens::Fade(group, kTo, 1.0f)); },
         [&] { return std::vector<float>{group->alpha()}; }},
        {"graphic alpha", [&] { image->SetColor(Color(0.1f, 0.2f, 0.3f, kFrom)); },
         [&] { return Tween(UITweens::Fade(image, kTo, 1.0f)); }, [&] { return std::vector<float>{image->color().a}; }},
        {"graphic colour", [&] { image->SetColor(Color(kFrom, kFrom, kFrom, kFrom)); },
         [&] { return Tween(UITweens::ToColor(image, Color(kTo, kTo, kTo, kTo), 1.0f)); },
         [&] {
             // The four channels are blended separately, so each has to arrive at kTo exactly.
             const Color c = image->color();
             return std::vector<float>{c.r, c.g, c.b, c.a};
         }},
        {"fill amount", [&] { image->SetFillAmount(kFrom); },
         [&] { return Tween(UITweens::FillAmount(image, kTo, 1.0f)); },
         [&] { return std::vector<float>{image->fillAmount()}; }},
        {"anchored position", [&] { rect->SetAnchoredPosition(Vector2(kFrom, kFrom)); },
         [&] { return Tween(UITweens::AnchorPos(rect, Vector2(kTo, kTo), 1.0f)); },
         [&] {
             const Vector2 p = rect->anchoredPosition();
             return std::vector<float>{p.x, p.y};
         }},
        {"size delta", [&] { rect->SetSizeDelta(Vector2(kFrom, kFrom)); },
         [&] { return Tween(UITweens::SizeDelta(rect, Vector2(kTo, kTo), 1.0f)); },
         [&] {
             const Vector2 s = rect->sizeDelta();
             return std::vector<float>{s.x, s.y};
         }},
    };
    for (const Case& c : cases) {
        TweenManager::Reset();
        c.placeAtStart();
        // Without this the default OutQuad would stand three quarters of the way at half time, and
        // the kHalf check would fail.
        c.play().SetEase(Ease::Linear);
        Step(0.5f);
        // The middle is a blend and may round, hence the tolerance; the end must be the very float
        // that was asked for, which a plain blend misses by a step.
        for (float value : c.read()) EXPECT_NEAR(value, kHalf, 1e-5f) << c.name;
        Step(0.5f);
        for (float value : c.read()) EXPECT_EQ(value, kTo) << c.name;
    }
}

TEST_F(UITweensBehaviour, AGraphicsFadeLeavesItsColourToOtherTweens) {
    image->SetColor(Color(1.0f, 0.5f, 0.25f, 1.0f));
    UITweens::Fade(image, 0.0f, 1.0f).SetEase(Ease::Linear);
    Step(1.0f);
    // The colour channels differ from each other and from 0, so a fade that scaled or replaced
    // them would show up here.
    EXPECT_TRUE(ExactlyEqual(image->color(), Color(1.0f, 0.5f, 0.25f, 0.0f)));
}

TEST_F(UITweensBehaviour, OvershootingEasesRestWithinTheRangeTheElementAllows) {
    group->SetAlpha(0.0f);
    image->SetFillAmount(0.0f);
    UITweens::Fade(group, 1.0f, 1.0f).SetEase(Ease::OutBack);
    UITweens::FillAmount(image, 1.0f, 1.0f).SetEase(Ease::OutBack);
    Step(0.6f);  // OutBack is past its end here
    // The eased value is above 1 at this moment, but the component limits what it stores, so the
    // reading is exactly 1.
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
}

TEST_F(UITweensBehaviour, KillOrCompleteByTheComponentReachesItsTweens) {
    struct Case {
        const char* name;
        std::function<void()> act;
        float alpha;
        int completions;
    };
    const Case cases[] = {
        {"kill", [&] { TweenManager::KillByTarget(group); }, 0.5f, 0},
        {"kill completing", [&] { TweenManager::KillByTarget(group, true); }, 1.0f, 1},
        {"complete", [&] { TweenManager::CompleteByTarget(group); }, 1.0f, 1},
        {"another component", [&] { TweenManager::KillByTarget(image, true); }, 0.75f, 0},  // plays on
    };
    for (const Case& c : cases) {
        TweenManager::Reset();
        group->SetAlpha(0.0f);
        int completions = 0;
        // Alpha rises by 1 per second. A kill at 0.5 s freezes it there, completing jumps to 1,
        // and the act on image leaves this tween running to 0.75. These values are exact in
        // binary, so the checks below need no tolerance.
        UITweens::Fade(group, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Step(0.5f);
        c.act();
        Step(0.25f);
        EXPECT_EQ(group->alpha(), c.alpha) << c.name;
        EXPECT_EQ(completions, c.completions) << c.name;
    }
}

TEST_F(UITweensBehaviour, ATweenDiesWithItsComponentWithoutCallbacks) {
    int completions = 0;
    auto fill = UITweens::FillAmount(image, 0.0f, 1.0f).OnComplete([&] { ++completions; });
    Step(0.5f);
    Object::DestroyImmediate(Ref<Object>(image.Get()));
    // Long enough to pass the tween's end: had it outlived the image, its completion would be
    // counted here.
    Step(1.0f);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_EQ(completions, 0);
}

}  // namespace
