// The game's toolbox: time scales, list and path comparisons, callback swapping, the timer, waiting on a component,
// screen rectangles and emptying a transform.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/ActionUtils.h"
#include "game/presentation/CommonUtils.h"
#include "game/presentation/EngineExtensions.h"
#include "game/presentation/StringUtils.h"
#include "game/presentation/Timer.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace {

using CommonUtils::ElementsEntry;
using Lines = std::vector<std::string>;

// Checks small helpers, mostly through tables of cases that hold the input beside the expected
// result. The list, path and callback helpers are called directly, while those that depend on
// frame time or scene objects run inside a ContentWorld. There time moves only when the test calls
// FrameLoop::Step, so each step's length is chosen by the test. Timer stands apart: it is advanced
// by its own CustomUpdate and needs no frame loop.
TEST(CommonUtils, ClampTimeScaleIsTheTargetFrameTimeOverTheFrameTimeWithinItsLimits) {
    GameplayTests::ContentWorld content;
    struct Case {
        float frame, target, min, max, expected;
    };
    // The scale is (1 / target) / frame. A frame of 1/30 s at target 60 gives 0.5, which the
    // second case raises to its minimum 0.75. A frame of 1/120 s gives 2, lowered to 1.5 in the
    // third case; with target 30 it gives 4.
    const Case cases[] = {{1.0f / 30, 60, 0.1f, 10, 0.5f},
                          {1.0f / 30, 60, 0.75f, 2, 0.75f},
                          {1.0f / 120, 60, 0.1f, 1.5f, 1.5f},
                          {1.0f / 120, 30, 0.1f, 10, 4.0f}};
    for (const auto& c : cases) {
        // ClampTimeScale takes no frame time, so the frame has to be stepped before the call.
        Engine::FrameLoop::Step(c.frame);
        EXPECT_NEAR(CommonUtils::ClampTimeScale(c.target, c.min, c.max), c.expected, 1e-4f) << c.frame;
    }
}

TEST(CommonUtils, TwoListsAreEqualOneIsAPrefixOfTheOtherOrTheyDiffer) {
    struct Case {
        Lines first, second;
        ElementsEntry expected;
    };
    // An empty list counts as the beginning of a longer one, and two empty lists are equal. In the
    // last case the second list is shorter but differs at the first element, so length alone must
    // not decide.
    const Case cases[] = {{{"a", "b"}, {"a", "b", "c"}, ElementsEntry::FirstIsAPartOfSecond},
                          {{"a", "b", "c"}, {"a", "b"}, ElementsEntry::SecondIsAPartOfFirst},
                          {{"a", "x"}, {"a", "b"}, ElementsEntry::None},
                          {{"a", "b"}, {"a", "b"}, ElementsEntry::Equals},
                          {{}, {}, ElementsEntry::Equals},
                          {{}, {"a"}, ElementsEntry::FirstIsAPartOfSecond},
                          {{"a"}, {}, ElementsEntry::SecondIsAPartOfFirst},
                          {{"x", "b"}, {"a"}, ElementsEntry::None}};
    for (const auto& c : cases) {
        EXPECT_EQ(CommonUtils::GetListsElementsEntry(c.first, c.second), c.expected)
            << c.first.size() << " against " << c.second.size();
    }
}

TEST(StringUtils, TheCommonBeginningIsCutAfterTheLastRequiredCharacter) {
    struct Case {
        Lines lines;
        const char* required;
        const char* expected;
    };
    // The lines a/b/c1 and a/b/c2 share "a/b/c", which is cut back to "a/b/" after the last slash.
    // Equal lines and a single line are cut the same way, so a file name never counts as common.
    // With "/." either character may end the beginning, hence "x/y.".
    const Case cases[] = {{{"a/b/c1", "a/b/c2"}, "/", "a/b/"}, {{"a/b/c1", "a/b/c1"}, "/", "a/b/"},
                          {{"abc", "abd"}, "/", ""},           {{}, "/", ""},
                          {{"x/y.z", "x/y.w"}, "/.", "x/y."},  {{"a/b/c", "a/x"}, "/", "a/"},
                          {{"only/one"}, "/", "only/"}};
    for (const auto& c : cases) EXPECT_EQ(StringUtils::FindCommonLinesStarting(c.lines, c.required), c.expected);

    std::string common;
    EXPECT_EQ(StringUtils::CutCommonStartingLines({"a/b/c1", "a/b/c2"}, common, "/"), (Lines{"c1", "c2"}));
    EXPECT_EQ(common, "a/b/");
    // The shared "ab" holds no slash, so nothing is cut and both lines come back whole. The
    // variable still holds "a/b/" from the call before and must be overwritten.
    EXPECT_EQ(StringUtils::CutCommonStartingLines({"abc", "abd"}, common, "/"), (Lines{"abc", "abd"}));
    EXPECT_EQ(common, "");
}

