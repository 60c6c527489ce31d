// The "max" ad service over the SDK stand-in: its modules, loads, retries, shows, closes and impressions.
#include <gtest/gtest.h>

#include "ads/max/MaxAdvertisingServiceImplementor.h"
#include "engine/loop/Application.h"
#include "tests/ads/max/MaxFixture.h"

using AppLovinMax::MaxSdkCallbacks;
using AppLovinMax::MaxSdkDriver;
using Modules::Advertising::AdActionResultType;
using Modules::Advertising::AdModule;
using Modules::Advertising::IEventAds;
using Modules::General::ServicesInitialization::InitializationStatus;
using Modules::Max::MaxAdvertisingServiceImplementor;

namespace {

// The module events one module raised, as "<event> <result> <text>" lines.
struct ModuleEvents {
    // Each handler captures this, so the recorder must stay at its address while the module can
    // still raise events. It records from its construction on: tests that create it after Start do
    // not see the request of the first load.
    explicit ModuleEvents(IEventAds& module) {
        module.OnAdRequested().Subscribe(
            [this](auto, AdModule, const std::string& unit) { lines.push_back("request " + unit); });
        module.OnAdRespond().Subscribe([this](auto, AdModule, int, AdActionResultType result, const std::string& error,
                                              const std::string&, const std::string&) {
            lines.push_back("respond " + Core::EnumName(result) + (error.empty() ? "" : " " + error));
        });
        module.OnAdShow().Subscribe(
            [this](auto, AdModule, AdActionResultType result, int delay, const std::string& error, const std::string&) {
                // The error text is appended when there is one, so a plain success reads "show
                // Success" without a trailing space.
                lines.push_back("show " + Core::EnumName(result) + (error.empty() ? "" : " " + error));
                showDelays.push_back(delay);
            });
        module.OnAdHide().Subscribe([this](auto, AdModule, AdActionResultType result, const std::string&,
                                           const std::string&) { lines.push_back("hide " + Core::EnumName(result)); });
        module.OnImpressionDataReceive().Subscribe([this](auto, AdModule, const std::string& json, const std::string&,
                                                          float) { impressions.push_back(json); });
    }
    std::vector<std::string> lines;
    // One entry for each show event, failed shows included, in the same milliseconds the test
    // clock is advanced by.
    std::vector<int> showDelays;
    std::vector<std::string> impressions;
};

class MaxServiceTest : public MaxFixture {
protected:
    // The settings file is written before the service is constructed, because the service takes
    // its modules and key from it. The status handler is added before Initialize, since the status
    // is raised during that call and a later subscriber would miss it.
    std::unique_ptr<MaxAdvertisingServiceImplementor> Start(const nlohmann::json& changes = nlohmann::json::object()) {
        WriteMaxSettings(MaxSettings(changes));
        auto service = std::make_unique<MaxAdvertisingServiceImplementor>();
        service->OnServiceInitialized.Subscribe(
            [this](auto*, InitializationStatus status) { statuses.push_back(status); });
        service->Initialize();
        return service;
    }

    // Scaled seconds of quarter-second frames until the SDK is asked for that many more loads of the method.
    float SecondsUntilNextLoad(const std::string& method) {
        std::size_t before = MaxSdkDriver::Calls(method).size();
        // 400 frames of 0.25 s give up after 100 s, well beyond the longest expected wait of 64 s.
        // The result is the time at the end of the frame that made the call, so it can be up to
        // one frame late; -1 means that no load came.
        for (int frame = 1; frame <= 400; ++frame) {
            Frame(0.25f);
            if (MaxSdkDriver::Calls(method).size() > before) return frame * 0.25f;
        }
        return -1.0f;
    }

    // Collects over all Start calls of one test and is not cleared between them.
    std::vector<InitializationStatus> statuses;
};

}  // namespace

