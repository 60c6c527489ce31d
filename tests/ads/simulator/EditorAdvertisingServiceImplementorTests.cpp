// The ad simulator: its modules by the settings, the placeholder's close results by button, time and key, the
// interstitial's late close button, and where the banner goes on the chosen phone.
#include <gtest/gtest.h>

#include <fstream>

#include "ads/advertising/AdModuleImplementors.h"
#include "ads/simulator/AdvertisingEditorCanvas.h"
#include "ads/simulator/AdvertisingEditorRegistration.h"
#include "ads/simulator/BannerView.h"
#include "ads/simulator/EditorAdvertisingServiceImplementor.h"
#include "ads/simulator/SimpleTimer.h"
#include "engine/input/Input.h"
#include "engine/loop/EngineHooks.h"
#include "tests/platform/device/DeviceFixture.h"

using Modules::Advertising::AdActionResultType;
using Modules::Advertising::AdModule;
using Modules::Advertising::AdvertisingEditorCanvas;
using Modules::Advertising::AdvertisingEditorSettings;
using Modules::Advertising::BannerPosition;
using Modules::Advertising::BannerView;
using Modules::Advertising::CustomBannerSettings;
using Modules::Advertising::DeviceDPI;
using Modules::Advertising::EditorAdvertisingServiceImplementor;
using Modules::Advertising::IEventAds;

namespace {

// Drives the ad simulator frame by frame and records what its modules report. Start creates the
// service on the shared settings, subscribes to each module's show and hide events and runs long
// enough for the first load. The tests then show an ad through a module, let time pass with
// Seconds, close it by button or key, and compare the shows and hides lists with the state of the
// shared canvas. Settings and canvas are reached through static accessors, so changes to the
// settings must come before the service is built. The layout and timer tests need no fixture.
class AdSimulatorTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        AdvertisingEditorCanvas::ResetForTests();
        Modules::Advertising::RegisterAdvertisingEditor();
        Engine::Input::Reset();
        // As the engine's runtime does: each frame's key edges end with it.
        Engine::EngineHooks::AddEndOfFrameHook([] { Engine::Input::EndFrame(); });
    }
    void TearDown() override {
        // The service and its modules are destroyed first, before the canvas they display on is
        // reset.
        service.reset();
        AdvertisingEditorCanvas::ResetForTests();
        Engine::Input::Reset();
        DeviceFixture::TearDown();
    }

    // The service on the default settings, started, with every module loaded.
    void Start() {
        service = std::make_unique<EditorAdvertisingServiceImplementor>(AdvertisingEditorSettings::Instance());
        // Subscribing before Initialize makes sure no event is missed. Each event is flattened to
        // kind and result, for instance RewardedVideo Skip, so that a test can compare whole
        // lists.
        for (const auto& module : service->SupportedAdsModules()) {
            module->OnAdShow().Subscribe([this](auto, AdModule kind, AdActionResultType result, int, auto&, auto&) {
                shows.push_back(Core::EnumName(kind) + " " + Core::EnumName(result));
            });
            module->OnAdHide().Subscribe([this](auto, AdModule kind, AdActionResultType result, auto&, auto&) {
                hides.push_back(Core::EnumName(kind) + " " + Core::EnumName(result));
            });
        }
        service->Initialize();
        // Six frames of a quarter second, enough for the default first load delay: the tests show
        // ads straight after Start.
        Seconds(1.5f);
    }
    // Returns a reference, so a kind the settings leave out ends in an exception instead of a null
    // result.
    IEventAds& Module(AdModule kind) {
        for (const auto& module : service->SupportedAdsModules()) {
            if (module->Module() == kind) return *module;
        }
        throw std::runtime_error("no such module");
    }
    static void Seconds(float seconds) {
        // Time moves in steps of 0.25 s, so 2.5 s is ten frames and a length between two steps is
        // rounded up. The small slack keeps a rounding error from adding a frame.
        for (float passed = 0.0f; passed < seconds - 1e-4f; passed += 0.25f) Frame(0.25f);
    }
    static Engine::Ref<AdvertisingEditorCanvas> Canvas() { return AdvertisingEditorCanvas::Template().Instance(); }
    // Takes two frames, one with the key down and one after its release, so half a second passes
    // and a second call counts as a fresh press.
    static void PressEscape() {
        Engine::Input::InjectKey(Engine::KeyCode::Escape, true);
        Frame(0.25f);
        Engine::Input::InjectKey(Engine::KeyCode::Escape, false);
        Frame(0.25f);
    }

    std::unique_ptr<EditorAdvertisingServiceImplementor> service;
    std::vector<std::string> shows;
    std::vector<std::string> hides;
};

}  // namespace

