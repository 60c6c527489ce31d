// Matches drawings against the pattern of the stick path to run next: the recogniser holds just that pattern,
// and a match at the full recognition score runs the path.
#pragma once

#include "core/events/Event.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Text.h"
#include "gameplay/AutoPitcherData.h"
#include "ui/screens/GesturePatternRecognizer.h"
#include "ui/screens/ScreenDrawDetector.h"

class StickTwister;

class GestureHandler : public Engine::SceneComponent {
public:
    // Set on the template: the detector's own recogniser, and the detector.
    Engine::Ref<GesturePatternRecognizer> recognizer;
    Engine::Ref<ScreenDrawDetector> detector;
    Engine::Ref<Engine::UI::Text> scoreText;  // optional percent label

    GestureHandler() = default;
    GestureHandler(const GestureHandler&) = delete;

    // Takes the coffee service's stick and the level's paths; the detector accepts at half the pitchers data's
    // recognition score (so near misses are reported and cleared) and is active only under gesture control.
    void Initialize(Engine::Ref<AutoPitcherData> autoPitcher);
    // The recogniser holds only the current path's pattern (none outside gesture control); a path without one
    // logs "Current Stick Trajectory index {0} gesture not found".
    void RefreshRecognizer();
    // Under gesture control, a match of the current pattern scoring at least the recognition score (equal within
    // float tolerance counts) runs the stick's path.
    void Detector_OnRecognize(const GestureRecognitionResult& result);
    // The percent label shows the score times 100, rounded down, and "%".
    void SetScoreText(float score);

    Engine::Ref<GesturePattern> CurrentPattern() const { return currentPattern; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    StickTwister* stickTwister = nullptr;
    Engine::Ref<AutoPitcherData> autoPitcher;
    Engine::Ref<GesturePattern> currentPattern;
    Core::SubscriptionToken trajectoryToken, startToken, endToken, recognizeToken;
};
