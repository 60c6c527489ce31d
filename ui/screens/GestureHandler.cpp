// Choosing the pattern to match and running the stick on a match.
#include "ui/screens/GestureHandler.h"

#include <cmath>
#include <string>

#include "core/text/Format.h"
#include "engine/loop/Debug.h"
#include "engine/math/Mathf.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/PitchersData.h"
#include "gameplay/StickTwister.h"

namespace {

// Drives the stick from drawings. Initialize takes the stick and the level's paths, then
// RefreshRecognizer loads the one pattern for the current trajectory, and does so again each time
// the trajectory changes. A recognised drawing reaches Detector_OnRecognize through the detector's
// event and, if it is good enough, starts the stick. While the stick moves, the detector's
// catching flag is off. The control type is read again on each use, not stored.
StickControlType Control() {
    auto pitchers = Data::Pitchers();
    return pitchers ? pitchers->StickControl() : StickControlType::Tap;
}

float RecognitionScore() {
    auto pitchers = Data::Pitchers();
    return pitchers ? pitchers->DefaultRecognitionScore() : 0.8f;
}

}  // namespace

void GestureHandler::Initialize(Engine::Ref<AutoPitcherData> paths) {
    auto coffee = Services::Coffee();
    stickTwister = coffee ? &coffee->StickTwister() : nullptr;
    autoPitcher = std::move(paths);
    // With the fallback score of 0.8 the detector reports from 0.4 up, so a drawing at 0.6 is
    // reported but does not run the stick.
    if (detector) {
        detector->scoreToAccept = RecognitionScore() / 2.0f;
        detector->gameObject()->SetActive(Control() == StickControlType::Gesture);
    }
    RefreshRecognizer();
}

void GestureHandler::RefreshRecognizer() {
    // Cleared before the control check, so leaving gesture control also leaves no old pattern to
    // match.
    if (recognizer) recognizer->patterns.clear();
    if (Control() != StickControlType::Gesture) return;
    // Without a stick the index is -1, which is also what the error below then prints.
    const int index = stickTwister ? stickTwister->CurrentStickTrajectory() : -1;
    currentPattern = autoPitcher ? autoPitcher->GetGesture(index) : Engine::Ref<GesturePattern>();
    if (!currentPattern) {
        Engine::Debug::LogError(Core::Format("Current Stick Trajectory index {0} gesture not found", index));
        return;
    }
    if (recognizer) recognizer->patterns.push_back(currentPattern);
}

void GestureHandler::Detector_OnRecognize(const GestureRecognitionResult& result) {
    // Recognition runs on a worker, so a result may arrive after the trajectory has changed;
    // comparing with the current pattern drops such a late match.
    if (Control() != StickControlType::Gesture || result.IsEmpty() || result.gesture != currentPattern) return;
    const float needed = RecognitionScore();
    if (result.score > needed || Engine::Mathf::Approximately(result.score, needed)) {
        if (stickTwister) stickTwister->RunStickTrajectory();
    }
}

void GestureHandler::SetScoreText(float score) {
    if (scoreText) scoreText->SetText(std::to_string(static_cast<int>(std::floor(score * 100.0f))) + "%");
}

void GestureHandler::OnEnable() {
    // These events are static and the callbacks capture this, so OnDisable has to remove each one.
    trajectoryToken = StickTwister::OnStickTrajectoryChanged.Subscribe([this] { RefreshRecognizer(); });
    startToken = StickTwister::OnStickStartMoving.Subscribe([this] {
        if (detector) detector->catchGestures = false;
    });
    endToken = StickTwister::OnStickEndMoving.Subscribe([this] {
        if (detector) detector->catchGestures = true;
    });
    if (detector) {
        recognizeToken = detector->OnRecognize.Subscribe(
            [this](const GestureRecognitionResult& result) { Detector_OnRecognize(result); });
    }
}

void GestureHandler::OnDisable() {
    StickTwister::OnStickTrajectoryChanged.Unsubscribe(trajectoryToken);
    StickTwister::OnStickStartMoving.Unsubscribe(startToken);
    StickTwister::OnStickEndMoving.Unsubscribe(endToken);
    if (detector) detector->OnRecognize.Unsubscribe(recognizeToken);
}
