// The real game, started on the shipped content, with the result, menu and settings templates registered: opens
// the result screen as the level's finish does, swaps the level table, steps frames and looks for objects.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/loop/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/flow/GameRoots.h"
#include "gameplay/CoffeeService.h"
#include "tests/game/flow/GameFlowRig.h"
#include "tests/game/levels/LevelTestSupport.h"
#include "ui/screens/RateUsFeedbackPopupScreen.h"
#include "ui/screens/ResultMenuTemplates.h"
#include "ui/screens/ResultMoneyIncreaseController.h"
#include "ui/screens/ResultScreen.h"
#include "ui/screens/ResultStarsIncreaseController.h"

namespace ResultMenuTests {

class ResultMenuRig : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::PlayerPrefs::SetInt("is_fast_launched", 1);  // a start that shows the menu
        ResultScreen::ResetForTests();
        reachability = Engine::Application::internetReachability();
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        rig.Start();
        ResultMenuTemplates::Register();
        RateUsFeedbackPopupScreen::RegisterTemplate();
        Engine::Haptics::Reset();
        rig.ads->shows.clear();
        rig.manager->OnGameStateChanged.Subscribe([this](GameStateType state) { states.push_back(state); });
    }
    void TearDown() override {
        ResultScreen::ResetForTests();
        Engine::Application::SetInternetReachability(reachability);
    }

    PlayerDataService& Player() { return *Services::PlayerData(); }
    ScreenService& Screens() { return *Services::Screen(); }

    // The level service now groups these levels only.
    void UseLevels(const std::vector<nlohmann::json>& levels) {
        Services::SetLevel({});
        Services::SetLevel(std::make_shared<LevelService>(
            *Services::Camera(), *Services::Cafe(), *Services::Coffee(), *Services::Character(),
            *Services::PlayerData(), *Services::Screen(), *Services::Ua(), LevelTests::Table(levels)));
        Services::Coffee()->PostInitialize(*Services::Level());
    }
    // Regular levels needing 0, 3 and 6 stars: gallery groups of one, two and one pictures.
    void UseThreeGroups() {
        UseLevels({LevelTests::Level("Heart", 0), LevelTests::Level("Tulip", 3), LevelTests::Level("Rosetta", 3),
                   LevelTests::Level("Smile1", 6)});
    }

    // The finished level's screen, as the level service opens it in the Result state.
    Engine::Ref<ResultScreen> Open(float progress, bool isBonus = false) {
        Screens().CloseAll();
        rig.manager->SetGameState(GameStateType::Result);
        Player().SetLastGetStars(PlayerDataService::GetStarCountForProgress(progress));
        auto screen = Screens().ShowScreen(ScreenType::Result).As<ResultScreen>();
        screen->Initialize(progress, isBonus);
        return screen;
    }
    template <class Panel>
    static Engine::Ref<Panel> PanelOf(const Engine::Ref<ResultScreen>& screen) {
        for (const auto& panel : screen->currencyIncreaseControllers) {
            if (auto typed = panel.As<Panel>()) return typed;
        }
        return {};
    }

    // Rewarded videos are available and earn their reward.
    void VideosPay() {
        rig.ads->available = true;
        rig.ads->showResult = Modules::Advertising::AdActionResultType::Success;
    }

    // Game time in 60 Hz frames; each() runs after every frame.
    void Seconds(float seconds, const std::function<void()>& each = {}) {
        const int frames = static_cast<int>(std::lround(seconds * 60.0f));
        for (int i = 0; i < frames; ++i) {
            rig.Frames(1);
            if (each) each();
        }
    }

    // The live objects under the interface root (at any depth) whose name starts with prefix.
    static std::vector<Engine::Ref<Engine::GameObject>> Named(const std::string& prefix) {
        std::vector<Engine::Ref<Engine::GameObject>> found;
        std::vector<Engine::Ref<Engine::Transform>> open{GameRoots::GuiRoot()};
        while (!open.empty()) {
            auto node = open.back();
            open.pop_back();
            if (!node) continue;
            for (int i = 0; i < node->childCount(); ++i) {
                auto child = node->GetChild(i);
                if (child->gameObject()->name().rfind(prefix, 0) == 0) found.push_back(child->gameObject());
                open.push_back(child);
            }
        }
        return found;
    }

    int Count(GameStateType state) const { return static_cast<int>(std::count(states.begin(), states.end(), state)); }

    GameFlowTests::GameFlowRig rig;
    std::vector<GameStateType> states;
    Engine::NetworkReachability reachability = Engine::NetworkReachability::NotReachable;
};

}  // namespace ResultMenuTests
