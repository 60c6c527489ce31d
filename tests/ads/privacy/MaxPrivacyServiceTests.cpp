// The consent service over the SDK stand-in: the geographies, the consent window at first and later starts and
// from the settings screen, the consent handed to the listed classes and the engine analytics switch.
#include <gtest/gtest.h>

#include "ads/privacy/AtTrackingManager.h"
#include "ads/privacy/ConsentApiClassAttribute.h"
#include "ads/privacy/MaxPrivacyService.h"
#include "engine/objects/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/ads/max/MaxFixture.h"

using AppLovinMax::ConsentFlowUserGeography;
using AppLovinMax::MaxSdkDriver;
using Modules::Privacy::ConsentApiClassTable;
using Modules::Privacy::MaxPrivacyService;

namespace PrivacyTests {

// Consent receivers standing in for the analytics wrappers, each remembering what it was given.
struct Given {
    // The receivers are called through static methods and have no instance to keep state in, so
    // they share this one list. An entry is the vendor and the value, as in "229:1" for consent
    // given, in the order of the calls.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
};
struct VendorReceiver {
    static std::string GetVendorId() { return "229"; }
    static void SetUserConsent(bool value) { Given::Log().push_back(std::string("229:") + (value ? "1" : "0")); }
};
struct OtherVendorReceiver {
    static std::string GetVendorId() { return "2822"; }
    static void SetUserConsent(bool value) { Given::Log().push_back(std::string("2822:") + (value ? "1" : "0")); }
};
// Without GetVendorId there is no vendor to look up, so in an unknown geography this class is
// given false.
struct NoVendorReceiver {
    static void SetUserConsent(bool value) { Given::Log().push_back(std::string("none:") + (value ? "1" : "0")); }
};
// Its vendor id is not a number, so it cannot match a recorded vendor status. The unknown
// geography test expects it to be given true all the same.
struct TextVendorReceiver {
    static std::string GetVendorId() { return "abc"; }
    static void SetUserConsent(bool value) { Given::Log().push_back(std::string("abc:") + (value ? "1" : "0")); }
};
// Without SetUserConsent there is nothing to call, so listing this class gives an error in the log
// and no entry in the list.
struct DeafReceiver {
    static std::string GetVendorId() { return "1"; }
};

}  // namespace PrivacyTests

// These specialisations mark the receivers as consent classes. C++ requires them before the first
// use that would instantiate the template, so they stand ahead of the fixture, which passes the
// same types to ConsentApiClassFor.
template <>
inline constexpr bool Modules::Privacy::ConsentApiClassAttribute<PrivacyTests::VendorReceiver> = true;
template <>
inline constexpr bool Modules::Privacy::ConsentApiClassAttribute<PrivacyTests::OtherVendorReceiver> = true;
template <>
inline constexpr bool Modules::Privacy::ConsentApiClassAttribute<PrivacyTests::NoVendorReceiver> = true;
template <>
inline constexpr bool Modules::Privacy::ConsentApiClassAttribute<PrivacyTests::TextVendorReceiver> = true;
template <>
inline constexpr bool Modules::Privacy::ConsentApiClassAttribute<PrivacyTests::DeafReceiver> = true;

namespace {

using namespace PrivacyTests;
using Modules::Privacy::ConsentApiClassFor;

// A test sets geography and statuses, calls StartApplication and then runs frames; the callbacks
// count into completed and failed, and the receivers write to Given::Log. Changing the two fields
// after StartApplication has no effect until the next start.
class MaxPrivacyServiceTest : public MaxFixture {
protected:
    void SetUp() override {
        MaxFixture::SetUp();
        Given::Log().clear();
        ConsentApiClassTable::ResetForTests();
        // All five receivers are registered under the names the settings use, but registration
        // alone gives them nothing. Consent goes to the classes listed in ConsentApiClasses, which
        // here are the first two.
        ConsentApiClassTable::Register(ConsentApiClassFor<VendorReceiver>("Tests.VendorReceiver, Tests"));
        ConsentApiClassTable::Register(ConsentApiClassFor<OtherVendorReceiver>("Tests.OtherVendorReceiver, Tests"));
        ConsentApiClassTable::Register(ConsentApiClassFor<NoVendorReceiver>("Tests.NoVendorReceiver, Tests"));
        ConsentApiClassTable::Register(ConsentApiClassFor<TextVendorReceiver>("Tests.TextVendorReceiver, Tests"));
        ConsentApiClassTable::Register(ConsentApiClassFor<DeafReceiver>("Tests.DeafReceiver, Tests"));
        WriteMaxSettings(
            MaxSettings({{"ConsentApiClasses", {"Tests.VendorReceiver, Tests", "Tests.OtherVendorReceiver, Tests"}}}));
    }
    void TearDown() override {
        Modules::Privacy::AtTrackingManager::ResetForTests();
        ConsentApiClassTable::ResetForTests();
        MaxFixture::TearDown();
    }

