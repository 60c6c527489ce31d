// AnalyticsProcessor: the install identity, the start order with consent, the back ends' statuses, the sampling
// filter and the fan-out.
#include <gtest/gtest.h>

#include <ostream>
#include <thread>

#include "core/random/Guid.h"
#include "engine/objects/GameObject.h"
#include "framework/storage/PersistentStorage.h"
#include "tests/telemetry/analytics/AnalyticsFixture.h"

using namespace AnalyticsTests;
using Modules::Quarrin::Storage::PersistentStorage;

namespace {

// Checks what the analytics processor does between launch and the first events: it gives the back
// ends an install identity, a device id and consent, starts them, and uses their statuses to
// decide whether it completes and whom it feeds. Most tests launch scripted back ends through the
// fixture and compare the recorded calls, while one drives the processor directly. Once it is
// running, sends go through the manager, so the sampling filter and the fan-out are tested along
// the same path that callers use.
class AnalyticsProcessorTest : public AnalyticsFixture {
protected:
    // The Guid factory is global, so a fixed one left in place would make later tests get the same
    // id each time.
    void TearDown() override {
        Core::Guid::SetFactory(nullptr);
        AnalyticsFixture::TearDown();
    }
    static const Core::Guid& FixedGuid() {
        static const Core::Guid guid = Core::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");
        return guid;
    }
};

// One starting state of the persistent storage, with reused telling whether the pair should
// survive the launch.
struct StoredIdentity {
    const char* name;
    const char* uid;
    const char* date;
    bool reused;
};
void PrintTo(const StoredIdentity& value, std::ostream* out) { *out << value.name; }

class InstallIdentity : public AnalyticsProcessorTest, public ::testing::WithParamInterface<StoredIdentity> {};

}  // namespace

