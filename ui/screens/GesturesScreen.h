// The twist stage's screen, the player's control over the stick: for now the tap control (a tap runs the stick
// when it is not moving); the gesture drawing, the finger preview and its look come with the in-level screens.
#pragma once

#include "core/events/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "gameplay/AutoPitcherData.h"
#include "ui/screens/BaseScreen.h"

class StickTwister;

class GesturesScreen : public BaseScreen {
public:
    GesturesScreen() = default;
    // Its subscriptions belong to one screen.
    GesturesScreen(const GesturesScreen&) = delete;

    // Takes the coffee service's stick twister and the level's scripted paths; called once after the screen shows.
    void Initialize();
    // The full-screen button: under tap control, a tap while the stick is not moving runs its next path.
    void ButtonRoot_OnClick();

    bool IsStickMoving() const { return isStickMoving; }
    Engine::Ref<AutoPitcherData> AutoPitcher() const { return autoPitcher; }

    // The template at the screen path of Gestures, registered under it.
    static Engine::Ref<Engine::GameObject> BuildTemplate();
    static void RegisterTemplate();

protected:
    // Follows the stick's start and end of a path.
    void OnEnable() override;
    void OnDisable() override;

private:
    StickTwister* stickTwister = nullptr;
    Engine::Ref<AutoPitcherData> autoPitcher;
    bool isStickMoving = false;
    Core::SubscriptionToken startToken;
    Core::SubscriptionToken endToken;
};