TEST(StringUtils, EveryLineMustHaveTheCharacterAtTheIndex) {
    EXPECT_TRUE(StringUtils::IsLinesHasChar({"ab", "xb"}, 'b', 1));
    // "x" has no index 1: a line that is too short counts as lacking the character.
    EXPECT_FALSE(StringUtils::IsLinesHasChar({"ab", "x"}, 'b', 1));
    EXPECT_FALSE(StringUtils::IsLinesHasChar({"ab", "xc"}, 'b', 1));
    // With no lines there is none that could lack the character, so the answer is true for an
    // index as high as 7.
    EXPECT_TRUE(StringUtils::IsLinesHasChar({}, 'b', 7));
}

TEST(StringUtils, APathSplitsIntoItsFoldersWithoutEmptyPartsOrItsFileName) {
    // The leading and the doubled slash would give empty parts, which are left out. The flag drops
    // the last part, the file name; a bare file name then leaves nothing.
    EXPECT_EQ(StringUtils::SeparatePath("/Assets//Ui/menu.json", true), (Lines{"Assets", "Ui"}));
    EXPECT_EQ(StringUtils::SeparatePath("/Assets//Ui/menu.json", false), (Lines{"Assets", "Ui", "menu.json"}));
    EXPECT_TRUE(StringUtils::SeparatePath("menu.json", true).empty());
}

TEST(StringUtils, FilesAreSortedByWhereTheyStandToTheDirectory) {
    // The old entry shows that the list is emptied before it is filled.
    std::vector<std::string> children = {"stale"}, parents, externals;
    std::optional<std::string> own, nearest;
    StringUtils::SeparateParentChildPaths("Assets/Ui",
                                          {"Assets/Ui/Screens/menu.json", "Assets/root.json", "top.json",
                                           "Assets/Ui/own.json", "Assets/Ui/second.json", "Other/x.json"},
                                          children, parents, externals, own, nearest);
    EXPECT_EQ(children, (Lines{"Assets/Ui/Screens/menu.json"}));
    EXPECT_EQ(parents, (Lines{"Assets/root.json", "top.json"}));
    EXPECT_EQ(externals, (Lines{"Other/x.json"}));
    EXPECT_EQ(own, "Assets/Ui/second.json");  // the last one in the directory
    EXPECT_EQ(nearest, "top.json");           // the shortest path above it
}

TEST(ActionUtils, TheVariableTakesTheReplacementBeforeItsOldCallbackRuns) {
    std::function<void()> once;
    std::vector<std::string> calls;
    once = [&] {
        calls.push_back("first");
        ActionUtils::ResetAndCall(once);  // nested: the variable is already empty
    };
    // The variable already holds "second" when "first" runs, so the nested call takes it out and
    // runs it. The two calls below then find the variable empty and add nothing.
    ActionUtils::ResetAndCall(once, [&] { calls.push_back("second"); });
    ActionUtils::ResetAndCall(once);
    ActionUtils::ResetAndCall(once);
    EXPECT_EQ(calls, (Lines{"first", "second"}));

    std::function<void(int, std::string)> withValues = [&](int n, std::string s) {
        calls.push_back(std::to_string(n) + s);
    };
    // Without a replacement the variable ends up empty, and the values are handed on to the
    // callback it held.
    ActionUtils::ResetAndCall(withValues, 3, std::string("x"));
    EXPECT_FALSE(withValues);
    EXPECT_EQ(calls.back(), "3x");
}

TEST(Timer, AOneSecondTimerSteppedByHalfSecondsFinishesOnceOnTheSecondStep) {
    int finished = 0;
    // No start call is needed: the timer runs from its construction.
    Timer timer(1.0f, [&] { ++finished; });
    timer.CustomUpdate(0.5f);
    EXPECT_EQ(finished, 0);
    EXPECT_FLOAT_EQ(timer.CurrentProgress(), 0.5f);
    // Reaching the duration exactly is enough to finish. Both halves are exact as floats, so their
    // sum is 1 without rounding.
    timer.CustomUpdate(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(timer.IsStarted());
    // A finished timer is stopped, and further time must not call the callback again.
    timer.CustomUpdate(0.5f);
    EXPECT_EQ(finished, 1);
    timer.FinishTimer();  // even when stopped
    EXPECT_EQ(finished, 2);
}

// Runs a given function once from inside its own Update, so a test can start a wait in the middle
// of a frame and not just between two frames.
class Waiter : public Engine::SceneComponent {
public:
    std::function<void(Waiter&)> onFirstUpdate;

protected:
    void Update() override {
        // The exchange empties the field before the call, so the function runs once, while the
        // temporary keeps it alive until it returns.
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)(*this);
    }
};