TEST_F(MaxServiceTest, StartsTheFirstLoadsInterstitialFirstAndReportsSuccessAtOnce) {
    auto service = Start();

    EXPECT_EQ(statuses, std::vector<InitializationStatus>{InitializationStatus::Success});
    // The list holds no SetSdkKey or InitializeSdk, so this service does not start the SDK itself.
    // The banner's width and extra parameters come before CreateBanner, and the exact comparison
    // pins that order.
    EXPECT_EQ(Methods(), (std::vector<std::string>{"LoadInterstitial", "LoadRewardedAd", "SetBannerWidth",
                                                   "SetBannerExtraParameter", "SetBannerExtraParameter",
                                                   "SetBannerExtraParameter", "CreateBanner"}));
    auto extras = MaxSdkDriver::Calls("SetBannerExtraParameter");
    EXPECT_EQ(extras[0].arguments, (std::vector<std::string>{"banner-unit", "adaptive_banner", "false"}));
    EXPECT_EQ(extras[1].arguments, (std::vector<std::string>{"banner-unit", "force_banner", "false"}));
    EXPECT_EQ(extras[2].arguments,
              (std::vector<std::string>{"banner-unit", "should_stop_auto_refresh_on_ad_expand", "true"}));
    EXPECT_EQ(MaxSdkDriver::Calls("SetBannerWidth")[0].arguments, (std::vector<std::string>{"banner-unit", "320.0"}));
    EXPECT_EQ(MaxSdkDriver::Calls("CreateBanner")[0].arguments,
              (std::vector<std::string>{"banner-unit", "BottomCenter"}));
}

TEST_F(MaxServiceTest, ModulesExistOnlyWhenEnabledWithAUnitId) {
    struct Case {
        nlohmann::json changes;
        std::vector<AdModule> modules;
    };
    // A module needs both its enabled flag and a unit id. The second and third cases take one
    // condition away from one module, and the last removes two modules in the two different ways.
    std::vector<Case> cases{
        {nlohmann::json::object(), {AdModule::Banner, AdModule::Interstitial, AdModule::RewardedVideo}},
        {{{"RewardedId", ""}}, {AdModule::Banner, AdModule::Interstitial}},
        {{{"IsBannerEnabled", false}}, {AdModule::Interstitial, AdModule::RewardedVideo}},
        {{{"InterstitialId", ""}, {"IsRewardedEnabled", false}}, {AdModule::Banner}},
    };
    for (const auto& [changes, expected] : cases) {
        // The settings are held as a singleton, so without this reset a later case would still
        // read the settings of the case before. Resetting the resources makes it necessary to set
        // the content root and register the asset type again before the new file is written.
        Modules::General::Singletons::ResetAllForTests();
        Engine::Resources::ResetForTests();
        Engine::Resources::SetContentRoot(folder.path().string());
        Modules::Max::XUMaxSettings::RegisterAsset();
        WriteMaxSettings(MaxSettings(changes));
        MaxAdvertisingServiceImplementor service;
        std::vector<AdModule> modules;
        // Initialize is not called in this test: the module list is already available from the
        // constructed service.
        for (const auto& module : service.SupportedAdsModules()) modules.push_back(module->Module());
        EXPECT_EQ(modules, expected) << changes.dump();
    }
}

TEST_F(MaxServiceTest, WithoutTheSettingsAssetThereIsNoModuleAndTheStartFails) {
    // The service is built by hand because Start would write the settings file that has to be
    // absent here.
    MaxAdvertisingServiceImplementor service;
    std::vector<InitializationStatus> reported;
    service.OnServiceInitialized.Subscribe([&](auto*, InitializationStatus status) { reported.push_back(status); });
    service.Initialize();

    EXPECT_TRUE(service.SupportedAdsModules().empty());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "[MaxAdvertisingServiceImplementor] Need XUMaxSettings to init Max"));
    EXPECT_EQ(reported, std::vector<InitializationStatus>{InitializationStatus::Failed});
    EXPECT_TRUE(MaxSdkDriver::Calls().empty());
}

