// The gestures screen's tap control, its finger preview and its place over the drink.
#include "ui/screens/GesturesScreen.h"

#include <string>
#include <vector>

#include "engine/loop/Debug.h"
#include "engine/loop/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "game/flow/Data.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "game/presentation/EngineExtensions.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/PitchersData.h"
#include "gameplay/StickTwister.h"

namespace {

// Runs the stick from taps, or shows a looping finger for the gesture to draw. Initialize fetches
// the stick and paths that the other methods read, and leaves the frame-dependent work to
// callbacks one frame later. Stick events then keep the moving flag and the finger in step: a
// start hides the finger, and a trajectory change brings it back under gesture control. The finger
// follows an invisible dummy whose position is converted to the finger area's size on each tween
// update.
StickControlType Control() {
    auto pitchers = Data::Pitchers();
    return pitchers ? pitchers->StickControl() : StickControlType::Tap;
}

}  // namespace

void GesturesScreen::Initialize() {
    auto coffee = Services::Coffee();
    stickTwister = coffee ? &coffee->StickTwister() : nullptr;
    auto level = Services::Level();
    autoPitcher = level ? level->GetAutoPitcherForCurrentLevel() : Engine::Ref<AutoPitcherData>();
    isStickMoving = false;
    auto player = Services::PlayerData();
    // The stored index counts from zero, so index 0 shows as LEVEL 1.
    if (levelText && player) levelText->SetText("LEVEL " + std::to_string(player->CurrentLevelIndex() + 1));
    // The stick and paths must be set before this callback runs, since it looks the pattern up
    // through them. Its order against the placement below does not matter, because the finger's
    // position depends on the area's size and not on its place.
    if (Control() == StickControlType::Gesture)
        EngineExtensions::WaitFrames(*this, 1, [this] { RefreshGesturePreview(); });
    if (gestureHandler) gestureHandler->Initialize(autoPitcher);
    EngineExtensions::WaitFrames(*this, 1, [this] { PlaceFingerRoot(); });
}

void GesturesScreen::ButtonRoot_OnClick() {
    // The moving flag comes from the stick's events, so a second tap during a run is ignored until
    // the end event clears it.
    if (!StickControlExtensions::IsTapControl(Control()) || isStickMoving || !stickTwister) return;
    stickTwister->RunStickTrajectory();
}

// Pattern y grows upwards from the bottom edge, while offsets from the top-left corner go negative
// downwards. In an area of 400 by 300, the point (0.5, 0.25) becomes (200, -225), and y = 1 gives
// 0.
Engine::Vector2 GesturesScreen::AnchoredPosition(Engine::Vector2 normalised) const {
    const Engine::Rect area = fingerRoot ? fingerRoot->rect() : Engine::Rect();
    return {normalised.x * area.width, (normalised.y - 1.0f) * area.height};
}

void GesturesScreen::StopPreview() {
    // Killing the loop can leave the finger half faded in, so its alpha is set to zero as well.
    fingerSequence.Kill();
    fingerSequence = {};
    if (fingerGroup) fingerGroup->SetAlpha(0.0f);
}

void GesturesScreen::RefreshGesturePreview() {
    // The old loop is stopped before the pattern is looked up, so a failed lookup leaves no finger
    // tracing the previous path.
    StopPreview();
    const int index = stickTwister ? stickTwister->CurrentStickTrajectory() : -1;
    fingerPattern = autoPitcher ? autoPitcher->GetGesture(index) : Engine::Ref<GesturePattern>();
    // Checked in this order because front() on an empty vector is undefined; past this point the
    // first line has at least one point.
    if (!fingerPattern || fingerPattern->Lines().empty() || fingerPattern->Lines().front().empty()) {
        Engine::Debug::LogError("RefreshGesturePreview() pattern is null or empty");
        return;
    }
    if (!fingerDummy || !fingerPoint || !fingerGroup) return;
    std::vector<Engine::Vector3> points;
    for (Engine::Vector2 p : fingerPattern->Lines().front()) points.emplace_back(p.x, p.y, 0.0f);
    // Dummy and finger are both put on the first point while the finger is invisible, so it fades
    // in there and not where the last loop stopped.
    fingerDummy->SetLocalPosition(points.front());
    fingerPoint->SetAnchoredPosition(AnchoredPosition(Engine::Vector2(points.front().x, points.front().y)));
    fingerGroup->SetAlpha(0.0f);
    // The dummy already stands on the first point, which a path takes as its start.
    if (points.size() > 1) points.erase(points.begin());

    auto dummy = fingerDummy;
    auto finger = fingerPoint;
    Engine::Ref<GesturesScreen> self(this);
    // The tween moves only the dummy, in normalised units; the update callback reads the area's
    // size afresh, so the finger stays right if the area is resized during the loop. The
    // references are checked on each update because the objects may be destroyed while the tween
    // lives.
    auto move = Engine::TransformTweens::LocalPath(dummy, points, FingerMoveSeconds, Engine::PathType::Linear)
                    .SetOptions(false, Engine::AxisConstraint::Z)
                    .SetEase(Engine::Ease::InOutSine)
                    .OnUpdate([self, dummy, finger] {
                        if (!self || !dummy || !finger) return;
                        const Engine::Vector3 at = dummy->localPosition();
                        finger->SetAnchoredPosition(self->AnchoredPosition(Engine::Vector2(at.x, at.y)));
                    });
    // The wait counts from the start of the loop, not from the end of the travel: 1.3 seconds of
    // waiting plus 0.2 of fading end together with the 1.5 second move. Changing one of these
    // constants shifts the fade against the travel.
    auto fadeOut = Engine::Sequence::Create();
    fadeOut.AppendInterval(FingerWaitSeconds).Append(Engine::UITweens::Fade(fingerGroup, 0.0f, FingerFadeSeconds));
    fingerSequence = Engine::Sequence::Create();
    fingerSequence.Append(Engine::UITweens::Fade(fingerGroup, 1.0f, FingerFadeSeconds)).Join(move).Join(fadeOut);
    // Loops without end until StopPreview or OnDisable kills it, and is linked to this screen.
    fingerSequence.SetLoops(-1).SetLink(self);
}

