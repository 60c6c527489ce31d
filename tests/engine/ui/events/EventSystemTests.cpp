// The event system: which element a tap reaches, the events it gets and in what order, and the over-interface
// question.
#include <gtest/gtest.h>

#include "engine/loop/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/events/EventRig.h"

namespace {

using namespace UiTests;
using Strings = std::vector<std::string>;

// Injects touches, mouse moves and wheel turns on the small canvas, lets an event system handle
// them, and compares the outcome with click counters or the recorders' log. Input set through
// Press, MoveTo, Release or Input is handled once Frame() runs, while Tap needs no Frame() after
// it. GoogleTest builds a new fixture for each test, so the log and the rig's event system start
// anew there; a test that loops cleans up between its own cases.
class EventSystemTest : public ::testing::Test, protected EventRig {};

TEST_F(EventSystemTest, ATapOnOverlappingButtonsClicksOnlyTheTopSibling) {
    int under = 0, over = 0;
    ButtonAt("Under", 20, 20, 100, 50, &under);
    ButtonAt("Over", 60, 30, 100, 50, &over);

    // Under spans x 20 to 120 and y 20 to 70, Over spans x 60 to 160 and y 30 to 80. Over was
    // added later, so it is the top sibling and takes the tap at (80, 40).
    UIPointer::Tap({80, 40});  // where both lie
    UIPointer::Tap({30, 25});  // only the lower one

    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 1);
}

TEST_F(EventSystemTest, AGroupThatDoesNotBlockRaycastsLetsTheTapThrough) {
    int under = 0, over = 0;
    ButtonAt("Under", 20, 20, 100, 50, &under);
    auto top = ButtonAt("Over", 20, 20, 100, 50, &over);
    // Both buttons fill the same rectangle and Over is on top, so the group's setting is the one
    // thing that can send the tap to Under.
    top->gameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);

    UIPointer::Tap({50, 40});

    EXPECT_EQ(over, 0);
    EXPECT_EQ(under, 1);
}

TEST_F(EventSystemTest, OnlyAnInteractableButtonUnderInteractableGroupsTakesTheClick) {
    struct Case {
        const char* name;
        bool buttonInteractable;
        bool groupInteractable;
        int clicks;
    };
    // The first row is the control: it shows that the tap does hit the button, so the zeros below
    // come from the switched-off flag and not from a miss.
    const Case cases[] = {
        {"usable", true, true, 1},
        {"button not interactable", false, true, 0},
        {"group not interactable", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int clicks = 0;
        auto panel = At("Panel", 0, 0, 200, 100);
        panel->AddComponent<CanvasGroup>()->SetInteractable(c.groupInteractable);
        auto button = ButtonAt("Button", 50, 25, 100, 50, &clicks, panel->GetComponent<RectTransform>());
        button->SetInteractable(c.buttonInteractable);

        UIPointer::Tap({100, 50});

        EXPECT_EQ(clicks, c.clicks);
        // Panel and button would otherwise stay in the same place during the next case and share
        // its tap.
        Object::DestroyImmediate(panel);
    }
}

TEST_F(EventSystemTest, DownOnOneButtonAndUpOnAnotherClicksNeither) {
    int left = 0, right = 0;
    ButtonAt("Left", 0, 0, 90, 100, &left);
    ButtonAt("Right", 110, 0, 90, 100, &right);

    // The press at x 40 is on Left (0 to 90) and the release at x 150 on Right (110 to 200). A
    // frame after each step lets the event system see them one by one; a click needs press and
    // release on the same button.
    UIPointer::Press({40, 50});
    Frame();
    UIPointer::MoveTo({150, 50});
    Frame();
    UIPointer::Release({150, 50});
    Frame();

    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 0);
}

TEST_F(EventSystemTest, ThePointerIsOverTheInterfaceOnlyOverARaycastTargetGraphic) {
    ImageAt("Target", 0, 0, 100, 100);
    ImageAt("Decoration", 100, 0, 50, 100)->SetRaycastTarget(false);
    struct Case {
        Vector2 at;
        bool over;
    };
    // x 50 is on Target, x 120 on Decoration, which is drawn but is no raycast target, and x 180
    // on bare canvas.
    const Case cases[] = {{{50, 50}, true}, {{120, 50}, false}, {{180, 50}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x);
        UIPointer::Press(c.at);
        Frame();
        EXPECT_EQ(eventSystem->IsPointerOverGameObject(), c.over);
        // The first finger is pointer 0, so asking for it by number must agree with asking for
        // none in particular. Pointer -1 is not that finger and stays false even over Target.
        EXPECT_EQ(eventSystem->IsPointerOverGameObject(0), c.over);
        EXPECT_FALSE(eventSystem->IsPointerOverGameObject(-1));
        UIPointer::Release(c.at);
        Frame();
        Frame();
        EXPECT_FALSE(eventSystem->IsPointerOverGameObject()) << "no pointer once the finger is lifted";
    }
}