// Unlike the test without an asset, the settings exist here and just the key is empty. The start
// still fails before a single SDK call is made.
TEST_F(MaxServiceTest, AnEmptySdkKeyFailsTheStartWithoutALoad) {
    auto service = Start({{"SdkKey", ""}});

    EXPECT_EQ(statuses, std::vector<InitializationStatus>{InitializationStatus::Failed});
    EXPECT_TRUE(log.Has(Engine::LogType::Error,
                        "[MaxAdvertisingServiceImplementor - Initialize] no SdkKey specified in XUMaxSettings"));
    EXPECT_TRUE(MaxSdkDriver::Calls().empty());
}

TEST_F(MaxServiceTest, ConsecutiveLoadFailuresWaitLongerUpTo64SecondsAndASuccessStartsOver) {
    // The failures are queued before Start because the first load is already requested during
    // Initialize.
    MaxSdkDriver::FailNextLoads("inter-unit", 7, {1, "No fill", "waterfall empty"});
    // With the other two modules off, no other load runs beside the interstitial's.
    auto service = Start({{"IsBannerEnabled", false}, {"IsRewardedEnabled", false}});
    ModuleEvents events(*service->InterstitialModule());
    Frame(0.25f);  // the first load's answer: failure 1

    std::vector<float> waits;
    // Each pass ends when the next load is requested, so seven passes measure the waits after
    // failures 1 to 7 and leave the eighth load pending.
    for (int attempt = 0; attempt < 7; ++attempt) waits.push_back(SecondsUntilNextLoad("LoadInterstitial"));
    Frame(0.25f);  // the eighth load is answered loaded
    MaxSdkDriver::FailNextLoads("inter-unit", 1, {1, "No fill", "again"});
    // The eighth load succeeded, so this load is requested by hand. Its failure counts as the
    // first one again and is followed by a wait of 2 s, not another 64 s.
    service->InterstitialModule()->LoadInterstitial();
    Frame(0.25f);
    float afterSuccess = SecondsUntilNextLoad("LoadInterstitial");

    // The wait doubles with each failure, 2, 4, 8, 16, 32, 64, and then stays at 64 where doubling
    // would give 128. The tolerance of 0.25 s below is one frame, the step in which the waits are
    // measured.
    std::vector<float> expected{2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_GE(waits[i], expected[i]) << "failure " << i + 1;
        EXPECT_LE(waits[i], expected[i] + 0.25f) << "failure " << i + 1;
    }
    EXPECT_GE(afterSuccess, 2.0f);
    EXPECT_LE(afterSuccess, 2.25f);
    // The recorder was created after the first request, so its first line is the answer. The text
    // joins the error message and the waterfall text with "Info:".
    EXPECT_EQ(events.lines[0], "respond Error No fill Info: waterfall empty");
}

TEST_F(MaxServiceTest, ARewardedVideoReportsItsEndOnceSuccessAtTheRewardSkipWithout) {
    struct Case {
        bool rewarded;
        std::vector<std::string> tail;
    };
    // With a reward, "hide Success" is raised at the reward itself, and the later hidden callback
    // adds just the next request. Without one, the hidden callback requests the next ad first and
    // then reports "hide Skip". Either way there is a single hide line.
    for (const auto& [rewarded, tail] : {Case{true, {"show Success", "hide Success", "request rewarded-unit"}},
                                         Case{false, {"show Success", "request rewarded-unit", "hide Skip"}}}) {
        // With automatic shows off, the test raises the display, reward and hidden callbacks
        // itself. This has to be repeated in each round because the reset at the end of the loop
        // clears the driver.
        MaxSdkDriver::SetAutoShow(false);
        auto service = Start({{"IsBannerEnabled", false}, {"IsInterstitialEnabled", false}});
        Frame();
        ModuleEvents events(*service->RewardedModule());
        auto& callbacks = MaxSdkCallbacks::Rewarded();
        AppLovinMax::AdInfo info;
        service->RewardedModule()->ShowVideo("level_win");
        callbacks.OnAdDisplayedEvent.Raise("rewarded-unit", info);
        if (rewarded) callbacks.OnAdReceivedRewardEvent.Raise("rewarded-unit", {"coins", 1}, info);
        callbacks.OnAdHiddenEvent.Raise("rewarded-unit", info);

        EXPECT_EQ(events.lines, tail) << (rewarded ? "watched" : "closed early");
        EXPECT_EQ(MaxSdkDriver::Calls("ShowRewardedAd").back().arguments,
                  (std::vector<std::string>{"rewarded-unit", "level_win", ""}));
        // The service goes before the driver is reset, so the next round's callbacks are raised
        // with the first round's service already gone.
        service.reset();
        MaxSdkDriver::ResetForTests();
    }
}

