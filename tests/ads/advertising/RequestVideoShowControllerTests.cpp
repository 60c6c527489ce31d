// The rewarded-video request: one pending request, started at the first frame the manager allows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/advertising/RequestVideoShowController.h"
#include "tests/ads/advertising/AdvertisingFixture.h"

using namespace AdvertisingTests;
using Modules::Advertising::RequestVideoShowController;

namespace {

// Drives the rewarded-video request controller frame by frame over a started manager and compares
// the ordered log its callbacks write. Request issues a request under a name, the test makes the
// scripted video ready or closes it by hand, and Frame gives the controller its turn. SetUp starts
// the manager and registers it under its interface before fetching the controller.
class RequestVideoShowTest : public AdvertisingFixture {
protected:
    void SetUp() override {
        AdvertisingFixture::SetUp();
        Start();
        Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IAdvertisingManager,
                                                           AdvertisingManager>(manager);
        controller = RequestVideoShowController::Instance();
    }
    // A request whose every callback writes its name.
    void Request(const std::string& name) {
        controller->ShowVideo(
            [this, name](AdActionResultType result) { calls.push_back(name + " " + Core::TextOf(result)); },
            "AfterResult", [this, name] { calls.push_back(name + " start"); },
            [this, name] { calls.push_back(name + " cancel"); });
    }

    Engine::Ref<RequestVideoShowController> controller;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(RequestVideoShowTest, ARequestWaitsForAVideoThenStartsItAndGetsItsResult) {
    Request("first");
    Frame();
    Frame();
    EXPECT_TRUE(calls.empty());
    max->rewardedVideo->ready = true;
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first start"}));
    EXPECT_FALSE(controller->IsRequestPending());
    // The request stopped being pending when its video started, so this cancel writes nothing and
    // the result still arrives at the close.
    controller->CancelRequest();
    max->rewardedVideo->Close(AdActionResultType::Success);
    EXPECT_EQ(calls, (std::vector<std::string>{"first start", "first Success"}));
}

TEST_F(RequestVideoShowTest, ASecondRequestDropsTheFirstsCallbacksWithoutCallingThem) {
    Request("first");
    Request("second");
    // Only the second request is held by now, so the start and the Skip go to it, and the first
    // leaves not even a cancel in the log.
    max->rewardedVideo->ready = true;
    Frame();
    max->rewardedVideo->Close(AdActionResultType::Skip);
    EXPECT_EQ(calls, (std::vector<std::string>{"second start", "second Skip"}));
}

TEST_F(RequestVideoShowTest, CancellingCallsThePendingCancelOnceAndNothingWhenNoneIsPending) {
    controller->CancelRequest();
    Request("first");
    controller->CancelRequest();
    controller->CancelRequest();
    // A ready video must start nothing after the cancel: three cancels and one frame leave the
    // single entry "first cancel".
    max->rewardedVideo->ready = true;
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first cancel"}));
    // The placement of the last request stays readable after it has been cancelled.
    EXPECT_EQ(controller->AdShowingPlacement(), "AfterResult");
}