TEST_P(InstallIdentity, IsReusedOnlyWhenBothKeysAreStored) {
    const StoredIdentity& stored = GetParam();
    // The first character is tested, so a blank column leaves its key unset and does not store a
    // blank value.
    if (*stored.uid) PersistentStorage::Set(AnalyticsProcessor::InstallUidKey, stored.uid);
    if (*stored.date) PersistentStorage::Set(AnalyticsProcessor::InstallDateKey, stored.date);
    // Set before the launch, because the identity is made during start-up.
    Core::Guid::SetFactory([] { return FixedGuid(); });
    LaunchAndStart({adjust});

    const InstallData data = adjust->ReceivedInstallData();
    if (stored.reused) {
        EXPECT_EQ(data.uid, stored.uid);
        EXPECT_EQ(data.date, stored.date);
    } else {
        EXPECT_EQ(data.uid, "0f8fad5b-d9cb-469f-a165-70867728950e");
        EXPECT_EQ(data.date, "03/01/2024 12:05:00") << "the clock's UTC time";
    }
    // What the back end received must also be what is stored. When only one key existed, its old
    // value is replaced: OnlyTheUid starts with an id beginning 1111 and ends with the fixed Guid
    // and a new date.
    EXPECT_EQ(PersistentStorage::Get(AnalyticsProcessor::InstallUidKey), data.uid);
    EXPECT_EQ(PersistentStorage::Get(AnalyticsProcessor::InstallDateKey), data.date);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, InstallIdentity,
    ::testing::Values(StoredIdentity{"Nothing", "", "", false},
                      StoredIdentity{"OnlyTheUid", "11111111-2222-3333-4444-555555555555", "", false},
                      StoredIdentity{"OnlyTheDate", "", "01/02/2023 10:00:00", false},
                      StoredIdentity{"Both", "11111111-2222-3333-4444-555555555555", "01/02/2023 10:00:00", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsProcessorTest, TheInstallIdentityIsMadeOnceAndReusedOnLaterLaunches) {
    LaunchAndStart({adjust});
    const InstallData first = adjust->ReceivedInstallData();
    // The real generator is used here: 32 hexadecimal digits and 4 hyphens make 36 characters.
    EXPECT_EQ(first.uid.size(), 36u);
    Kill();
    // 86,400,000 ms is 24 hours, so a date made again on the second launch would differ from the
    // first.
    clock->AdvanceMilliseconds(86'400'000);
    adjust = std::make_shared<ScriptedAdjust>();
    LaunchAndStart({adjust});
    EXPECT_EQ(adjust->ReceivedInstallData().uid, first.uid);
    EXPECT_EQ(adjust->ReceivedInstallData().date, first.date);
}

TEST_F(AnalyticsProcessorTest, EveryBackEndGetsItsIdentityFirstThenConsentJustBeforeItsStart) {
    // One journal shared by both back ends records a single sequence, which is what allows their
    // calls to be ordered against each other.
    auto journal = std::make_shared<Journal>();
    adjust->journal = journal;
    firebase->journal = journal;
    std::string deviceId;
    Modules::General::DeviceInfo::RequestDeviceId([&](const std::string& id) { deviceId = id; });
    LaunchAndStart({adjust, firebase});
    std::vector<std::string> start = journal->Lines();
    // Four calls for each of two back ends make 8; later ones such as events are cut off. If fewer
    // were made, resize pads with blank lines and the comparison fails.
    start.resize(8);
    // Identity and device id go out in rounds over all back ends, but consent and Initialize
    // alternate, so a back end knows its consent before it starts.
    EXPECT_EQ(start, (std::vector<std::string>{"adjust: SetInstallData", "firebase: SetInstallData",
                                               "adjust: SetDeviceId " + deviceId, "firebase: SetDeviceId " + deviceId,
                                               "adjust: SetUserConsent True", "adjust: Initialize",
                                               "firebase: SetUserConsent True", "firebase: Initialize"}));
    // Guards the expectation above, which would prove little if the device id callback had never
    // filled the string.
    EXPECT_FALSE(deviceId.empty());
}

struct ReportCase {
    const char* name;
    InitializationStatus status;
    bool kept;
    bool processorCompletes;
};
void PrintTo(const ReportCase& value, std::ostream* out) { *out << value.name; }

class BackEndReport : public AnalyticsProcessorTest, public ::testing::WithParamInterface<ReportCase> {};

// Only Failed stops the processor, and it does so even though the other back end is fine. Skipped
// removes just the reporting back end, while Success, Warning and None keep it. For each status
// that completes, the error list stays empty, including Warning.
TEST_P(BackEndReport, DecidesWhetherTheBackEndIsFedAndWhetherTheProcessorCompletes) {
    adjust->statusAtInitialize = GetParam().status;
    LaunchAndStart({adjust, firebase});
    if (!GetParam().processorCompletes) {
        EXPECT_EQ(Processor(), nullptr);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(errors, (std::vector<InitializationStatus>{InitializationStatus::Failed}));
        Manager()->SendEvent("after", nullptr);
        EXPECT_EQ(firebase->Count("after"), 0) << "the manager keeps caching";
        // The remaining checks call through the processor, which is null in this case.
        return;
    }
    ASSERT_NE(Processor(), nullptr);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Processor()->HasService<ScriptedAdjust>(), GetParam().kept);
    EXPECT_TRUE(Processor()->HasService<ScriptedFirebase>());
    EXPECT_EQ(Processor()->GetService<ScriptedAdjust>(), GetParam().kept ? adjust : nullptr);
    Manager()->SendEvent("after", nullptr);
    Manager()->SetUserProperty("property", "x");
    EXPECT_EQ(adjust->Count("after"), GetParam().kept ? 1 : 0);
    EXPECT_EQ(adjust->Count("property"), GetParam().kept ? 1 : 0);
    EXPECT_EQ(firebase->Count("after"), 1);
}

INSTANTIATE_TEST_SUITE_P(Statuses, BackEndReport,
                         ::testing::Values(ReportCase{"Success", InitializationStatus::Success, true, true},
                                           ReportCase{"Warning", InitializationStatus::Warning, true, true},
                                           ReportCase{"None", InitializationStatus::None, true, true},
                                           ReportCase{"Skipped", InitializationStatus::Skipped, false, true},
                                           ReportCase{"Failed", InitializationStatus::Failed, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A report from another thread is only noted. The announcement waits for the next frame, so
// completion handlers run on the main thread.
TEST_F(AnalyticsProcessorTest, AReportFromAnotherThreadCompletesAtTheNextTick) {
    adjust->statusAtInitialize.reset();
    Launch({adjust});
    Frame(0.0f);
    EXPECT_EQ(Processor(), nullptr) << "waiting for the report";
    std::thread reporter([this] { adjust->Report(InitializationStatus::Success); });
    // Joining first makes sure the report has been made before the check, so a null processor
    // means that it is waiting for the tick and not for the thread.
    reporter.join();
    EXPECT_EQ(Processor(), nullptr) << "announced on the main thread";
    Frame(0.0f);
    EXPECT_NE(Processor(), nullptr);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnalyticsProcessorTest, WithoutSettingsTheProcessorFailsAtOnce) {
    // Built by hand and started without the fixture's launch, so no settings are registered. No
    // frame runs either, which shows that the failure is reported inside the InitializeService
    // call.
    auto processor = std::make_shared<AnalyticsProcessor>();
    std::vector<InitializationStatus> reported;
    bool completed = false;
    processor->InitializeService(
        Modules::General::Services::Container(), [&] { completed = true; },
        [&](auto*, InitializationStatus status) { reported.push_back(status); });
    EXPECT_FALSE(completed);
    EXPECT_EQ(reported, (std::vector<InitializationStatus>{InitializationStatus::Failed}));
}

TEST_F(AnalyticsProcessorTest, WithNoBackEndsTheProcessorCompletesAtOnceAndStartsNoTracking) {
    Launch({});
    EXPECT_NE(Processor(), nullptr) << "no tick needed";
    EXPECT_EQ(completions, 1);
    // Gives the common event tracker a tick in which it could start, so the checks that follow
    // would notice its timer or stored key.
    Frame(0.0f);
    EXPECT_FALSE(Engine::GameObject::Find("PlaytimeTimer"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(Modules::Analytics::CommonGameAnalyticsTracker::FirstLaunchKey));
    EXPECT_EQ(Modules::Analytics::CommonEvents::SessionId(), "");
}

TEST_F(AnalyticsProcessorTest, EveryEventPassesUntilSamplingExistsThenABlockedNameSkipsOnlyItsBackEnd) {
    LaunchAndStart({adjust, firebase});
    Manager()->SendEvent("blocked_event", nullptr);
    EXPECT_EQ(adjust->Count("blocked_event"), 1) << "no sampling service yet";

    auto sampling = std::make_shared<ScriptedSampling>();
    sampling->blocked["AnalyticsTests.ScriptedAdjust"] = {"blocked_event"};
    Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IEventsSamplingService,
                                                       ScriptedSampling>(sampling);
    // The filter applies from the next send, without a relaunch. Firebase reaches 4 for
    // blocked_event: one before sampling, then a plain event, a conversion and a property. The
    // typed send names Adjust, so it adds nothing there, and Adjust's own block stops it as well.
    Manager()->SendEvent("blocked_event", nullptr);
    Manager()->SendEvent("Blocked_Event", nullptr);
    Manager()->SendConversionEvent("blocked_event", nullptr);
    Manager()->SetUserProperty("blocked_event", "x");
    Manager()->SendEvent(Core::TypeOf<ScriptedAdjust>(), "blocked_event", nullptr);
    EXPECT_EQ(adjust->Count("blocked_event"), 1) << "only the one sent before sampling";
    EXPECT_EQ(adjust->Count("Blocked_Event"), 1) << "the list is matched exactly";
    EXPECT_EQ(firebase->Count("blocked_event"), 4);
    EXPECT_EQ(firebase->Count("Blocked_Event"), 1);
}

TEST_F(AnalyticsProcessorTest, EveryBackEndGetsTheSenderMapItself) {
    LaunchAndStart({adjust, firebase});
    EventParametersPtr parameters = Parameters({{"k", "v"}});
    Manager()->SendEvent("shared", parameters);
    // Compares the pointers, not the contents. Since the map is shared and not copied, a change
    // made to it by one receiver would be seen by the sender and the other back ends.
    EXPECT_EQ(adjust->Calls().back().parameters, parameters);
    EXPECT_EQ(firebase->Calls().back().parameters, parameters);
}

// Lookup goes by class: one that was not launched gives null or false, whereas asking without a
// type is an error and throws.
TEST_F(AnalyticsProcessorTest, GetServiceAnswersTheStartedBackEndOfThatClass) {
    LaunchAndStart({adjust});
    EXPECT_EQ(Processor()->GetService<ScriptedAdjust>(), adjust);
    EXPECT_EQ(Processor()->GetService<ScriptedFirebase>(), nullptr);
    EXPECT_FALSE(Processor()->HasService<ScriptedFirebase>());
    EXPECT_THROW(Processor()->HasService(nullptr), Core::ArgumentNullException);
}
