// The play scene: sets the game up, plays one level with the drawing harness, prints its outcome and quits.
#include "app/PlayScene.h"

#include <exception>
#include <iostream>

#include "core/errors/Exception.h"
#include "core/text/NumberFormat.h"
#include "engine/loop/Application.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/SceneComponent.h"
#include "engine/scene/SceneManager.h"
#include "game/levels/DrawingHarness.h"

namespace {

// Watches the harness and ends the run with its outcome: 0 with the score, the stars and the PNG's path, 1 with
// the error.
class PlayReport : public Engine::SceneComponent {
public:
    Engine::Ref<DrawingHarness> harness;

protected:
    void Update() override {
        if (reported || !harness || !harness->IsDone()) return;
        reported = true;
        const DrawingHarness::Outcome& outcome = harness->Result();
        if (!outcome.error.empty()) {
            std::cerr << "brewdock: " << outcome.error << std::endl;
            Engine::Application::Quit(1);
            return;
        }
        std::cout << "brewdock: played " << outcome.picture << ": score "
                  << Core::FormatNumber(static_cast<double>(outcome.score), "F3") << ", " << outcome.stars
                  << (outcome.stars == 1 ? " star" : " stars") << "\n"
                  << "brewdock: the finished drink is at " << outcome.png.string() << std::endl;
        Engine::Application::Quit(0);
    }

private:
    bool reported = false;
};

void BuildPlayScene() {
    auto root = Engine::GameObject::Create("Play");
    auto harness = root->AddComponent<DrawingHarness>();
    root->AddComponent<PlayReport>()->harness = harness;
    try {
        DrawingHarness::SetUpGame();
    } catch (const Core::Exception& error) {
        std::cerr << "brewdock: " << error.Message() << std::endl;
        Engine::Application::Quit(1);
        return;
    } catch (const std::exception& error) {
        std::cerr << "brewdock: " << error.what() << std::endl;
        Engine::Application::Quit(1);
        return;
    }
    harness->Play(std::filesystem::path(Engine::Application::temporaryCachePath()) / "drinks");
}

}  // namespace

void RegisterPlayScene() { Engine::SceneManager::RegisterScene(kPlaySceneName, &BuildPlayScene); }