TEST_F(AdSimulatorTest, TheDefaultSettingsGiveAModulePerKindOnAServiceNoDeviceSupports) {
    // The service is never initialized here: the module list is ready from construction.
    EditorAdvertisingServiceImplementor editor(AdvertisingEditorSettings::Instance());
    std::vector<AdModule> kinds;
    for (const auto& module : editor.SupportedAdsModules()) kinds.push_back(module->Module());

    EXPECT_EQ(kinds, (std::vector<AdModule>{AdModule::Banner, AdModule::Interstitial, AdModule::RewardedVideo}));
    EXPECT_EQ(editor.ServiceName(), "editor");
    EXPECT_FALSE(editor.IsSupportedByCurrentPlatform());
}

TEST_F(AdSimulatorTest, WithoutBannerAmongTheSupportedModulesThereIsNoBannerModule) {
    // The kinds are bit flags, joined here into one value. The change is made on the shared
    // settings instance before the service is built, because the service chooses its modules from
    // it.
    AdvertisingEditorSettings::Instance()->supportedModules =
        static_cast<AdModule>(static_cast<int>(AdModule::Interstitial) | static_cast<int>(AdModule::RewardedVideo));
    EditorAdvertisingServiceImplementor editor(AdvertisingEditorSettings::Instance());
    std::vector<AdModule> kinds;
    for (const auto& module : editor.SupportedAdsModules()) kinds.push_back(module->Module());

    EXPECT_EQ(kinds, (std::vector<AdModule>{AdModule::Interstitial, AdModule::RewardedVideo}));
}

TEST_F(AdSimulatorTest, ARewardedPlaceholderClosedByItsButtonGivesSuccessOnlyAfterItsFullTime) {
    struct Case {
        float watched;
        const char* hide;
    };
    // Two watching times on either side of the ad's full length: 16 s earns Success, 10 s only
    // Skip, though both are closed by the same button.
    for (const auto& [watched, hide] : {Case{16.0f, "RewardedVideo Success"}, Case{10.0f, "RewardedVideo Skip"}}) {
        Start();
        // A cast to a reference throws on a wrong type, so the test needs no null check before
        // using the module.
        auto& rewarded =
            dynamic_cast<Modules::Advertising::RewardedVideoModuleImplementor&>(Module(AdModule::RewardedVideo));
        ASSERT_TRUE(rewarded.IsVideoAvailable());
        rewarded.ShowVideo("level_win");
        Frame(0.25f);
        EXPECT_EQ(shows, std::vector<std::string>{"RewardedVideo Success"});
        // Showing uses up the loaded ad, so the module is unavailable until the reload that is
        // checked at the end of the loop.
        EXPECT_FALSE(rewarded.IsVideoAvailable());
        EXPECT_TRUE(Canvas()->closeButton->gameObject()->activeSelf()) << "at once for a rewarded video";
        EXPECT_EQ(Canvas()->placementText->text(), "level_win");
        EXPECT_EQ(Canvas()->fullScreenAdText->text(), "RewardedVideo");
        Seconds(watched);
        // Fires the button's click event directly; no pointer input is simulated. The frame after
        // it lets the close take effect.
        Canvas()->closeButton->onClick().Invoke();
        Frame(0.25f);

        EXPECT_EQ(hides, std::vector<std::string>{hide}) << watched << " s";
        EXPECT_FALSE(Canvas()->IsAdModuleShowing(AdModule::RewardedVideo));
        Seconds(2.5f);
        EXPECT_TRUE(rewarded.IsVideoAvailable()) << "loaded again after the reload delay";
        // The next pass starts a new service. Without clearing the lists, its exact comparison
        // would also find the entries of this pass.
        service.reset();
        shows.clear();
        hides.clear();
    }
}

TEST_F(AdSimulatorTest, EscapeClosesAPlaceholderWithSuccessAtAnyTime) {
    Start();
    auto& rewarded =
        dynamic_cast<Modules::Advertising::RewardedVideoModuleImplementor&>(Module(AdModule::RewardedVideo));
    rewarded.ShowVideo("level_win");
    Seconds(1.0f);
    // Only about a second has been watched. The button would give Skip this early, but the key's
    // result does not depend on the time.
    PressEscape();

    EXPECT_EQ(hides, std::vector<std::string>{"RewardedVideo Success"});
    rewarded.ShowVideo("level_win");
    Seconds(1.0f);
    Canvas()->closeButton->onClick().Invoke();
    Frame(0.25f);
    // The count stays at the one entry from the key close: the click on the second showing adds
    // neither Success nor Skip.
    EXPECT_EQ(hides.size(), 1u) << "after a key close the button does nothing until the canvas is enabled again";
}

