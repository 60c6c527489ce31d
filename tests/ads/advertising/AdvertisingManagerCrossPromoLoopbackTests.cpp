// The ad manager on the game's own ad settings (the MAX adapter over its SDK stand-in, the cross-promotion service
// on a loopback server, the simulator) through a run of interstitial requests: the network serves the first three,
// and the fourth reaches the cross-promotion screen, asks one configuration reload and closes with Success.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/crosspromo/CrossPromoService.h"
#include "ads/crosspromo/CrossPromoSettings.h"
#include "ads/crosspromo/InternalSettings.h"
#include "ads/crosspromo/abtest/CrossPromoAbTestData.h"
#include "ads/crosspromo/ui/CrossPromoTemplates.h"
#include "ads/crosspromo/ui/InterstitialViewController.h"
#include "ads/max/MaxAdvertisingServiceImplementor.h"
#include "engine/loop/Application.h"
#include "engine/loop/Screen.h"
#include "engine/resources/Templates.h"
#include "game/flow/GameModuleSettings.h"
#include "tests/ads/advertising/AdvertisingFixture.h"
#include "tests/ads/crosspromo/LoopbackPromotion.h"
#include "tests/ads/crosspromo/api/CrossPromoClientFixture.h"
#include "tests/ads/max/MaxFixture.h"
#include "tests/support/ScriptedHttpServer.h"

namespace {

using AdvertisingTests::RecordingAnalytics;
using AdvertisingTests::ScriptedNecessaryInfo;
using Modules::Advertising::AdActionResultType;
using Modules::Advertising::AdModule;
using Modules::Advertising::AdvertisingManager;
using Modules::General::Services;
using Modules::General::ServicesInitialization::InitializationStatus;
using TestSupport::ScriptedAnswer;

// Built on the MAX fixture and not on AdvertisingFixture, so reachability, the analytics service
// and the release of the manager are handled here again.
class AdvertisingManagerCrossPromoLoopback : public MaxFixture {
protected:
    void SetUp() override {
        MaxFixture::SetUp();
        CrossPromo::CrossPromoService::ResetForTests();
        // Reset comes before Register; the other way round would throw away the templates the
        // cross-promotion screen is created from.
        Engine::Templates::Reset();
        CrossPromoTemplates::Register();
        WriteMaxSettings(MaxSettings());
        Engine::Screen::SetSize(1080, 1920);
        // Points persistent data at the test's own folder, so files from another run cannot
        // influence what the service finds at its start.
        Engine::Application::SetPersistentDataPath(folder.path().string());
        // Reachability is set twice because the engine and the Android bridge each hold their own
        // status; both must say connected.
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Android::XUBridge::XUNetworkReachabilityJava::ReportStatus(2);
        Engine::PlayerPrefs::SetString(Modules::General::DeviceInfo::DeviceIdKey, "D");
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAdvertisingIdentifier,
                                         FixedAdvertisingIdentifier>(std::make_shared<FixedAdvertisingIdentifier>());
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAnalyticsManager, RecordingAnalytics>(
            std::make_shared<RecordingAnalytics>());
        // Has to be set before StartManager so that the first configuration request goes to the
        // loopback server. The "/api" prefix is why the reload is later expected at
        // "/api/promotions/v2/grouped".
        CrossPromo::InternalSettings::Instance()->endpoint = server.Url("/api");
        CrossPromo::CrossPromoSettings::Instance()->androidSettings = {"app", "secret"};
    }
    void TearDown() override {
        // The fixture's own references to the manager and the adapter are dropped before the
        // container and the static services are reset, so neither object is kept alive past the
        // things it works with.
        manager.reset();
        max.reset();
        Services::ResetForTests();
        CrossPromo::CrossPromoService::ResetForTests();
        Engine::Templates::Reset();
        MaxFixture::TearDown();
    }

    // The manager started as the start-up queue starts it, on the settings the game registers.
    void StartManager() {
        // Both records are new objects with their own default values, so the run checks the
        // defaults: the turn of the cross-promotion comes from them and not from numbers set in
        // the test.
        auto settings = GameModuleSettings::Advertising(std::make_shared<AdvertisingAbTestData>(),
                                                        std::make_shared<CrossPromo::CrossPromoAbTestData>(), info);
        // Relies on the MAX adapter being the first service in the game's list. An empty list
        // throws from at(0), and another type in first place leaves max null, which
        // NetworkInterstitialLoaded then reports as not loaded.
        max = std::dynamic_pointer_cast<Modules::Max::MaxAdvertisingServiceImplementor>(settings->AdServices().at(0));
        // InitializeService is handed the container and not the settings, so they have to be
        // registered before it is called.
        Services::CreateServiceSingleton<Modules::General::Abstraction::IAdvertisingManagerSettings>(settings);
        manager = std::make_shared<AdvertisingManager>();
        // Subscribed before the start so that no hide is missed. Other modules are filtered out,
        // which lets the list be compared one to one with the answers.
        manager->OnAdHide().Subscribe([this](AdModule module, AdActionResultType result) {
            if (module == AdModule::Interstitial) hides.push_back(Core::EnumName(result));
        });
        // Both outcomes fill the same optional, so waiting for a value ends on failure too, and
        // the test then reports the actual status instead of running out of time.
        manager->InitializeService(
            Services::Container(), [this] { startStatus = InitializationStatus::Success; },
            [this](auto, InitializationStatus status) { startStatus = status; });
    }
    // Asks for the interstitial the game offers before each result; its answer goes to `answers`.
    void RequestInterstitial() {
        manager->TryShowAdByModule(AdModule::Interstitial, "BeforeResult",
                                   [this](AdActionResultType result) { answers.push_back(Core::EnumName(result)); });
    }
    bool NetworkInterstitialLoaded() const { return max && max->InterstitialModule()->IsInterstitialAvailable(); }