// A component updating before the event system asks in the same frame the finger lands.
class OverQuestion : public SceneComponent {
public:
    explicit OverQuestion(std::vector<bool>* answers) : answers(answers) {}
    void Update() override {
        // Frames without a touch add no answer, so the length of the list counts the frames in
        // which the question was asked.
        if (Input::touchCount() > 0) answers->push_back(EventSystem::current()->IsPointerOverGameObject());
    }
    std::vector<bool>* answers;
};

TEST_F(EventSystemTest, TheOverQuestionAnswersForThisFrameWhicheverComponentAsksFirst) {
    // The rig's event system already exists, so it is replaced by one created after the asker. The
    // asker's Update then comes first, and a true answer cannot depend on the event system having
    // updated in this frame.
    Object::DestroyImmediate(eventSystem->gameObject());
    std::vector<bool> answers;
    GameObject::Create("Asker")->AddComponent<OverQuestion>(&answers);
    eventSystem = GameObject::Create("LaterEventSystem")->AddComponent<EventSystem>();
    ImageAt("Target", 0, 0, 100, 100);

    UIPointer::Press({50, 50});
    Frame();

    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorThatHandlesThem) {
    auto card = At("Card", 20, 20, 160, 60);
    Record(card);
    ImageAt("Picture", 10, 10, 50, 40, card->GetComponent<RectTransform>());

    // The tap hits Picture, which has no recorder, so the events climb to Card. The exit comes
    // last because a lifted finger leaves no pointer behind.
    UIPointer::Tap({50, 50});

    EXPECT_EQ(log, (Strings{"Card:enter", "Card:down", "Card:up", "Card:click", "Card:exit"}));
}

TEST_F(EventSystemTest, TheMouseEntersAndExitsAlongTheHierarchyAsItMoves) {
    auto panel = ImageAt("Panel", 0, 0, 200, 100);
    Record(panel->gameObject());
    auto left = ImageAt("Left", 10, 10, 80, 80, panel->rectTransform());
    Record(left->gameObject());
    auto right = ImageAt("Right", 110, 10, 80, 80, panel->rectTransform());
    Record(right->gameObject());

    // x 50 is on Left (10 to 90), x 150 on Right (110 to 190), and x 100 in the gap between them,
    // where Panel alone is hit. Panel enters once and does not exit, since the pointer stays on it
    // or on its children throughout.
    for (float x : {50.0f, 150.0f, 100.0f}) {
        Input::InjectMousePosition({x, 50, 0});
        Frame();
    }

    EXPECT_EQ(log, (Strings{"Left:enter", "Panel:enter", "Left:exit", "Right:enter", "Right:exit"}));
}

TEST_F(EventSystemTest, ADragPastTheThresholdTakesThePressOverFromTheButtonUnderIt) {
    auto list = At("List", 0, 0, 200, 100);
    RecordDrags(list);
    int clicks = 0;
    auto button = ButtonAt("Row", 0, 30, 200, 40, &clicks, list->GetComponent<RectTransform>());
    Record(button->gameObject());

    // Row spans y 30 to 70, so the finger remains on it from press to release: the missing click
    // comes from the drag, not from leaving the button. The moves end 5 and then 16 pixels from
    // the press.
    UIPointer::Press({100, 50});
    Frame();
    UIPointer::MoveTo({100, 55});  // inside the threshold: nothing yet
    Frame();
    UIPointer::MoveTo({100, 66});
    Frame();
    UIPointer::Release({100, 66});
    Frame();

    EXPECT_EQ(clicks, 0);
    // Row gets its up as soon as List begins the drag, before the first drag event and long before
    // the finger lifts. After that the release belongs to List, as an end-drag.
    EXPECT_EQ(log, (Strings{"Row:enter", "List:enter", "Row:down", "List:begin-drag", "Row:up", "List:drag",
                            "List:end-drag", "Row:exit", "List:exit"}));
}

