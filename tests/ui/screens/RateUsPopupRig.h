// The rate-us popup on a small interface canvas with the player data, the screen stack, the rate-us service and
// a scripted ad manager: opens it in its rating state, steps frames, types, and leaves for the store and comes back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "android/AndroidRuntime.h"
#include "android/java/JavaLibraryThread.h"
#include "android/xubridge/XUActivityJava.h"
#include "core/tasks/MainThreadContext.h"
#include "engine/input/Input.h"
#include "engine/loop/Application.h"
#include "engine/loop/EngineHooks.h"
#include "framework/ioc/Services.h"
#include "framework/scheduling/Scheduler.h"
#include "framework/scheduling/XUApplicationStateRegister.h"
#include "game/flow/Services.h"
#include "platform/bridge/XUActivity.h"
#include "tests/ads/advertising/ScriptedAdvertisingManager.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/screens/RateUsFeedbackPopupScreen.h"

namespace RateUsTests {

using Engine::Ref;
using Popup = RateUsFeedbackPopupScreen;

inline constexpr float kDt = 1.0f / 60.0f;

class RateUsPopup : public UiTests::UiWorld {
protected:
    void SetUp() override {
        ResetBridge();
        Core::MainThreadContext::Install();
        Android::Runtime::Install();
        Modules::General::Scheduler::Instance();
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAdvertisingManager,
                                                           AdvertisingTests::ScriptedAdvertisingManager>(ads);
        InterfaceCanvas(540, 960, Engine::Color(0.85f, 0.75f, 0.6f, 1.0f));
        Services::SetPlayerData(std::make_shared<PlayerDataService>());
        Services::SetScreen(std::make_shared<ScreenService>());
        Services::SetRateUs(std::make_shared<RateUsService>(*Services::PlayerData(), *Services::Screen()));
        Popup::RegisterTemplate();
        // Each frame's typing ends with the frame, as in the running engine.
        Engine::Input::EndFrame();
        Engine::EngineHooks::AddEndOfFrameHook([] { Engine::Input::EndFrame(); });
    }
    void TearDown() override {
        Android::JavaLibraryThread::WaitIdle();
        ResetBridge();
        Modules::General::Services::ResetForTests();
    }
    static void ResetBridge() {
        Android::Runtime::ResetForTests();
        Modules::General::XUApplicationStateRegister::ResetForTests();
        XUActivity::ResetForTests();
        Modules::General::Scheduler::ResetForTests();
    }

    Ref<Popup> Open() {
        auto popup = Services::Screen()->ShowScreen(ScreenType::RateUs).As<Popup>();
        popup->SetRateState(true);
        Frames(1);
        return popup;
    }
    bool IsOpen() const { return static_cast<bool>(Services::Screen()->GetActiveScreen<Popup>(ScreenType::RateUs)); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::FrameLoop::Step(kDt);
    }
    static void Click(const Ref<Engine::UI::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick().Invoke();
    }
    // The player leaves for the store and comes back: hidden at once, visible at the scheduler's next tick.
    static void LeaveAndComeBack() {
        Android::XUBridge::XUActivityJava::ReportVisibility(false);
        Android::JavaLibraryThread::WaitIdle();
        Frames(1);
        Android::XUBridge::XUActivityJava::ReportVisibility(true);
        Android::JavaLibraryThread::WaitIdle();
        Frames(3);
    }
    static void Type(const std::string& text) {
        Engine::Input::InjectText(text);
        Frames(1);
    }
    static std::size_t StorePages() { return Engine::Application::openedUrls().size(); }
    static bool FormShown(const Ref<Popup>& popup) { return popup->inputField->gameObject()->activeInHierarchy(); }

    std::shared_ptr<AdvertisingTests::ScriptedAdvertisingManager> ads =
        std::make_shared<AdvertisingTests::ScriptedAdvertisingManager>();
};

}  // namespace RateUsTests
