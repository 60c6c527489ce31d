// The message popups: which template a request shows, the popup's show, idle and hide animations, the result
// handed to the caller and the popup's removal; a picture of the no-internet popup over the interface.
#include <gtest/gtest.h>

#include <optional>

#include "engine/loop/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupTemplates.h"

namespace {

using Engine::Ref;
using Modules::General::BasePopup;

// Sets up a canvas and a popup manager with its templates. Tests ask the manager for a popup and
// then follow it through its animator state, its result callback and its place in the hierarchy.
class Popups : public UiTests::UiWorld {
protected:
    Popups() {
        InterfaceCanvas(540, 960, Engine::Color(0.85f, 0.75f, 0.62f, 1.0f));
        // The templates have to be registered before AssignTemplates() can hand them to the
        // manager.
        PopupTemplates::Register();
        manager = Engine::GameObject::Create("PopupManager")->AddComponent<PopupManager>();
        PopupTemplates::AssignTemplates(*manager);
    }
    // Names the state the popup's animator is in on its base layer. The states are called after
    // their clips, so the clip constants serve for both; "none" means a state outside these three.
    static std::string StateOf(const Ref<BasePopup>& popup) {
        const auto state = popup->animator->GetCurrentAnimatorStateInfo(0);
        for (auto name : {PopupTemplates::ShowClip, PopupTemplates::IdleClip, PopupTemplates::HideClip})
            if (state.IsName(name)) return std::string(name);
        return "none";
    }

    Ref<PopupManager> manager;
};

// Called without a message or a root, the manager picks the no-internet popup, which is not a
// MessagePopup, and places it last under the interface root, so that it is drawn over its
// siblings.
TEST_F(Popups, NoMessageShowsTheNoInternetTemplateUnderTheInterfaceRoot) {
    auto popup = manager->ShowMessagePopup();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup.As<MessagePopup>());
    EXPECT_EQ(popup->gameObject()->name(), "Gui_Popups_no_internet(Clone)");
    EXPECT_EQ(popup->transform()->parent(), GameRoots::GuiRoot());
    EXPECT_EQ(popup->transform()->GetSiblingIndex(), GameRoots::GuiRoot()->childCount() - 1);
}

TEST_F(Popups, AMessageShowsTheMessagePopupWithThatTextAsTheLastChildOfTheRootGiven) {
    auto root = Engine::GameObject::Create("Panel")->transform();
    root->SetParent(GameRoots::GuiRoot(), false);
    // With one child already there, index 1 shows that the popup was added behind it; in an empty
    // root, first and last would be the same.
    Engine::GameObject::Create("Earlier")->transform()->SetParent(root, false);
    auto popup = manager->ShowMessagePopup({}, "Saved!", root).As<MessagePopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->messageLabel->text(), "Saved!");
    EXPECT_EQ(popup->transform()->parent(), root);
    EXPECT_EQ(popup->transform()->GetSiblingIndex(), 1);
}

// The message popup stands in for the missing template and gets a built-in text, so the caller
// still has a popup to show and wait for.
TEST_F(Popups, WithoutTheNoInternetTemplateTheMessagePopupSaysSo) {
    manager->noInternetPopupTemplate = {};
    auto popup = manager->ShowMessagePopup().As<MessagePopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->messageLabel->text(), "No internet connection");
}

TEST_F(Popups, WithoutTheMessageTemplateAnEngineErrorNamesItAndNothingShows) {
    manager->messagePopupTemplate = {};
    // Has to exist before the call, since it collects what is logged from then on.
    Engine::LogCapture log;
    // Compared afterwards to show that no half-built popup is left under the root.
    const int children = GameRoots::GuiRoot()->childCount();
    EXPECT_FALSE(manager->ShowMessagePopup({}, "Saved!"));
    EXPECT_TRUE(log.HasContaining(Engine::LogType::Error, "messagePopupTemplate"));
    EXPECT_EQ(GameRoots::GuiRoot()->childCount(), children);
}

TEST_F(Popups, TheCloseButtonReportsFalseAtTheEndOfTheHideAndThePopupGoesAtTheEndOfThatFrame) {
    // Optional, so that "not reported yet" can be told apart from a reported false.
    std::optional<bool> result;
    auto popup = manager->ShowMessagePopup([&](bool closed) { result = closed; });
    EXPECT_EQ(StateOf(popup), PopupTemplates::ShowClip);
    UiTests::Seconds(PopupTemplates::ShowSeconds + 0.05f);
    EXPECT_EQ(StateOf(popup), PopupTemplates::IdleClip);
    EXPECT_FLOAT_EQ(popup->gameObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);

    popup->closeButton->onClick().Invoke();
    EXPECT_EQ(StateOf(popup), PopupTemplates::HideClip);
    int frames = 0;
    // Steps until the result arrives. The limit of 20 frames, one second in all, keeps a lost
    // report from looping for ever.
    while (!result && frames < 20) {
        // Checked before each step: the popup must live on through the whole hide animation.
        EXPECT_TRUE(popup);
        Engine::FrameLoop::Step(0.05f);
        ++frames;
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    // The report can only come on a frame boundary, so it may be off by one frame of 0.05 s; the
    // extra 0.001 is for rounding.
    EXPECT_NEAR(frames * 0.05f, PopupTemplates::HideSeconds, 0.051f);
    // The reference is still held here, yet it tests false because the object behind it was
    // destroyed.
    EXPECT_FALSE(popup) << "destroyed at the end of the frame that ended the hide";
}

TEST_F(Popups, ACallerOfHideChoosesTheResultAndItIsReportedOnce) {
    int reports = 0;
    // Starts as false, the value the close button reports, so a true at the end can only come from
    // Hide(true).
    bool last = false;
    auto popup = manager->ShowMessagePopup(
        [&](bool closed) {
            ++reports;
            last = closed;
        },
        "Hello");
    UiTests::Seconds(0.5f);
    popup->Hide(true);
    // Waits well past the hide, so a second report would be counted as well.
    UiTests::Seconds(0.5f);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(last);
}

TEST_F(Popups, PictureOfTheNoInternetPopup) {
    auto popup = manager->ShowMessagePopup();
    UiTests::Seconds(0.5f);
    const auto& picture = Render();
    ASSERT_TRUE(picture.WritePng((UiTests::PngFolder() / "no_internet_popup.png").string()));
    const auto corner = UiTests::PixelAt(picture, 5, 5);
    // The canvas's red is 0.85, about 217 of 255. A value below 130 in the corner shows the
    // dimming layer over it.
    EXPECT_LT(corner[0], 130) << "the back is dimmed";
    const auto window = UiTests::PixelAt(picture, 80, 420);
    // Above 230 is brighter than even the undimmed canvas at 217, so this pixel must belong to the
    // window.
    EXPECT_GT(window[0], 230) << "the window's light back";
}

}  // namespace
