// The engine's advertising-id request: refused while unsupported, answered from whichever thread the platform
// answers on once supported.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/device/AdvertisingIdentifier.h"

using Engine::AdvertisingIdentifier;

namespace {

// Exercises the request queue of AdvertisingIdentifier: a request either is refused at once or
// waits until AnswerPending runs its callback and counts it. The support switch and the queue are
// static and outlive a test, so the fixture resets them on both sides of each one.
class AdvertisingIdentifierRequest : public ::testing::Test {
protected:
    void SetUp() override { AdvertisingIdentifier::ResetForTests(); }
    void TearDown() override { AdvertisingIdentifier::ResetForTests(); }
};

}  // namespace

TEST_F(AdvertisingIdentifierRequest, IsRefusedByDefaultAndNeverAnswered) {
    bool called = false;
    EXPECT_FALSE(AdvertisingIdentifier::RequestAdvertisingIdentifierAsync([&](auto...) { called = true; }));
    EXPECT_EQ(AdvertisingIdentifier::PendingCount(), 0u);
    // The refused callback was not queued, so an answer arriving later finds nobody to call and
    // counts zero.
    EXPECT_EQ(AdvertisingIdentifier::AnswerPending("id", true, ""), 0u);
    EXPECT_FALSE(called);
}

TEST_F(AdvertisingIdentifierRequest, SupportedRequestsGetTheAnswerOnTheAnsweringThreadInOrder) {
    AdvertisingIdentifier::SetSupported(true);
    std::vector<std::string> seen;
    std::thread::id answeredOn;
    for (const char* name : {"first", "second"}) {
        // The callback outlives the loop turn that made it, so name is captured by value while the
        // results are captured by reference.
        ASSERT_TRUE(AdvertisingIdentifier::RequestAdvertisingIdentifierAsync(
            [&, name](std::string id, bool trackingEnabled, std::string error) {
                seen.push_back(std::string(name) + ":" + id + ":" + (trackingEnabled ? "on" : "off") + ":" + error);
                answeredOn = std::this_thread::get_id();
            }));
    }
    std::thread platform([] { EXPECT_EQ(AdvertisingIdentifier::AnswerPending("ad-1", false, "limited"), 2u); });
    // The id has to be read before join, since a joined thread reports the empty id.
    const std::thread::id platformId = platform.get_id();
    // The callbacks write seen and answeredOn on the platform thread; joining first makes those
    // writes visible to the checks below.
    platform.join();
    EXPECT_EQ(seen, (std::vector<std::string>{"first:ad-1:off:limited", "second:ad-1:off:limited"}));
    EXPECT_EQ(answeredOn, platformId);
    EXPECT_EQ(AdvertisingIdentifier::PendingCount(), 0u);
}

TEST_F(AdvertisingIdentifierRequest, ARequestMadeInsideAnAnswerWaitsForTheNextAnswer) {
    AdvertisingIdentifier::SetSupported(true);
    std::vector<std::string> seen;
    AdvertisingIdentifier::RequestAdvertisingIdentifierAsync([&](std::string id, bool, std::string) {
        seen.push_back(id);
        AdvertisingIdentifier::RequestAdvertisingIdentifierAsync(
            [&](std::string again, bool, std::string) { seen.push_back("again " + again); });
    });
    // The count is 1, not 2: the request added during the callback stays queued, so a callback
    // that always asks again cannot keep one answer running forever.
    EXPECT_EQ(AdvertisingIdentifier::AnswerPending("a", true, ""), 1u);
    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
    EXPECT_EQ(AdvertisingIdentifier::AnswerPending("b", true, ""), 1u);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "again b"}));
}