void GesturesScreen::RefreshPatternDraw() {
    auto themes = Data::Themes();
    auto level = Services::Level();
    auto theme = themes && level ? themes->GetThemeInfoByType(level->CurrentThemeType()) : nullptr;
    if (patternBack && theme) patternBack->SetColor(theme->backgroundColor);
    const int index = stickTwister ? stickTwister->CurrentStickTrajectory() : -1;
    auto pattern = autoPitcher ? autoPitcher->GetGesture(index) : Engine::Ref<GesturePattern>();
    if (!pattern) {
        // Emptied so that the picture does not keep showing the previous pattern.
        if (patternDrawing) patternDrawing->SetPoints({});
        Engine::Debug::LogError("RefreshPatternDraw() pattern is null");
        return;
    }
    if (!patternDrawing) return;
    // Pattern points are normalised, so the drawing must treat them as shares of its own size.
    patternDrawing->SetRelativeSize(true);
    patternDrawing->SetPoints(pattern->Lines().empty() ? std::vector<Engine::Vector2>{} : pattern->Lines().front());
    patternDrawing->SetVerticesDirty();
}

void GesturesScreen::PlaceFingerRoot() {
    auto camera = GameRoots::GameCamera();
    auto coffee = Services::Coffee();
    auto surface = coffee ? coffee->CoffeeSurfaceController() : Engine::Ref<CoffeeSurfaceController>();
    // If any of these is missing, the finger's area stays where it was.
    if (!camera || !surface || !fingerRoot || !screenRoot) return;
    const Engine::Vector3 point = camera->WorldToScreenPoint(surface->transform()->position());
    const Engine::Rect screen = screenRoot->rect();
    // Converts screen pixels to the root's own units by proportion: pixel 360 on a display 720
    // wide is half way, so a root 1080 wide gives 540.
    fingerRoot->SetAnchoredPosition(
        Engine::Vector2(screen.width * point.x / static_cast<float>(Engine::Screen::width()),
                        screen.height * point.y / static_cast<float>(Engine::Screen::height())));
}

void GesturesScreen::OnEnable() {
    startToken = StickTwister::OnStickStartMoving.Subscribe([this] {
        isStickMoving = true;
        StopPreview();
    });
    endToken = StickTwister::OnStickEndMoving.Subscribe([this] { isStickMoving = false; });
    trajectoryToken = StickTwister::OnStickTrajectoryChanged.Subscribe([this] {
        if (Control() == StickControlType::Gesture) {
            // The control type is tested when the event fires, and the preview then restarts one
            // frame later, as in Initialize.
            EngineExtensions::WaitFrames(*this, 1, [this] { RefreshGesturePreview(); });
        }
    });
    if (buttonRoot) buttonToken = buttonRoot->onClick().AddListener([this] { ButtonRoot_OnClick(); });
}

void GesturesScreen::OnDisable() {
    // The handlers capture this and the stick's events are static, so they must not stay
    // subscribed once the screen is disabled.
    StickTwister::OnStickStartMoving.Unsubscribe(startToken);
    StickTwister::OnStickEndMoving.Unsubscribe(endToken);
    StickTwister::OnStickTrajectoryChanged.Unsubscribe(trajectoryToken);
    if (buttonRoot) buttonRoot->onClick().RemoveListener(buttonToken);
    fingerSequence.Kill();
}

void GesturesScreen::RegisterTemplate() {
    Engine::Resources::RegisterTemplate(Paths::Gui::GetScreenPathByType(ScreenType::Gestures),
                                        &GesturesScreen::BuildTemplate);
}