    TestSupport::ScriptedHttpServer server;
    std::shared_ptr<ScriptedNecessaryInfo> info = std::make_shared<ScriptedNecessaryInfo>();
    std::shared_ptr<Modules::Max::MaxAdvertisingServiceImplementor> max;
    std::shared_ptr<AdvertisingManager> manager;
    std::optional<InitializationStatus> startStatus;
    std::vector<std::string> answers;
    std::vector<std::string> hides;
};

}  // namespace

TEST_F(AdvertisingManagerCrossPromoLoopback, TheFourthInterstitialOfARunIsTheCrossPromotionScreenAndClosesWithSuccess) {
    // The answers are queued in the order the requests are expected: the configuration, the end
    // card it names, and the configuration again for the reload after the fourth request. They are
    // in place before the start because the service begins to ask then.
    server.Answer(ScriptedAnswer::Status(200, LoopbackPromotion::Configuration(server)));
    server.Answer(ScriptedAnswer::Status(200, LoopbackPromotion::EndCardBytes()));
    server.Answer(ScriptedAnswer::Status(200, LoopbackPromotion::Configuration(server)));
    StartManager();
    ASSERT_TRUE(DriveUntil([&] { return startStatus.has_value(); }));
    ASSERT_EQ(*startStatus, InitializationStatus::Success);
    // Waits for both sources, so that what decides each later request is the count of
    // interstitials and not which ad happened to load first.
    ASSERT_TRUE(DriveUntil([&] {
        return CrossPromo::CrossPromoService::Instance()->IsAdAvailable(CrossPromo::AdType::Interstitial) &&
               NetworkInterstitialLoaded();
    }));
    // Fixes the baseline of two requests, against which the reload must be the third. It also
    // guards the index on the next line.
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(server.Requests()[1].path, LoopbackPromotion::EndCardPath);

    // The loop variable is the number of answers expected so far, so each pass waits for exactly
    // one more.
    for (int shown = 1; shown <= 3; ++shown) {
        RequestInterstitial();
        ASSERT_TRUE(DriveUntil([&] { return answers.size() == static_cast<size_t>(shown); }));
        EXPECT_FALSE(Engine::Object::FindObjectOfType<CrossPromo::InterstitialViewController>());
        clock->AdvanceMilliseconds(30000);  // the delay between interstitials
        // The next network ad must be loaded before the following request. After the third pass
        // this also means a network ad is ready when the fourth request is made, so choosing the
        // other screen is not a fallback for an empty network.
        ASSERT_TRUE(DriveUntil([&] { return NetworkInterstitialLoaded(); }));
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"Skip", "Skip", "Skip"})) << "the network closes without a reward";
    EXPECT_EQ(AppLovinMax::MaxSdkDriver::Calls("ShowInterstitial").size(), 3u);

    RequestInterstitial();
    // Looked up without driving any frames: the screen has to exist as soon as the request
    // returns.
    auto screen = Engine::Object::FindObjectOfType<CrossPromo::InterstitialViewController>();
    ASSERT_TRUE(screen) << "the fourth goes to the cross-promotion screen";
    EXPECT_EQ(AppLovinMax::MaxSdkDriver::Calls("ShowInterstitial").size(), 3u) << "no network try";
    ASSERT_TRUE(DriveUntil([&] { return server.RequestCount() == 3u; }));
    EXPECT_EQ(server.Requests()[2].path, "/api/promotions/v2/grouped");
    // Gives further work a chance to run, so that a second reload would show up in the count
    // below.
    Settle();
    EXPECT_EQ(server.RequestCount(), 3u) << "exactly one configuration reload";
    EXPECT_TRUE(manager->IsFullScreenAdShowing());

    ASSERT_TRUE(screen->closeButton->gameObject()->activeSelf()) << "an end card alone closes at once";
    // Invokes the button's handlers directly, without going through touch input. The answer may
    // take further frames, hence the wait.
    screen->closeButton->onClick().Invoke();
    ASSERT_TRUE(DriveUntil([&] { return answers.size() == 4u; }));
    EXPECT_EQ(answers.back(), "Success");
    // The manager's hide event must tell the same story as the request callbacks, with one hide
    // for each ad shown.
    EXPECT_EQ(hides, (std::vector<std::string>{"Skip", "Skip", "Skip", "Success"}));
    EXPECT_FALSE(manager->IsFullScreenAdShowing());
}
