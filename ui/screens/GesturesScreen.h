// The twist stage's screen, the player's control over the stick: under tap control a tap while the stick waits
// runs its next path; under gesture control a looping finger shows the current path's pattern, which the player
// draws anywhere (GestureHandler and ScreenDrawDetector do the matching).
#pragma once

#include "core/events/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILineRenderer.h"
#include "gameplay/AutoPitcherData.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/GestureHandler.h"

class StickTwister;

class GesturesScreen : public BaseScreen {
public:
    // The finger's loop: fade in, travel the pattern's first line, wait, fade out (seconds).
    static constexpr float FingerFadeSeconds = 0.2f;
    static constexpr float FingerMoveSeconds = 1.5f;
    static constexpr float FingerWaitSeconds = 1.3f;

    // Set on the template.
    Engine::Ref<Engine::RectTransform> screenRoot;
    Engine::Ref<GestureHandler> gestureHandler;
    Engine::Ref<Engine::UI::Text> levelText;
    Engine::Ref<Engine::RectTransform> fingerRoot;   // the area the finger moves in, placed over the drink
    Engine::Ref<Engine::RectTransform> fingerPoint;  // the finger, anchored at fingerRoot's top-left corner
    Engine::Ref<Engine::Transform> fingerDummy;      // travels the pattern in fingerRoot's normalised units
    Engine::Ref<Engine::CanvasGroup> fingerGroup;
    Engine::Ref<Engine::UI::Button> buttonRoot;
    Engine::Ref<Engine::UI::Image> patternBack;              // optional: the pattern picture's back
    Engine::Ref<Engine::UI::UILineRenderer> patternDrawing;  // optional: the pattern's picture

    GesturesScreen() = default;
    // Its subscriptions belong to one screen.
    GesturesScreen(const GesturesScreen&) = delete;

    // Takes the stick and the level's paths and shows "LEVEL n"; under gesture control the finger preview
    // starts one frame later; the handler is set up; one frame later the finger's area moves over the drink.
    // Called once after the screen shows.
    void Initialize();
    // The full-screen button: under tap control, a tap while the stick is not moving runs its next path.
    void ButtonRoot_OnClick();
    // Restarts the finger on the current path's pattern; a path without one logs
    // "RefreshGesturePreview() pattern is null or empty" and shows no finger.
    void RefreshGesturePreview();
    // Tints the pattern picture's back with the level theme's background colour and draws the current pattern
    // in it; without a pattern logs "RefreshPatternDraw() pattern is null".
    void RefreshPatternDraw();

    bool IsStickMoving() const { return isStickMoving; }
    Engine::Ref<AutoPitcherData> AutoPitcher() const { return autoPitcher; }
    Engine::Ref<GesturePattern> FingerPattern() const { return fingerPattern; }
    const Engine::Sequence& FingerSequence() const { return fingerSequence; }
    // A normalised pattern point (y = 1 the top edge) as an anchored position in fingerRoot.
    Engine::Vector2 AnchoredPosition(Engine::Vector2 normalised) const;

    // The template at the screen path of Gestures, registered under it.
    static Engine::Ref<Engine::GameObject> BuildTemplate();
    static void RegisterTemplate();

protected:
    // Follows the stick and the button.
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopPreview();
    // fingerRoot over the coffee surface as the game camera sees it.
    void PlaceFingerRoot();

    StickTwister* stickTwister = nullptr;
    Engine::Ref<AutoPitcherData> autoPitcher;
    Engine::Ref<GesturePattern> fingerPattern;
    Engine::Sequence fingerSequence;
    bool isStickMoving = false;
    Core::SubscriptionToken startToken, endToken, trajectoryToken, buttonToken;
};