TEST_F(AdSimulatorTest, TheInterstitialsCloseButtonAppearsAfterFiveSeconds) {
    Start();
    auto& interstitial =
        dynamic_cast<Modules::Advertising::InterstitialModuleImplementor&>(Module(AdModule::Interstitial));
    interstitial.ShowInterstitial("level_start");
    Seconds(4.5f);
    EXPECT_FALSE(Canvas()->closeButton->gameObject()->activeSelf());
    // The text counts down the whole ad, not the wait for the button: half a second before the
    // button is due it still reads 11.
    EXPECT_EQ(Canvas()->timerText->text(), "11");
    // Brings the total to 5.5 s, just past the button's delay of 5 s.
    Seconds(1.0f);
    EXPECT_TRUE(Canvas()->closeButton->gameObject()->activeSelf());
}

TEST_F(AdSimulatorTest, ABannerShowsItsPlacementAndHidesWithSuccess) {
    Start();
    auto& banner = dynamic_cast<Modules::Advertising::BannerModuleImplementor&>(Module(AdModule::Banner));
    banner.ShowBanner("main");
    Frame(0.25f);
    EXPECT_EQ(Canvas()->bannerView->viewText->text(), "BANNER: main");
    EXPECT_TRUE(Canvas()->IsAdModuleShowing(AdModule::Banner));
    // Unlike the full-screen kinds, the banner is closed through its own module, without a button
    // or a key.
    banner.HideBanner();
    Frame(0.25f);

    EXPECT_EQ(shows, std::vector<std::string>{"Banner Success"});
    EXPECT_EQ(hides, std::vector<std::string>{"Banner Success"});
}

TEST(BannerViewLayout, TheDefaultBannerOnAnIphoneXInPortraitSitsAboveTheHomeButtonArea) {
    CustomBannerSettings settings;
    auto layout = BannerView::Layout(settings, Engine::ScreenOrientation::Portrait);

    // The base size of 320 by 50 times the density multiplier 3 of the default phone gives 960 by
    // 150.
    EXPECT_EQ(layout.size, Engine::Vector2(960.0f, 150.0f));
    EXPECT_EQ(layout.anchor, Engine::Vector2(0.5f, 0.0f));
    // The shift runs from the anchor to the banner's centre: half the height, 75, plus 44 for the
    // home button area makes 119.
    EXPECT_EQ(layout.positionShift, Engine::Vector2(0.0f, 119.0f));
}

TEST(BannerViewLayout, PositionsAndOrientationsPlaceTheBannerClearOfTheNotch) {
    struct Case {
        BannerPosition position;
        Engine::ScreenOrientation orientation;
        Engine::Vector2 anchor;
        Engine::Vector2 shift;
    };
    using O = Engine::ScreenOrientation;
    // Each shift moves the centre inward by half the size, 480 across and 75 up or down. The notch
    // adds 63 only on the edge where the orientation puts it: Top in portrait gives -75 - 63 =
    // -138, TopLeft in landscape right gives 480 + 63 = 543. Upside down, the notch joins the home
    // button area at the bottom, so 75 + 44 + 63 = 182.
    const std::vector<Case> cases{
        {BannerPosition::Top, O::Portrait, {0.5f, 1.0f}, {0.0f, -75.0f - 63.0f}},
        {BannerPosition::TopLeft, O::LandscapeRight, {0.0f, 1.0f}, {480.0f + 63.0f, -75.0f}},
        {BannerPosition::TopRight, O::LandscapeLeft, {1.0f, 1.0f}, {-480.0f - 63.0f, -75.0f}},
        {BannerPosition::BottomRight, O::PortraitUpsideDown, {1.0f, 0.0f}, {-480.0f, 75.0f + 44.0f + 63.0f}},
        {BannerPosition::BottomLeft, O::Portrait, {0.0f, 0.0f}, {480.0f, 119.0f}},
    };
    for (const auto& [position, orientation, anchor, shift] : cases) {
        CustomBannerSettings settings;
        settings.position = position;
        auto layout = BannerView::Layout(settings, orientation);
        EXPECT_EQ(layout.anchor, anchor) << static_cast<int>(position);
        EXPECT_EQ(layout.positionShift, shift) << static_cast<int>(position);
    }
}