    // One application start: a fresh service, SDK and settings, with the device's stored preferences kept.
    Engine::Ref<MaxPrivacyService> StartApplication() {
        // The previous start's service is destroyed, and a frame is run, before the SDK is reset,
        // so that the old service does not run beside the new one.
        if (service) Engine::Object::DestroyImmediate(service->gameObject());
        Frame();
        // The reset also clears the recorded calls, so geography, window mode and vendor statuses
        // are set again after it and before the service starts.
        MaxSdkDriver::ResetForTests();
        MaxSdkDriver::SetGeography(geography);
        // The consent window now stays open until a test calls CompleteCmp, which lets the tests
        // look at the state while the start is waiting.
        MaxSdkDriver::SetAutoCmp(false);
        for (auto [vendor, status] : statuses) MaxSdkDriver::SetAdditionalConsentStatus(vendor, status);
        Given::Log().clear();
        completed = 0;
        failed = 0;
        // Called before the service exists, so that analytics are already off when the service
        // begins.
        MaxPrivacyService::DisableEngineAnalyticsOnLoad();
        service = Engine::GameObject::Create("privacy")->AddComponent<MaxPrivacyService>();
        service->InitializeService(
            Modules::General::Services::Container(), [this] { ++completed; }, [this](auto*, auto) { ++failed; });
        return service;
    }
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Counts the windows opened since the last StartApplication, because each start resets the
    // recorded calls.
    static int CmpWindows() { return static_cast<int>(MaxSdkDriver::Calls("ShowCmpForExistingUser").size()); }

    ConsentFlowUserGeography geography = ConsentFlowUserGeography::Other;
    // Pairs of a vendor and its recorded consent. A vendor without an entry counts as refused
    // where the statuses are used.
    std::vector<std::pair<int, std::optional<bool>>> statuses;
    Engine::Ref<MaxPrivacyService> service;
    int completed = 0;
    int failed = 0;
};

}  // namespace

