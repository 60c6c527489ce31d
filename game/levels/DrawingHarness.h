// One drawing played on its own until the game flow exists: the level service's current level is started in the
// level flow's calling order, then played as a player would, through the real pitcher and screens: the finger
// drags the pitcher so its stream follows the picture's careful pour, switching liquids between parts; the stick
// runs on a tap; each topping falls on a tap. It ends in Result with the kept score; the finished drink is written
// to PNG as the result screen will take it, at the observation (the result state clears the drink's masks).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/SceneComponent.h"
#include "game/flow/GameStateType.h"
#include "game/levels/HarnessFinger.h"
#include "gameplay/PourSolution.h"

class DrawingHarness : public Engine::SceneComponent {
public:
    // Game time a level may take before the harness gives up on it.
    static constexpr float GiveUpSeconds = 240.0f;

    struct Outcome {
        std::string picture;
        float score = 0.0f;
        int stars = 0;
        std::filesystem::path png;
        std::string error;  // empty when the level reached Result
    };

    // The game as the start-up leaves it for a first level while no A/B-test service runs (so the data assets keep
    // their own values): the data and service hubs, the game manager, the level table split, the café with the
    // player's cup. Throws what the set-up throws.
    static void SetUpGame();

    // Starts the current level (the café and the player's cup must stand): the menu's and the level's preparation,
    // the pitcher, the picture and its first liquid, then CoffeeDraw with the game screen; the finished drink's
    // PNG goes into pngFolder. A game camera is made at the cup's anchor when there is none, or follows the level's
    // own cup from the anchor of the cup it replaces.
    void Play(std::filesystem::path pngFolder);
    // Plays on from the drawing of the level the game itself has brought to CoffeeDraw.
    void PlayRunningLevel(std::filesystem::path pngFolder);
    // A pour of the caller's instead of the careful one, for the next Play.
    void UsePlan(PourPlan replacement) { chosenPlan = std::move(replacement); }

    bool IsDone() const { return done; }
    const Outcome& Result() const { return outcome; }

protected:
    // The player's move for the next frame, once every update of this frame has run.
    void LateUpdate() override;

private:
    enum class Step { Wait, SwitchLiquid, Approach, Follow, Lift };

    void Begin(std::filesystem::path pngFolder, bool startLevel);
    void StartLevel();
    void BeginDrawing();
    void PlayDrawing();
    void PlayTwist();
    void PlayDecoration();
    void TakeDrink();
    void Finish();
    void Fail(const std::string& error);
    void NextStroke();

    HarnessFinger finger;
    std::filesystem::path folder;
    Outcome outcome;
    bool playing = false;
    bool done = false;
    float seconds = 0.0f;

    std::optional<PourPlan> chosenPlan;
    PourPlan plan;
    size_t part = 0;
    size_t frame = 0;  // within the part's frames
    Step step = Step::Wait;
    int wait = 0;        // frames to wait before the next step
    int stepFrames = 0;  // frames spent in the current step
    int stageFrames = 0;
    GameStateType lastState = GameStateType::None;
};