TEST_F(MaxServiceTest, AnInterstitialClosedNormallyReportsSkipAfterItsNextLoadStarted) {
    auto service = Start({{"IsBannerEnabled", false}, {"IsRewardedEnabled", false}});
    auto inter = service->InterstitialModule();
    Frame();
    ASSERT_TRUE(inter->IsInterstitialAvailable());
    ModuleEvents events(*inter);
    // Starts as true so that the check below also fails if the hide handler does not run at all.
    bool availableAtHide = true;
    inter->OnAdHide().Subscribe(
        [&](auto, AdModule, AdActionResultType, auto&, auto&) { availableAtHide = inter->IsInterstitialAvailable(); });

    inter->ShowInterstitial("level_start");
    EXPECT_TRUE(events.lines.empty()) << "nothing before the SDK reports the display";
    Frame();  // displayed
    Frame();  // hidden

    // The next load is requested before the hide is reported. That load has no answer yet, so a
    // handler that asks for availability during the hide event gets false.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"show Success", "request inter-unit", "hide Skip"}));
    EXPECT_FALSE(availableAtHide);
    EXPECT_EQ(events.impressions.size(), 1u);
}

TEST_F(MaxServiceTest, AFailedDisplayReloadsAndReportsTheError) {
    // Loads stay unanswered, so the show below runs with no ad loaded and the SDK reports a failed
    // display.
    MaxSdkDriver::SetAutoLoad(false);
    auto service = Start({{"IsBannerEnabled", false}, {"IsRewardedEnabled", false}});
    ModuleEvents events(*service->InterstitialModule());
    service->InterstitialModule()->ShowInterstitial("level_start");
    Frame();

    // The reload is requested before the error is reported. The line ends right after "Info: "
    // because this failure carries no waterfall text.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"request inter-unit", "show Error Ad is not ready Info: "}));
}

TEST_F(MaxServiceTest, ABannerShowReportsSuccessAtOnceLoadedOrNot) {
    MaxSdkDriver::SetAutoLoad(false);
    auto service = Start({{"IsInterstitialEnabled", false}, {"IsRewardedEnabled", false}});
    ModuleEvents events(*service->BannerModule());

    // No frame runs between these calls and the checks: the banner module reports both results
    // from within the calls, without waiting for a load or an SDK callback.
    service->BannerModule()->ShowBanner("main");
    service->BannerModule()->HideBanner();

    EXPECT_FALSE(service->BannerModule()->IsBannerAvailable());
    EXPECT_EQ(events.lines, (std::vector<std::string>{"show Success", "hide Success"}));
    EXPECT_EQ(MaxSdkDriver::Calls("ShowBanner")[0].arguments, std::vector<std::string>{"banner-unit"});
}

