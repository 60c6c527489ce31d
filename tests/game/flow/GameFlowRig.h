// The game as its start-up scene leaves it, on the shipped content: the manager's object with its roots and fade,
// the templates registered, and in the framework's locator a recording analytics manager and a scripted ad manager
// (each interstitial answered at once with NotAvailable). Start() runs what the start-up queue's completion runs.
#pragma once

#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenManager.h"
#include "framework/initialization/InitializationQueue.h"
#include "framework/ioc/Services.h"
#include "game/audio/SoundsManagerTemplate.h"
#include "game/cafe/CafeTemplates.h"
#include "game/cafe/characters/CharacterTemplates.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameRoots.h"
#include "game/flow/ProjectLayers.h"
#include "game/flow/Services.h"
#include "game/presentation/FloatingMessageTemplate.h"
#include "game/presentation/VfxTemplates.h"
#include "gameplay/CoffeeSurfaceTemplate.h"
#include "gameplay/GameplayTemplates.h"
#include "telemetry/analytics/CommonEvents.h"
#include "tests/ads/advertising/AdvertisingFixture.h"
#include "tests/ads/advertising/ScriptedAdvertisingManager.h"
#include "tests/gameplay/GameplayTestSupport.h"
#include "ui/screens/FadeStateController.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/GesturesScreen.h"
#include "ui/screens/InLevelScreenTemplates.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/OrderMessageTemplate.h"
#include "ui/screens/ResultScreen.h"
#include "ui/screens/StartUpOverlays.h"

namespace GameFlowTests {

// The templates the game registers at start-up that the game flow builds from.
inline void RegisterGameTemplates() {
    RegisterProjectLayers();
    CoffeeSurfaceTemplate::Register();
    GameplayTemplates::Register();
    CafeTemplates::Register();
    CharacterTemplates::Register();
    InLevelScreenTemplates::Register();
    GameScreen::RegisterTemplate();
    GesturesScreen::RegisterTemplate();
    MenuScreen::RegisterTemplate();
    ResultScreen::RegisterTemplate();
    SoundsManagerTemplate::Register();
    VfxTemplates::Register();
    FloatingMessageTemplate::Register();
    OrderMessageTemplate::Register();
}

class GameFlowRig {
public:
    GameFlowRig() {
        ForgetModules();
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        Engine::FrameLoop::Start();
        Engine::TweenManager::AttachToFrameLoop();
        RegisterGameTemplates();
        using Modules::General::Services;
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManager,
                                         AdvertisingTests::RecordingAnalytics>(analytics);
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAdvertisingManager,
                                         AdvertisingTests::ScriptedAdvertisingManager>(ads);
    }
    ~GameFlowRig() { ForgetModules(); }
    GameFlowRig(const GameFlowRig&) = delete;
    GameFlowRig& operator=(const GameFlowRig&) = delete;

    // The scene's manager object (no loader, so it starts nothing on its own), then the queue's completion.
    Engine::Ref<GameManager> Start() {
        auto object = Engine::GameObject::Create("GameManager");
        auto roots = object->AddComponent<GameRoots>();
        auto eye = Engine::GameObject::Create("GameCamera");
        roots->gameCamera = eye->AddComponent<Engine::Camera>();
        roots->gameRoot = Engine::GameObject::Create("GameRoot")->transform();
        roots->guiRoot = Engine::GameObject::Create("GuiRoot")->transform();
        object->AddComponent<FadeStateController>()->fadeImage = StartUpOverlays::BuildFadeImage();
        manager = object->AddComponent<GameManager>();
        manager->FinishInitialization();
        return manager;
    }
    GameStateType State() const { return manager->CurrentGameStateType(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(1.0f / 60.0f);
    }
    // Frames until the state is reached; false after the limit.
    bool RunUntil(GameStateType state, int limit = 1200) {
        for (int i = 0; i < limit && State() != state; ++i) Frames(1);
        return State() == state;
    }
    std::vector<std::string> Placements() const {
        std::vector<std::string> names;
        for (const auto& show : ads->shows) names.push_back(show.placement);
        return names;
    }

    GameplayTests::ContentWorld content;
    std::shared_ptr<AdvertisingTests::RecordingAnalytics> analytics =
        std::make_shared<AdvertisingTests::RecordingAnalytics>();
    std::shared_ptr<AdvertisingTests::ScriptedAdvertisingManager> ads =
        std::make_shared<AdvertisingTests::ScriptedAdvertisingManager>();
    Engine::Ref<GameManager> manager;

private:
    static void ForgetModules() {
        Modules::General::Services::ResetForTests();
        Modules::General::InitializationQueue::InitializationQueue::ResetForTests();
        Modules::Analytics::CommonEvents::ResetForTests();
        GameManager::ResetForTests();
    }
};

}  // namespace GameFlowTests