TEST(BannerViewLayout, TheDensityMultiplierIsTheRoundedDpiOver160) {
    const std::vector<std::pair<DeviceDPI, float>> cases{
        {DeviceDPI::Iphone5, 2},     {DeviceDPI::Iphone7Plus, 3}, {DeviceDPI::IphoneX, 3},   {DeviceDPI::IphoneXr, 2},
        {DeviceDPI::IphoneXsMax, 3}, {DeviceDPI::SamsungS8, 4},   {DeviceDPI::XiaomiRN5, 3}, {DeviceDPI::Custom, 3},
    };
    for (const auto& [dpi, multiplier] : cases) {
        CustomBannerSettings settings;
        settings.currentDeviceDPI = dpi;
        // The multiplier is a whole number, so the widths compare exactly: 640 for 2, 960 for 3
        // and 1280 for 4.
        EXPECT_EQ(BannerView::Layout(settings, Engine::ScreenOrientation::Portrait).size.x, 320.0f * multiplier)
            << static_cast<int>(dpi);
    }
}

TEST(SimpleTimer, RunsItsCallbackOnceWhenTheTimeRunsOutAndAtOnceForNoTime) {
    Modules::Advertising::SimpleTimer timer;
    int runs = 0;
    // With no time to wait, the callback runs inside ResetTimer, before any update.
    timer.ResetTimer(0.0f, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    timer.ResetTimer(0.5f, [&] { ++runs; });
    timer.CustomUpdate(0.25f);
    EXPECT_EQ(runs, 1);
    // The second quarter second uses up the 0.5 s and runs the callback. The third update must
    // neither run it again nor push the remaining time below zero.
    timer.CustomUpdate(0.25f);
    timer.CustomUpdate(0.25f);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(timer.RemainingTime(), 0.0f);
}

TEST_F(AdSimulatorTest, ASecondShowBeforeTheReloadIsStillDisplayed) {
    Start();
    auto& interstitial =
        dynamic_cast<Modules::Advertising::InterstitialModuleImplementor&>(Module(AdModule::Interstitial));
    interstitial.ShowInterstitial("level_start");
    PressEscape();
    // Makes sure the reload is still pending; otherwise the second show would be an ordinary one
    // and prove nothing.
    ASSERT_FALSE(interstitial.IsInterstitialAvailable());
    interstitial.ShowInterstitial("level_start");
    Frame(0.25f);

    EXPECT_TRUE(Canvas()->IsAdModuleShowing(AdModule::Interstitial));
    EXPECT_EQ(shows, (std::vector<std::string>{"Interstitial Success", "Interstitial Success"}));
}

TEST_F(AdSimulatorTest, TheSettingsAssetChoosesTheKindsAndTimings) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before Instance reads the settings below.
    std::ofstream(folder / "AdvertisingEditorSettings.json") << R"({"$type": "AdvertisingEditorSettings",
        "supportedModules": 3, "videoSettings": {"fullScreenAdDuration": 30},
        "customBannerSettings": {"sizeType": 2, "useHomeButtonArea": false},
        "rewardedVideoModuleSettings": {"firstLoadDelay": 4, "hotKeys": [{"hotkey": 32, "closeResultType": 2}]}})";
    auto settings = AdvertisingEditorSettings::Instance();

    EXPECT_EQ(settings->SupportedModules(), (std::vector<AdModule>{AdModule::Interstitial, AdModule::RewardedVideo}));
    EXPECT_EQ(settings->EditorVideoSettings().fullScreenAdDuration, 30.0f);
    // The asset names only some fields of this section; a field it leaves out keeps its default,
    // here 5 s.
    EXPECT_EQ(settings->EditorVideoSettings().interstitialCloseButtonDelay, 5.0f);
    EXPECT_EQ(settings->EditorBannerSettings().sizeType, Modules::Advertising::BannerSizeType::BannerType_728x90);
    EXPECT_EQ(settings->EditorBannerSettings().HomeButtonAreaSize(), 0.0f);
    EXPECT_EQ(settings->EditorRewardedVideoModuleSettings().firstLoadDelay, 4);
    // The list in the asset replaces the default hot keys instead of adding to them.
    ASSERT_EQ(settings->EditorRewardedVideoModuleSettings().hotKeys.size(), 1u);
    EXPECT_EQ(settings->EditorRewardedVideoModuleSettings().hotKeys[0].closeResultType, AdActionResultType::Skip);
    // The asset has no section for interstitials, so their default Escape key is still there.
    EXPECT_EQ(settings->EditorInterstitialModuleSettings().hotKeys[0].hotkey, Engine::KeyCode::Escape);
}