TEST_F(EventSystemTest, TheWheelScrollsTheElementUnderTheMouse) {
    RecordDrags(ImageAt("List", 0, 0, 200, 100)->gameObject());
    // Position and wheel arrive in the same frame, so the enter has to be worked out before the
    // scroll is sent.
    Input::InjectMousePosition({100, 50, 0});
    Input::InjectMouseScroll({0, 3});
    Frame();

    EXPECT_EQ(log, (Strings{"List:enter", "List:scroll 3"}));
}

TEST_F(EventSystemTest, AMaskKeepsWhatItClipsAwayFromThePointer) {
    auto viewport = At("Viewport", 0, 0, 100, 100);
    viewport->AddComponent<RectMask2D>();
    int clicks = 0;
    // Row is twice as wide as the viewport: x 150 is on Row but past the mask's edge at 100, while
    // x 50 is inside both.
    ButtonAt("Row", 0, 0, 200, 100, &clicks, viewport->GetComponent<RectTransform>());

    UIPointer::Tap({150, 50});
    EXPECT_EQ(clicks, 0);
    UIPointer::Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, APressElsewhereEndsTheSelection) {
    int clicks = 0;
    auto button = ButtonAt("Button", 0, 0, 100, 100, &clicks);

    UIPointer::Tap({50, 50});
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), button->gameObject());
    // The button ends at x 100, so this tap lands on empty canvas and clears the selection without
    // choosing another object.
    UIPointer::Tap({150, 50});
    EXPECT_FALSE(eventSystem->currentSelectedGameObject());
}

TEST_F(EventSystemTest, ASecondEventSystemIsDisabledWithAWarning) {
    // The capture has to exist before the second system is added, because adding it is what logs
    // the warning.
    LogCapture capture;
    auto second = GameObject::Create("SecondEventSystem")->AddComponent<EventSystem>();

    EXPECT_FALSE(second->enabled());
    EXPECT_EQ(EventSystem::current(), eventSystem);
    EXPECT_TRUE(capture.Has(LogType::Warning,
                            "There are 2 event systems in the scene; \"SecondEventSystem\" is disabled. Please "
                            "ensure there is always exactly one event system in the scene."));

    // Destroying the active system does not promote the disabled one: there is no current system
    // afterwards.
    Object::DestroyImmediate(eventSystem->gameObject());
    EXPECT_FALSE(EventSystem::current());
}

TEST_F(EventSystemTest, AClickMayDestroyTheButtonOrTheEventSystem) {
    // The order matters: the pass that destroys the event system comes last, because the pass for
    // the button still needs it.
    for (bool destroySystem : {false, true}) {
        SCOPED_TRACE(destroySystem ? "the event system" : "the button");
        int clicks = 0;
        auto button = ButtonAt("Button", 0, 0, 100, 100, &clicks);
        Record(button->gameObject());
        const Ref<GameObject> victim = destroySystem ? eventSystem->gameObject() : button->gameObject();
        button->onClick().AddListener([victim] { Object::DestroyImmediate(victim); });

        UIPointer::Tap({50, 50});
        // The second tap finds no button in the first pass and no event system in the second, so
        // the count stays at 1.
        UIPointer::Tap({50, 50});

        // The recorder, added after the button, hears the click after the button's listener ran: not at all once
        // its object is gone, and after the exit that the departing event system sends.
        EXPECT_EQ(clicks, 1);
        const Strings expected =
            destroySystem ? Strings{"Button:enter", "Button:down", "Button:up", "Button:exit", "Button:click"}
                          : Strings{"Button:enter", "Button:down", "Button:up"};
        EXPECT_EQ(log, expected);
        log.clear();
        // The button is already gone after the first pass and its reference tests false; in the
        // second pass it is still alive.
        if (button) Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheTapGoesOn) {
    int clicks = 0;
    auto button = ButtonAt("Button", 0, 0, 100, 100, &clicks);
    // ButtonAt added the counting listener first, so the click is counted before this one throws.
    // An exception that escaped from Tap would fail the test.
    button->onClick().AddListener([] { throw std::runtime_error("broken listener"); });
    LogCapture capture;

    UIPointer::Tap({50, 50});

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(capture.HasContaining(LogType::Exception, "broken listener"));
}

}  // namespace
