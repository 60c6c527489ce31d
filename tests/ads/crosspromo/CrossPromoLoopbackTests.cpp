// The cross-promotion path end to end on a loopback server: the configuration, the creative's download, the
// interstitial reaching its screen and asking one configuration reload, and its close giving the module's hide.
#include <gtest/gtest.h>

#include "ads/crosspromo/CrossPromoPluginModuleImplementor.h"
#include "ads/crosspromo/CrossPromoService.h"
#include "ads/crosspromo/ui/CrossPromoTemplates.h"
#include "ads/crosspromo/ui/InterstitialViewController.h"
#include "android/AndroidRuntime.h"
#include "engine/objects/World.h"
#include "engine/resources/Templates.h"
#include "tests/ads/crosspromo/CrossPromoServiceFixture.h"
#include "tests/ads/crosspromo/LoopbackPromotion.h"
#include "tests/ads/crosspromo/api/CrossPromoClientFixture.h"

namespace {

using Modules::Advertising::AdActionResultType;
using TestSupport::ScriptedAnswer;

// Runs the cross-promotion service, its module and its interstitial screen against a loopback
// server that gives scripted answers. The test queues the answers, subscribes to the module and
// initializes the shared service; it then waits for the creative, shows the ad, waits for the
// reload and clicks the close button. The service instance, the templates and the Android runtime
// are process-wide, so they are set up and reset around each test.
class CrossPromoLoopback : public CrossPromoClientFixture {
protected:
    void SetUp() override {
        CrossPromoClientFixture::SetUp();
        CrossPromo::CrossPromoService::ResetForTests();
        Android::Runtime::Install();
        // The temporary folder belongs to the base fixture, so this comes after the base SetUp; it
        // keeps stored creatives out of any real data path.
        Engine::Application::SetPersistentDataPath(folder.string());
        // The reset comes before the registration, since the other way round it would wipe the
        // templates just registered.
        Engine::Templates::Reset();
        CrossPromoTemplates::Register();
    }
    void TearDown() override {
        // The service goes first, while the templates and the runtime it may still use are in
        // place.
        CrossPromo::CrossPromoService::ResetForTests();
        Engine::Templates::Reset();
        CrossPromoClientFixture::TearDown();
        Android::Runtime::ResetForTests();
    }
    Engine::TestWorld world;
};

TEST_F(CrossPromoLoopback, AnInterstitialFromTheServerReachesItsScreenAsksOneReloadAndItsCloseIsAHide) {
    // One answer for each expected request, in order: the configuration, the end card, then the
    // reload that follows the show.
    server.Answer(ScriptedAnswer::Status(200, LoopbackPromotion::Configuration(server)));
    server.Answer(ScriptedAnswer::Status(200, LoopbackPromotion::EndCardBytes()));
    server.Answer(ScriptedAnswer::Status(200, LoopbackPromotion::Configuration(server)));
    auto service = CrossPromo::CrossPromoService::Instance();
    CrossPromo::CrossPromoPluginModuleImplementor module(nullptr);
    std::vector<std::string> moduleEvents;
    // Both subscriptions are made before the service is initialized, so no show or hide can be
    // missed.
    module.OnAdShow().Subscribe([&](auto...) { moduleEvents.push_back("show"); });
    module.OnAdHide().Subscribe(
        [&](auto, auto, AdActionResultType type, auto...) { moduleEvents.push_back("hide " + Core::EnumName(type)); });
    FakeCrossPromoSettings settings(MakeClient());
    service->Initialize(settings, std::make_shared<FakeGameFacts>(),
                        std::make_shared<CrossPromo::CrossPromoAbTestData>());
    ASSERT_TRUE(DriveUntil([&] { return module.IsInterstitialAvailable(); }));
    // Exactly two requests have been made by now, the configuration at index 0 and the creative at
    // index 1, so the third can only come from the show.
    ASSERT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(server.Requests()[1].path, LoopbackPromotion::EndCardPath);

    module.ShowInterstitial();
    auto screen = Engine::Object::FindObjectOfType<CrossPromo::InterstitialViewController>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->closeButton->gameObject()->activeSelf());
    // The reload reaches the server some time after the show returns, so the test waits for the
    // count before it reads index 2.
    ASSERT_TRUE(DriveUntil([&] { return server.RequestCount() == 3u; }));
    EXPECT_EQ(server.Requests()[2].path, "/api/promotions/v2/grouped");

    screen->closeButton->onClick().Invoke();
    Pump();
    // The full list is compared, so a second show or a repeated hide would fail here as well.
    EXPECT_EQ(moduleEvents, (std::vector<std::string>{"show", "hide Success"}));
}

}  // namespace
