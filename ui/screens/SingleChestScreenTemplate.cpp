// Building the single chest's template: the chest with its first-time hint bubble, the free and video openers
// with the no-thanks button, and the reward panel with the shine, the prize and the collect button.
#include <string>

#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "game/presentation/TemplateElements.h"
#include "ui/screens/ResultMenuTemplates.h"
#include "ui/screens/PlayIcon.h"
#include "ui/screens/SingleChestScreen.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;
using ResultMenuTemplates::Caption;
using ResultMenuTemplates::Panel;

// Builds the object tree that the single chest screen runs on. BuildTemplate creates the root with
// its screen component, then passes that component to the three builders, which add the chest, the
// ask panel and the reward panel and store the parts in its fields. What starts hidden here is
// shown later by the screen's own methods. RegisterTemplate ties the build function to the
// screen's resource path.
const Color Gold(1.0f, 0.8f, 0.22f, 1.0f);
const Color Green(0.3f, 0.72f, 0.36f, 1.0f);

void BuildChest(const Ref<GameObject>& root, SingleChestScreen& screen) {
    auto chest = TemplateElements::Rect(root, "Chest", Vector2(520.0f, 520.0f), Vector2(0.0f, 60.0f))->gameObject();
    screen._safe = Safe::Build(chest, 480.0f)->GetComponent<Safe>();
    auto bubble =
        Panel(chest, "BubblePlate", Vector2(220.0f, 200.0f), Color(1.0f, 1.0f, 1.0f, 0.95f), Vector2(260.0f, 300.0f));
    Panel(bubble->gameObject(), "Tail", Vector2(40.0f, 40.0f), Color(1.0f, 1.0f, 1.0f, 0.95f),
          Vector2(-80.0f, -110.0f));
    // Built without a sprite; ShowBubbleIconFirstTime puts the prize in.
    screen.bubbleIcon = ResultMenuTemplates::Icon(bubble->gameObject(), "BubbleIcon", {}, 160.0f, Vector2::zero);
    screen.bubblePlate = bubble->gameObject();
    // The bubble pulses by itself through autoPlay, since no screen code starts it, unlike the
    // swings of the reward panel.
    ResultMenuTemplates::Swing(screen.bubblePlate, Engine::TweenAnimation::AnimationType::Scale,
                               Vector3(0.06f, 0.06f, 0.0f), 0.7f)
        ->autoPlay = true;
    bubble->gameObject()->SetActive(false);
}

void BuildAskPanel(const Ref<GameObject>& root, SingleChestScreen& screen) {
    auto panel =
        TemplateElements::Rect(root, "AskPanel", Vector2(900.0f, 460.0f), Vector2(0.0f, -560.0f))->gameObject();
    // Same size and place as the video button below: Init leaves one of the two active, so they do
    // not overlap on screen.
    screen._freeOpenButton = ResultMenuTemplates::LabelledButton(panel, "FreeOpenButton", "OPEN",
                                                                 Vector2(480.0f, 160.0f), Vector2(0.0f, 80.0f), Green);
    auto video = ResultMenuTemplates::WaitingVideoButton(root, panel, Vector2(480.0f, 160.0f), Vector2(0.0f, 80.0f));
    ResultMenuTemplates::PlayIcon(video.button->gameObject(), 66.0f, Vector2(-150.0f, 0.0f));
    // Shifted right to make room for the play icon. Measured from the button's centre, the 66 wide
    // icon spans -183 to -117 and the 260 wide caption -100 to 160, a gap of 17.
    Caption(video.button->gameObject(), "Label", "OPEN", Vector2(260.0f, 90.0f), Vector2(30.0f, 0.0f), 64,
            Color::white);
    screen._openForAd = video.button;
    auto noThanks = ResultMenuTemplates::NoThanksButton(panel, Vector2(0.0f, -100.0f));
    // Both parts are kept because Init switches the button off and clears the group's alpha, and
    // the later fade works on the group.
    screen._noThanks = noThanks->noThanksButton;
    screen._noThanksGroup = noThanks->noThanksCanvasGroup;
    // Holds all three buttons, so OpenChest hides them together. It has to start active: Init
    // delays the no-thanks button only when this panel is.
    screen._askPanel = panel;
}

void BuildRewardPanel(const Ref<GameObject>& root, SingleChestScreen& screen) {
    auto panel = Panel(root, "RewardPanel", Vector2(1080.0f, 1920.0f), Color(0.05f, 0.03f, 0.04f, 0.85f));
    // Makes the full-size panel catch touches, so they do not reach what lies behind it.
    panel->SetRaycastTarget(true);
    auto object = panel->gameObject();
    Caption(object, "Title", "YOU GOT IT!", Vector2(900.0f, 140.0f), Vector2(0.0f, 520.0f), 96, Gold);
    auto shine = Panel(object, "Shine", Vector2(760.0f, 760.0f), Color(1.0f, 0.85f, 0.4f, 0.75f), Vector2(0.0f, 80.0f));
    shine->SetSprite(ResultMenuTemplates::GlowSprite());
    screen._shine = shine->transform();
    // Not set to play by itself: Reveal starts it after the shine has grown to full size.
    screen._shineAnimation = ResultMenuTemplates::Swing(
        shine->gameObject(), Engine::TweenAnimation::AnimationType::Scale, Vector3(0.08f, 0.08f, 0.0f), 0.8f);
    screen._icon = ResultMenuTemplates::Icon(object, "Icon", {}, 360.0f, Vector2(0.0f, 80.0f));
    screen._iconIdleAnimation = ResultMenuTemplates::Swing(
        screen._icon->gameObject(), Engine::TweenAnimation::AnimationType::LocalMove, Vector3(0.0f, 16.0f, 0.0f), 0.9f);
    screen._get = ResultMenuTemplates::LabelledButton(object, "GetButton", "GET", Vector2(440.0f, 160.0f),
                                                      Vector2(0.0f, -420.0f), Green);
    auto confetti = ResultMenuTemplates::BuildStarsConfetti();
    confetti->transform()->SetParent(object->transform(), false);
    confetti->transform()->SetLocalPosition(Vector3(0.0f, 80.0f, 0.0f));
    // Stays off until Reveal, which switches on whatever is in _openEffects.
    confetti->SetActive(false);
    screen._openEffects.push_back(confetti);
    object->SetActive(false);
    screen._rewardPanel = object;
}

}  // namespace

Ref<GameObject> SingleChestScreen::BuildTemplate() {
    auto root = ResultMenuTemplates::ScreenRoot("Gui_Screens_single_chest", Color(0.14f, 0.09f, 0.1f, 1.0f));
    auto screen = root->AddComponent<SingleChestScreen>();
    Caption(root, "Title", "A CHEST FOR YOU", Vector2(960.0f, 140.0f), Vector2(0.0f, 700.0f), 88, Gold);
    BuildChest(root, *screen);
    BuildAskPanel(root, *screen);
    BuildRewardPanel(root, *screen);
    // The no-internet message is given the screen's own root as its place.
    screen->noInternetRoot = root->transform();
    return root;
}

void SingleChestScreen::RegisterTemplate() {
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::SingleChest), &BuildTemplate);
}
