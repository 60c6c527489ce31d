// Building the popup templates: layout, look and the three clips.
#include "ui/popups/PopupTemplates.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/presentation/TemplateElements.h"
#include "ui/popups/MessagePopup.h"

namespace PopupTemplates {

namespace {

using Engine::AnimatedProperty;
using Engine::AnimationCurve;
using Engine::Color;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using TemplateElements::Label;
using TemplateElements::Rect;

// Puts two popup objects together in code: BuildFrame makes the shared root, shade, window,
// button, clips and animator, and each public builder then supplies its own text. Register hands
// the builders to the resources under the two paths, and AssignTemplates loads them from there
// into a PopupManager, so Register has to run first. The scale curves reach the window by its
// object name, so that name and the clips must change together.
const Color WindowColor(1.0f, 0.97f, 0.92f, 1.0f);
const Color FrameColor(0.55f, 0.36f, 0.24f, 1.0f);
const Color TitleColor(0.4f, 0.24f, 0.14f, 1.0f);
const Color TextColor(0.3f, 0.22f, 0.17f, 1.0f);
const Color ButtonColor(0.36f, 0.7f, 0.38f, 1.0f);
const Vector2 WindowSize(820.0f, 620.0f);

// Returns the image rather than its rect, so the caller can switch off its raycast target or add a
// button to the same object.
Ref<Engine::UI::Image> Panel(const Ref<GameObject>& parent, std::string name, Vector2 size, Color color,
                             Vector2 position = Vector2::zero) {
    auto image = Rect(parent, std::move(name), size, position)->gameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    return image;
}

// Scales the window on both axes by the curve.
void ScaleWindow(Engine::AnimationClip& clip, const AnimationCurve& curve) {
    // The path must equal the name BuildFrame gives the window object, or the curve has nothing to
    // move.
    clip.SetCurve("Window", AnimatedProperty::LocalScaleX, curve);
    clip.SetCurve("Window", AnimatedProperty::LocalScaleY, curve);
}

Ref<Engine::AnimationClip> Clip(std::string_view name) {
    auto clip = Engine::Object::Create<Engine::AnimationClip>();
    clip->SetName(std::string(name));
    return clip;
}

// One set goes to both the controller and the popup's fields, so the two refer to the same clip
// objects.
struct Clips {
    Ref<Engine::AnimationClip> show, idle, hide;
};

// The clips meet at alpha 1 and scale 1: show ends there, idle starts and ends there and hide
// starts there, so changing from one to the next makes no jump.
Clips BuildClips() {
    Clips clips{Clip(ShowClip), Clip(IdleClip), Clip(HideClip)};
    clips.show->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0.0f, 0.0f, ShowSeconds, 1.0f));
    ScaleWindow(*clips.show, AnimationCurve::EaseInOut(0.0f, 0.8f, ShowSeconds, 1.0f));
    // The event sits on the clip's last moment, so it must move along with ShowSeconds. Its name
    // is a plain string the compiler does not check.
    clips.show->AddEvent(Engine::AnimationEvent(ShowSeconds, "PopupShown"));

    clips.idle->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Constant(0.0f, 2.0f, 1.0f));
    // Equal first and last keys keep the loop seamless. At the one-second peak the 820 wide window
    // measures 820 * 1.015 = 832.3.
    ScaleWindow(*clips.idle, AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.015f}, {2.0f, 1.0f}}));
    clips.idle->SetWrapMode(Engine::WrapMode::Loop);

    clips.hide->SetCurve("", AnimatedProperty::CanvasGroupAlpha, AnimationCurve::Linear(0.0f, 1.0f, HideSeconds, 0.0f));
    ScaleWindow(*clips.hide, AnimationCurve::EaseInOut(0.0f, 1.0f, HideSeconds, 0.8f));
    clips.hide->AddEvent(Engine::AnimationEvent(HideSeconds, "PopupHiden"));
    return clips;
}

// States are named by the same constants as the clips, so a clip's name also serves to play its
// state.
Ref<Engine::AnimatorController> Controller(const Clips& clips) {
    auto controller = Engine::Object::Create<Engine::AnimatorController>();
    controller->AddState(std::string(ShowClip), clips.show);
    controller->AddState(std::string(IdleClip), clips.idle);
    controller->AddState(std::string(HideClip), clips.hide);
    return controller;
}