TEST(EngineExtensions, WaitingTwoFramesEndsAtTheEndOfTheNextFrame) {
    GameplayTests::ContentWorld content;
    auto waiter = Engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    int called = 0;
    waiter->onFirstUpdate = [&](Waiter& self) { EngineExtensions::WaitFrames(self, 2, [&] { ++called; }); };
    // The wait starts during this frame's Update, and the end of the same frame already counts as
    // the first of the two. The end of the next step is the second.
    Engine::FrameLoop::Step(0.02f);  // the call, and the end of its frame
    EXPECT_EQ(called, 0);
    Engine::FrameLoop::Step(0.02f);
    EXPECT_EQ(called, 1);
    Engine::FrameLoop::Step(0.02f);
    EXPECT_EQ(called, 1);
    // Zero frames calls back inside WaitFrames itself, with no step needed.
    EngineExtensions::WaitFrames(*waiter, 0, [&] { ++called; });
    EXPECT_EQ(called, 2);
    EngineExtensions::WaitFrames(*waiter, 1, {});  // no callback: nothing to call
    Engine::FrameLoop::Step(0.02f);
}

TEST(EngineExtensions, WaitingNoTimeCallsAtOnceWithoutARoutine) {
    GameplayTests::ContentWorld content;
    auto waiter = Engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    int called = 0;
    // The result tests false because the callback has already run and no routine is left to hold.
    EXPECT_FALSE(EngineExtensions::WaitTime(*waiter, 0.0f, [&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(EngineExtensions::WaitTime(*waiter, 0.1f, [&] { ++called; }));
    // Four steps make 0.08 s, short of 0.1 s, and two more make 0.12 s. The fifth step lands on
    // the limit, where rounding could decide, so it is not checked.
    for (int i = 0; i < 4; ++i) Engine::FrameLoop::Step(0.02f);
    EXPECT_EQ(called, 1);
    for (int i = 0; i < 2; ++i) Engine::FrameLoop::Step(0.02f);
    EXPECT_EQ(called, 2);
}

TEST(EngineExtensions, TheScreenRectangleIsWidenedByTheExtrasHalfOnEachSide) {
    GameplayTests::ContentWorld content;
    auto rect = Engine::GameObject::Create("Button")->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(Engine::Vector2(100, 50));
    rect->transform()->SetPosition(Engine::Vector3(200, 300, 0));
    // The rectangle of 100 by 50 around (200, 300) starts at (150, 275). Half of each extra is
    // taken in whole units, 5 / 2 = 2 and 3 / 2 = 1, which gives (148, 274), while the size grows
    // by the full 5 and 3.
    const Engine::Rect screen = EngineExtensions::CalculateScreenRect(rect, 5, 3);
    EXPECT_FLOAT_EQ(screen.x, 148.0f);  // 150 - 5 / 2 in whole units
    EXPECT_FLOAT_EQ(screen.y, 274.0f);
    EXPECT_FLOAT_EQ(screen.width, 105.0f);
    EXPECT_FLOAT_EQ(screen.height, 53.0f);
}

TEST(EngineExtensions, ARectangleContainsAnotherShrunkByTheMargin) {
    const Engine::Rect outer(0, 0, 100, 100);
    EXPECT_TRUE(EngineExtensions::Contains(outer, Engine::Rect(10, 10, 20, 20), 0.0f));
    EXPECT_FALSE(EngineExtensions::Contains(outer, Engine::Rect(-5, 10, 20, 20), 0.0f));
    // The inner rectangle sticks out by 5 on the left. A margin of 6 moves that edge from -5 to 1,
    // which is inside.
    EXPECT_TRUE(EngineExtensions::Contains(outer, Engine::Rect(-5, 10, 20, 20), 6.0f));
}

TEST(EngineExtensions, DestroyingAllChildrenEmptiesTheTransformAtOnce) {
    GameplayTests::ContentWorld content;
    Engine::FrameLoop::Step(0.02f);  // playing
    auto parent = Engine::GameObject::Create("Parent");
    // The children are also held here, since the parent no longer lists them after the call.
    std::vector<Engine::Ref<Engine::GameObject>> children;
    for (const char* name : {"A", "B", "C"}) {
        children.push_back(Engine::GameObject::Create(name));
        children.back()->transform()->SetParent(parent->transform(), false);
    }
    EngineExtensions::DestroyAllChildren(parent);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    // The children leave the parent at once, but whether the objects themselves are gone is asked
    // only after another frame. A Ref to a destroyed object then tests false, although the vector
    // still holds it.
    Engine::FrameLoop::Step(0.02f);
    for (const auto& child : children) EXPECT_FALSE(child);
    EngineExtensions::DestroyAllChildren(parent);  // no children: nothing
    EXPECT_TRUE(parent);
}

}  // namespace
