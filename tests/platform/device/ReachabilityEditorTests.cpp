// The editor's reachability: the engine's value, mapped, polled once a second of the injected clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/Application.h"
#include "platform/device/ReachabilityEditor.h"
#include "tests/platform/device/DeviceFixture.h"

using Engine::NetworkReachability;
using Modules::General::NetworkStatus;
using Modules::General::ReachabilityEditor;

namespace {

// The editor under test gets a setter that appends to a list, so the tests see each report and its
// order. Time moves only through Seconds, whose frames also drive the poll.
class ReachabilityEditorTest : public DeviceFixture {
protected:
    void SetEngine(NetworkReachability value) { Engine::Application::SetInternetReachability(value); }
    // Frames of a tenth of a second, each moving the timers with it.
    void Seconds(float seconds) {
        // Adding 0.1f repeatedly drifts slightly, and the 0.001 of slack keeps that drift from
        // adding or losing a frame: 0.9 gives nine frames and 0.2 gives two.
        for (float passed = 0.0f; passed < seconds - 0.001f; passed += 0.1f) Frame(0.1f);
    }
    std::vector<NetworkStatus> reported;
    ReachabilityEditor::NetworkStatusSetter setter{[this](NetworkStatus status) { reported.push_back(status); }};
};

}  // namespace

TEST_F(ReachabilityEditorTest, MapsTheEngineValues) {
    ReachabilityEditor editor(setter);
    const std::pair<NetworkReachability, NetworkStatus> cases[] = {
        {NetworkReachability::NotReachable, NetworkStatus::NotReachable},
        {NetworkReachability::ReachableViaCarrierDataNetwork, NetworkStatus::ReachableViaWwan},
        {NetworkReachability::ReachableViaLocalAreaNetwork, NetworkStatus::ReachableViaWiFi},
    };
    // No frame runs between setting and reading, so the status is taken from the engine at the
    // call and does not wait for a poll.
    for (const auto& [engine, status] : cases) {
        SetEngine(engine);
        EXPECT_EQ(editor.GetNetworkStatus(), status);
    }
}

TEST_F(ReachabilityEditorTest, AChangeIsReportedAtTheNextPollOnceASecond) {
    // Set before the editor is built, because the value found at construction is the one later
    // polls are compared with.
    SetEngine(NetworkReachability::ReachableViaLocalAreaNetwork);
    ReachabilityEditor editor(setter);
    EXPECT_TRUE(reported.empty()) << "the value at the start is no change";

    SetEngine(NetworkReachability::NotReachable);
    // After 0.9 seconds the first poll is still ahead; the next 0.2 bring the total to 1.1 and
    // carry it past the one-second mark.
    Seconds(0.9f);
    EXPECT_TRUE(reported.empty());
    Seconds(0.2f);
    EXPECT_EQ(reported, (std::vector<NetworkStatus>{NetworkStatus::NotReachable}));

    SetEngine(NetworkReachability::ReachableViaCarrierDataNetwork);
    Seconds(1.0f);
    Seconds(3.0f);
    EXPECT_EQ(reported, (std::vector<NetworkStatus>{NetworkStatus::NotReachable, NetworkStatus::ReachableViaWwan}))
        << "one report per change, however many polls";
}

TEST_F(ReachabilityEditorTest, StoppingThePollEndsTheReports) {
    auto editor = std::make_unique<ReachabilityEditor>(setter);
    // Destroying the editor must also end its timer. The change comes afterwards, and three
    // seconds would give a surviving poll several chances to report it.
    editor.reset();
    SetEngine(NetworkReachability::NotReachable);
    Seconds(3.0f);
    EXPECT_TRUE(reported.empty());
}
