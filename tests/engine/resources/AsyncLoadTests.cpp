// Loads that finish on a later frame: when they complete, what they carry, and their completion event.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Debug.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/SceneComponent.h"
#include "engine/resources/AsyncOperation.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "tests/engine/resources/ResourcesTestSupport.h"

using namespace Engine;
using ResourcesTests::ResourcesWorld;

namespace {

// Steps the frame loop by hand around Resources::LoadAsync and checks in which frame a request
// turns done. Each test creates a ResourcesWorld and installs the frame hook before it loads and
// steps. A request made between frames finishes at the end of the next step, while one made during
// Update stays pending past the end of its own frame and finishes with the following one. The
// request then hands over the asset, or null for a miss.
constexpr float kFrame = 1.0f / 60.0f;

// Starts a load in its first Update and records, per frame, whether it was done by LateUpdate.
struct Requester : SceneComponent {
    std::shared_ptr<ResourceRequest> request;
    int requestedInFrame = 0;
    std::vector<bool> doneAtLateUpdate;

protected:
    void Update() override {
        // Keeps to a single load: without this return, each frame would replace the request with a
        // new one that is not done yet.
        if (request) return;
        request = Resources::LoadAsync<TextAsset>("Note");
        requestedInFrame = Time::frameCount();
    }
    // Pushes one entry per frame, and false while there is no request, so the index in the list is
    // the frame's place in the run.
    void LateUpdate() override { doneAtLateUpdate.push_back(request && request->isDone()); }
};

}  // namespace

TEST(ResourceRequest, LoadRequestedBetweenFramesCompletesAtTheEndOfTheNextFrame) {
    ResourcesWorld resources;
    Resources::InstallFrameHook();
    resources.Write("Note.txt", "hello");
    auto request = Resources::LoadAsync<TextAsset>("Note");
    std::vector<int> completedInFrame;
    // Checks from inside the handler that the request already counts as done when the event fires,
    // and that this happens in the EndOfFrame phase.
    request->completed().Subscribe([&](AsyncOperation& operation) {
        EXPECT_TRUE(operation.isDone());
        EXPECT_EQ(FrameLoop::CurrentPhase(), FramePhase::EndOfFrame);
        completedInFrame.push_back(Time::frameCount());
    });
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->progress(), 0.0f);
    EXPECT_FALSE(request->asset());

    FrameLoop::Step(kFrame);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(completedInFrame, std::vector<int>{1});
    auto text = request->assetAs<TextAsset>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "hello");
    // A plain load afterwards returns the very object the request delivered, not a second copy of
    // the text.
    EXPECT_TRUE(Resources::Load<TextAsset>("Note") == text);

    // Another frame must not fire the event again, so the list still holds just frame 1.
    FrameLoop::Step(kFrame);
    EXPECT_EQ(completedInFrame, std::vector<int>{1});
}

TEST(ResourceRequest, LoadRequestedInAFrameIsNeverDoneWithinThatFrame) {
    ResourcesWorld resources;
    Resources::InstallFrameHook();
    resources.Write("Note.txt", "hello");
    auto requester = GameObject::Create("Requester")->AddComponent<Requester>();
    FrameLoop::Step(kFrame);
    ASSERT_TRUE(requester->request);
    EXPECT_FALSE(requester->request->isDone());
    FrameLoop::Step(kFrame);
    EXPECT_TRUE(requester->request->isDone());
    // The request is made in the first frame's Update and completes at the end of the second
    // frame, after that frame's LateUpdate has run. LateUpdate therefore sees false twice, and
    // true only in the third frame.
    EXPECT_EQ(requester->doneAtLateUpdate, (std::vector<bool>{false, false}));
    FrameLoop::Step(kFrame);
    EXPECT_EQ(requester->doneAtLateUpdate, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(requester->request->asset());
}

TEST(ResourceRequest, MissAndRejectedPathCompleteWithNone) {
    ResourcesWorld resources;
    Resources::InstallFrameHook();
    // Capturing starts before the requests because a rejected path is logged during LoadAsync
    // itself, before any frame is stepped.
    LogCapture log;
    auto miss = Resources::LoadAsync<TextAsset>("Missing");
    auto rejected = Resources::LoadAsync<TextAsset>("../Outside");
    EXPECT_TRUE(log.Has(LogType::Error, Detail::RejectedResourcePathMessage("../Outside")));
    FrameLoop::Step(kFrame);
    EXPECT_TRUE(miss->isDone());
    EXPECT_TRUE(rejected->isDone());
    EXPECT_FALSE(miss->asset());
    EXPECT_FALSE(rejected->asset());
    // The one error belongs to the rejected path; a well-formed path with no file behind it
    // completes without an error line.
    EXPECT_EQ(log.Entries(LogType::Error).size(), 1u);
}

TEST(ResourceRequest, WhenDoneCallsAtOnceOnceDoneAndOnCompletionBefore) {
    ResourcesWorld resources;
    Resources::InstallFrameHook();
    resources.Write("Note.txt", "hello");
    auto request = Resources::LoadAsync<TextAsset>("Note");
    int calls = 0;
    request->WhenDone([&](AsyncOperation&) { ++calls; });
    EXPECT_EQ(calls, 0);
    FrameLoop::Step(kFrame);
    EXPECT_EQ(calls, 1);
    // On a finished request the handler runs inside WhenDone, so the count goes from 1 to 11 with
    // no further step. A repeat call of the first handler would have made it 12.
    request->WhenDone([&](AsyncOperation&) { calls += 10; });
    EXPECT_EQ(calls, 11);
}

TEST(ResourceRequest, AHandlerThatThrowsIsLoggedAndTheLoadStillCompletes) {
    ResourcesWorld resources;
    Resources::InstallFrameHook();
    resources.Write("Note.txt", "hello");
    auto request = Resources::LoadAsync<TextAsset>("Note");
    // The exception is thrown while the frame is being stepped. It must not escape from Step, and
    // the request must still end up done.
    request->completed().Subscribe([](AsyncOperation&) { throw std::runtime_error("handler failed"); });
    LogCapture log;
    FrameLoop::Step(kFrame);
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(log.HasContaining(LogType::Exception, "handler failed"));
}