TEST_F(MaxServiceTest, TheShowDelayMeasuresFromTheLoadsAnswer) {
    // Loads and shows are both left to the test so that it controls when each callback comes.
    MaxSdkDriver::SetAutoLoad(false);
    MaxSdkDriver::SetAutoShow(false);
    auto service = Start({{"IsBannerEnabled", false}, {"IsRewardedEnabled", false}});
    ModuleEvents events(*service->InterstitialModule());
    clock->AdvanceMilliseconds(3000);
    MaxSdkCallbacks::Interstitial().OnAdLoadedEvent.Raise("inter-unit", {});
    clock->AdvanceMilliseconds(1500);
    service->InterstitialModule()->ShowInterstitial("level_start");
    MaxSdkCallbacks::Interstitial().OnAdDisplayedEvent.Raise("inter-unit", {});

    // The load is answered at 3000 ms and the ad is shown at 4500 ms, so the delay is 4500 - 3000
    // = 1500. Measuring from the start of the load would give 4500.
    EXPECT_EQ(events.showDelays, std::vector<int>{1500});
}

TEST_F(MaxServiceTest, TheImpressionRecordKeepsItsKeyOrderAndWritesMissingValuesAsNull) {
    MaxSdkDriver::SetCountryCode("DE");
    Modules::Max::MaxUtils::Initialize();
    AppLovinMax::AdInfo info;
    info.AdUnitIdentifier = "inter-unit";
    info.NetworkName = "Vungle";
    info.Revenue = 0.0125;
    info.WaterfallInfo.Name = "Main";

    std::string json = Modules::Max::MaxUtils::GetRevenueInfo(AdModule::Interstitial, info);

    // The record is compared as text, since comparing parsed objects would not notice a changed
    // key order. The revenue is written as a quoted string, and the fields left unset come out as
    // null instead of being dropped.
    EXPECT_EQ(json,
              "{\"ad_format\":\"Interstitial\",\"country_code\":\"DE\",\"id\":null,\"max_ad_unit_id\":\"inter-unit\","
              "\"network_name\":\"Vungle\",\"revenue\":\"0.0125\",\"placement\":null,\"network_placement\":null,"
              "\"app_version\":\"" +
                  Engine::Application::version() +
                  "\",\"user_segment\":null,\"waterfall_info_name\":\"Main\",\"waterfall_info_test_name\":null}");
}

TEST_F(MaxServiceTest, ConsentWithoutAPrivacyServiceReachesTheFacadeAndTheSdk) {
    auto service = Start();
    // One call has to reach both places: the manager's own state and the SDK.
    service->SetUserConsent(true);

    EXPECT_TRUE(Modules::Max::XUMaxManager::HasUserConsent());
    EXPECT_TRUE(AppLovinMax::MaxSdk::HasUserConsent());
}

TEST_F(MaxServiceTest, AnAdapterIsEnabledByTheDefaultsUnlessTheAssetOverridesThem) {
    EXPECT_FALSE(Modules::Max::XUMaxSettings::IsAdapterEnabled("FacebookAdapter")) << "no asset";
    // The lookup above ran without an asset, so the singletons are reset before the file is
    // written and the settings are read anew.
    Modules::General::Singletons::ResetAllForTests();
    WriteMaxSettings(MaxSettings());
    EXPECT_EQ(Modules::Max::XUMaxSettings::Instance()->EnabledAdapters().size(), 13u);
    EXPECT_TRUE(Modules::Max::XUMaxSettings::IsAdapterEnabled("OguryPresageAdapter"));
    // Adapter names are compared with their case.
    EXPECT_FALSE(Modules::Max::XUMaxSettings::IsAdapterEnabled("facebookadapter"));

    Modules::General::Singletons::ResetAllForTests();
    Engine::Resources::ResetForTests();
    Engine::Resources::SetContentRoot(folder.path().string());
    Modules::Max::XUMaxSettings::RegisterAsset();
    // The override list replaces the defaults and does not add to them: with GoogleAdapter as its
    // one entry, FacebookAdapter is off.
    WriteMaxSettings(MaxSettings({{"IsNonDefaultAdaptersInUse", true}, {"AdaptersOverride", {"GoogleAdapter"}}}));
    EXPECT_FALSE(Modules::Max::XUMaxSettings::IsAdapterEnabled("FacebookAdapter"));
    EXPECT_TRUE(Modules::Max::XUMaxSettings::IsAdapterEnabled("GoogleAdapter"));
}
