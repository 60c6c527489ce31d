// The Firebase wrapper in the debug build: the consent lines around the collection switch, and the SDK's debug
// log level.
#include <gtest/gtest.h>

#include "telemetry/firebase/FirebaseAnalyticsServiceImplementor.h"
#include "tests/telemetry/firebase/FirebaseFixture.h"

namespace FirebaseTests {

using Firebase::FirebaseSdk;

// Starts the Firebase back end with a given consent and checks the consent lines, the recorded
// collection switch and the log level call. Start sets the consent before Initialize and then
// settles, so results can be read as soon as it returns. The tests discard the returned back end
// and look at the log and the SDK's recorded calls.
class FirebaseDebugBuildTest : public FirebaseFixture {
protected:
    std::shared_ptr<Modules::Firebase::FirebaseAnalyticsServiceImplementor> Start(bool consent) {
        auto backEnd = std::make_shared<Modules::Firebase::FirebaseAnalyticsServiceImplementor>(
            Modules::Firebase::XUFirebaseSettings::Instance());
        backEnd->SetUserConsent(consent);
        backEnd->Initialize();
        Settle(3);
        return backEnd;
    }
};

TEST_F(FirebaseDebugBuildTest, ConsentIsLoggedAroundTheCollectionSwitch) {
    for (const bool consent : {true, false}) {
        // The log, the recorded calls and the manager outlive a round, so without these resets the
        // second round could read results of the first.
        log.Clear();
        FirebaseSdk::ResetForTests();
        Modules::Firebase::FirebaseManager::ResetForTests();
        Start(consent);
        const std::string value = consent ? "True" : "False";
        EXPECT_TRUE(log.Has(Engine::LogType::Log, "[Firebase] Requested set user consent to " + value)) << value;
        EXPECT_TRUE(log.Has(Engine::LogType::Log, "[Firebase] Set user consent to " + value)) << value;
        const auto switches = FirebaseSdk::Calls("SetAnalyticsCollectionEnabled");
        // Calling back() on an empty list is undefined, so the test stops here if there was no
        // switch.
        ASSERT_FALSE(switches.empty());
        // Earlier switches may have happened; the last one decides.
        EXPECT_EQ(switches.back().value, value);
    }
}

TEST_F(FirebaseDebugBuildTest, TheSdkLogsAtDebugLevel) {
    Start(true);
    EXPECT_FALSE(FirebaseSdk::Calls("SetLogLevel").empty());
}

}  // namespace FirebaseTests