TEST_F(MaxPrivacyServiceTest, OutsideTheGdprGeographyEveryListedClassGetsConsentWithoutAWindow) {
    StartApplication();
    EXPECT_FALSE(Engine::Analytics::Enabled()) << "off from the engine's start";
    Frame();  // the SDK reports its start
    EXPECT_EQ(completed, 0) << "completion waits for the next frame";
    EXPECT_FALSE(Engine::Analytics::Enabled());
    Frames();

    EXPECT_EQ(completed, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(Engine::Analytics::Enabled());
    // No vendor status is set in this test, yet both classes get true: outside the GDPR geography
    // the recorded statuses do not decide.
    EXPECT_EQ(Given::Log(), (std::vector<std::string>{"229:1", "2822:1"}));
    EXPECT_EQ(CmpWindows(), 0);
    EXPECT_FALSE(service->IsFirstCmpPopupShown());
    EXPECT_FALSE(service->IsCmpAvailableForUser());
    EXPECT_EQ(Methods(), (std::vector<std::string>{"SetSdkKey", "InitializeSdk"}));
    EXPECT_EQ(MaxSdkDriver::Calls("SetSdkKey")[0].arguments, std::vector<std::string>{"test-sdk-key"});
}

TEST_F(MaxPrivacyServiceTest, AnUnknownGeographyGivesEachClassItsVendorsRecordedConsent) {
    geography = ConsentFlowUserGeography::Unknown;
    statuses = {{229, true}};
    // Overwrites the file written by SetUp, so it has to come before StartApplication.
    WriteMaxSettings(MaxSettings(
        {{"ConsentApiClasses",
          {"Tests.VendorReceiver, Tests", "Tests.OtherVendorReceiver, Tests", "Tests.NoVendorReceiver, Tests",
           "Tests.TextVendorReceiver, Tests", "Tests.DeafReceiver, Tests"}}}));
    StartApplication();
    Frames();

    EXPECT_EQ(completed, 1);
    EXPECT_EQ(CmpWindows(), 0);
    // 229 has a recorded consent and gets 1, and 2822 has no record and gets 0. The class without
    // a vendor gets 0, the one with a text vendor gets 1, and DeafReceiver leaves no entry. The
    // entries follow the order of the settings list.
    EXPECT_EQ(Given::Log(), (std::vector<std::string>{"229:1", "2822:0", "none:0", "abc:1"}));
    EXPECT_TRUE(log.Has(Engine::LogType::Log, "Class Tests.NoVendorReceiver does not implement vendorID"));
    EXPECT_TRUE(
        log.Has(Engine::LogType::Error, "Class Tests.DeafReceiver does not implement static method SetUserConsent"));
    EXPECT_TRUE(
        log.Has(Engine::LogType::Log, "[service.privacy] SetUserConsent classType:Tests.VendorReceiver vendorId:229"));
    EXPECT_TRUE(log.Has(Engine::LogType::Log,
                        "[service.privacy] SetUserConsent classType:Tests.VendorReceiver parameters:True"));
}

TEST_F(MaxPrivacyServiceTest, AListedNameWithoutAClassIsSkippedWithAWarningNamingIt) {
    // The missing name comes first, so the entry of VendorReceiver shows that the remaining names
    // are still handled after the warning.
    WriteMaxSettings(MaxSettings({{"ConsentApiClasses", {"Tests.Missing, Tests", "Tests.VendorReceiver, Tests"}}}));
    StartApplication();
    Frames();

    EXPECT_EQ(Given::Log(), std::vector<std::string>{"229:1"});
    EXPECT_TRUE(
        log.Has(Engine::LogType::Warning, "[service.privacy] SetUserConsent class not found: Tests.Missing, Tests"));
}

TEST_F(MaxPrivacyServiceTest, AGdprFirstStartWaitsForTheWindowAndTheNextStartOpensNone) {
    geography = ConsentFlowUserGeography::Gdpr;
    statuses = {{229, true}};
    StartApplication();
    // Ten frames are more than other starts here need to complete, so a completion count of zero
    // means the start is being held back by the window.
    Frames(10);
    EXPECT_EQ(CmpWindows(), 1);
    EXPECT_EQ(completed, 0) << "the queue waits for the window";
    EXPECT_FALSE(Engine::Analytics::Enabled());
    EXPECT_TRUE(service->NeedToShowCMPWindowOnStart());

    // An empty error means the window was completed normally. That lets the start go on and stores
    // the key checked below.
    MaxSdkDriver::CompleteCmp(std::nullopt);
    Frames();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Engine::Analytics::Enabled());
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("[max] isFirstCmpPopupShown"));
    EXPECT_EQ(Given::Log(), (std::vector<std::string>{"229:1", "2822:0"}));

    // The SDK is reset here but the stored preferences are kept, so the key from the first start
    // is what keeps the window closed.
    StartApplication();
    Frames();
    EXPECT_EQ(CmpWindows(), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Given::Log(), (std::vector<std::string>{"229:1", "2822:0"})) << "the vendor statuses at once";
}

TEST_F(MaxPrivacyServiceTest, AWindowErrorLetsTheStartGoOnAndTheWindowOpensAgainNextStart) {
    geography = ConsentFlowUserGeography::Gdpr;
    statuses = {{229, true}};
    StartApplication();
    Frames();
    // After a window error the start still completes and the classes get their vendor statuses,
    // but the window is not recorded as shown. For that reason the next start opens it again and
    // waits, with completed back at 0.
    MaxSdkDriver::CompleteCmp(AppLovinMax::CmpError{2, "Form unavailable"});
    Frames();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(service->IsFirstCmpPopupShown());
    EXPECT_EQ(Given::Log(), (std::vector<std::string>{"229:1", "2822:0"}));

    StartApplication();
    Frames();
    EXPECT_EQ(CmpWindows(), 1);
    EXPECT_EQ(completed, 0);
}