// The shared frame of both popups: a full-screen dimmed back taking the touches, the window and its OK button.
template <class Popup>
Ref<Popup> BuildFrame(std::string name, std::string_view title, Ref<Engine::UI::Text>& body) {
    auto root = GameObject::Create(std::move(name));
    auto rect = root->AddComponent<Engine::RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the root over its whole parent.
    rect->SetAnchorMin(Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Vector2(1.0f, 1.0f));
    rect->SetSizeDelta(Vector2::zero);
    // Starts invisible, matching the first key of the show clip, so the popup does not flash
    // before that clip plays.
    root->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);

    auto shade = Rect(root, "Shade", Vector2::zero);
    shade->SetAnchorMin(Vector2(0.0f, 0.0f));
    shade->SetAnchorMax(Vector2(1.0f, 1.0f));
    shade->gameObject()->AddComponent<Engine::UI::Image>()->SetColor(Color(0.0f, 0.0f, 0.0f, 0.6f));

    auto window = Rect(root, "Window", WindowSize)->gameObject();
    // Frame and Back let touches through to the shade behind them, which keeps its raycast target.
    Panel(window, "Frame", WindowSize, FrameColor)->SetRaycastTarget(false);
    // 24 less on each axis gives 796 by 596, which leaves a 12 wide border of the frame on every
    // side.
    Panel(window, "Back", WindowSize - Vector2(24.0f, 24.0f), WindowColor)->SetRaycastTarget(false);
    Label(Rect(window, "Title", Vector2(740.0f, 110.0f), Vector2(0.0f, 210.0f)), std::string(title), 64, TitleColor);
    // Handed out through the reference, because the two builders use the label differently.
    body = Label(Rect(window, "Message", Vector2(700.0f, 220.0f), Vector2(0.0f, 40.0f)), "", 44, TextColor);

    auto button = Panel(window, "CloseButton", Vector2(360.0f, 130.0f), ButtonColor, Vector2(0.0f, -200.0f));
    auto close = button->gameObject()->AddComponent<Engine::UI::Button>();
    Label(Rect(button->gameObject(), "Label", Vector2(340.0f, 120.0f)), "OK", 56, Color::white);

    const Clips clips = BuildClips();
    auto animator = root->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(Controller(clips));
    auto popup = root->AddComponent<Popup>();
    // These fields are filled after AddComponent has returned, so nothing the popup does while
    // being added can rely on them.
    popup->closeButton = close;
    popup->animator = animator;
    popup->showPopupClip = clips.show;
    popup->idlePopupClip = clips.idle;
    popup->hidePopupClip = clips.hide;
    return popup;
}

}  // namespace

Ref<GameObject> BuildNoInternetPopup() {
    Ref<Engine::UI::Text> body;
    auto popup = BuildFrame<Modules::General::BasePopup>("Gui_Popups_no_internet", NoInternetTitle, body);
    body->SetText(std::string(NoInternetText));
    return popup->gameObject();
}

// The text stays empty here; the label is handed to the popup through messageLabel so that it can
// be filled later.
Ref<GameObject> BuildMessagePopup() {
    Ref<Engine::UI::Text> body;
    auto popup = BuildFrame<MessagePopup>("Gui_Popups_message", "Message", body);
    popup->messageLabel = body;
    return popup->gameObject();
}

void Register() {
    Engine::Resources::RegisterTemplate(NoInternetPopupPath, &BuildNoInternetPopup);
    Engine::Resources::RegisterTemplate(MessagePopupPath, &BuildMessagePopup);
}

// The two loads are independent: when one fails, its field keeps the value it had and the other is
// still assigned.
void AssignTemplates(PopupManager& manager) {
    if (auto noInternet = Engine::Resources::Load<GameObject>(NoInternetPopupPath))
        manager.noInternetPopupTemplate = noInternet->GetComponent<Modules::General::BasePopup>();
    if (auto message = Engine::Resources::Load<GameObject>(MessagePopupPath))
        manager.messagePopupTemplate = message->GetComponent<MessagePopup>();
}

}  // namespace PopupTemplates