TEST_F(MaxPrivacyServiceTest, ReopeningFromSettingsReappliesConsentWithoutCompletingTheStartAgain) {
    geography = ConsentFlowUserGeography::Gdpr;
    StartApplication();
    Frames();
    MaxSdkDriver::CompleteCmp(std::nullopt);
    Frames();
    ASSERT_EQ(completed, 1);
    ASSERT_TRUE(service->IsCmpAvailableForUser());
    // Clears the entries made during the start, so the last check sees just the consent applied
    // after the reopened window.
    Given::Log().clear();
    MaxSdkDriver::SetAdditionalConsentStatus(2822, true);

    service->ShowCmpWindowFromSettings();
    // One window from the start and one from the settings screen.
    EXPECT_EQ(CmpWindows(), 2);
    MaxSdkDriver::CompleteCmp(std::nullopt);
    Frames();

    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(service->IsFirstCmpPopupShown());
    // 2822 follows the status changed above, while 229 has no recorded status in this test and
    // gets 0.
    EXPECT_EQ(Given::Log(), (std::vector<std::string>{"229:0", "2822:1"}));
}

TEST_F(MaxPrivacyServiceTest, TheFacebookDataProcessingOptionsFollowTheLimitedDataUseSwitch) {
    struct Case {
        nlohmann::json changes;
        std::vector<AudienceNetwork::DataProcessingOptionsCall> calls;
    };
    std::vector<Case> cases{
        {nlohmann::json::object(), {{{"LDU"}, 1, 1000}}},
        {{{"IsLduModeEnabled", false}}, {{{}, std::nullopt, std::nullopt}}},
        {{{"IsNonDefaultAdaptersInUse", true}, {"AdaptersOverride", {"GoogleAdapter"}}}, {}},
    };
    for (const auto& [changes, calls] : cases) {
        Modules::General::Singletons::ResetAllForTests();
        Engine::Resources::ResetForTests();
        Engine::Resources::SetContentRoot(folder.path().string());
        Modules::Max::XUMaxSettings::RegisterAsset();
        WriteMaxSettings(MaxSettings(changes));
        // StartApplication resets the MAX SDK but not the Facebook settings, so the calls of the
        // case before are cleared here.
        AudienceNetwork::AdSettings::ResetForTests();
        // An empty reference makes StartApplication skip destroying a previous service, so each
        // case runs as a first start.
        service = {};
        StartApplication();
        EXPECT_EQ(AudienceNetwork::AdSettings::Calls(), calls) << changes.dump();
    }
}

TEST_F(MaxPrivacyServiceTest, TheTrackingServiceSettlesOnNotDeterminedAtOnceAndCompletesAtTheNextTick) {
    using Modules::General::Abstraction::UserAuthorizationStatus;
    std::vector<UserAuthorizationStatus> changes;
    // Subscribed before InitializeService, because the status change is raised during that call.
    Modules::Privacy::AtTrackingManager::OnAuthorizationStatusChange().Subscribe(
        [&](UserAuthorizationStatus status) { changes.push_back(status); });
    Modules::Privacy::AtTrackingManager manager;
    int done = 0;

    manager.InitializeService(
        nullptr, [&] { ++done; }, nullptr);
    EXPECT_EQ(manager.AuthorizationStatus(), UserAuthorizationStatus::NotDetermined);
    EXPECT_EQ(changes, std::vector<UserAuthorizationStatus>{UserAuthorizationStatus::NotDetermined});
    // The status is settled at once, but the completion callback comes with the next frame, so a
    // caller must not expect it before InitializeService returns.
    EXPECT_EQ(done, 0);
    Frame();
    EXPECT_EQ(done, 1);
    manager.SetAuthorizationStatus(UserAuthorizationStatus::NotDetermined);
    EXPECT_EQ(changes.size(), 1u) << "the same status again changes nothing";
}
