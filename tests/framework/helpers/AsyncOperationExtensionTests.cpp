// The shared routine runner: wrappers step once per frame on SharedBehaviour and call back when their work ends.
#include <gtest/gtest.h>

#include <memory>

#include "core/errors/Exception.h"
#include "engine/loop/FrameLoop.h"
#include "engine/resources/TextAsset.h"
#include "framework/helpers/AsyncOperationExtension.h"
#include "framework/helpers/SharedBehaviour.h"
#include "tests/framework/helpers/FrameworkTestWorld.h"

using Engine::Routine;
using Modules::General::AsyncOperationExtension;
using Modules::General::SharedBehaviour;

namespace {

// Three long waits; counts its advances.
Routine SlowSteps(int& advances) {
    // A full run gives 4: one advance at the start and one for each of the three resumptions. The
    // 100-second waits cannot elapse within the few 0.02-second frames the tests step.
    ++advances;
    co_yield Engine::WaitForSeconds(100.0f);
    ++advances;
    co_yield Engine::WaitForSeconds(100.0f);
    ++advances;
    co_yield Engine::WaitForSeconds(100.0f);
    ++advances;
}

}  // namespace

TEST(AsyncOperationExtension, ARoutineIsAdvancedOncePerFrameWhateverItWaitsForThenCallsBack) {
    FrameworkTests::FrameworkTestWorld world;
    // The routine keeps a reference to this counter, so the counter has to live as long as the
    // routine may still be advanced.
    int advances = 0;
    int finished = 0;
    auto handle = AsyncOperationExtension::StartRoutine(SlowSteps(advances), [&] { ++finished; });
    ASSERT_TRUE(handle);
    EXPECT_EQ(advances, 1);  // the first step runs at once
    Engine::FrameLoop::Step(0.02f);
    Engine::FrameLoop::Step(0.02f);
    // Two frames give two more advances although the requested waits have hardly begun, so the
    // runner ignores what is yielded.
    EXPECT_EQ(advances, 3);
    EXPECT_EQ(finished, 0);
    Engine::FrameLoop::Step(0.02f);
    // The third frame runs the routine to its end, and the callback comes in that same frame.
    EXPECT_EQ(advances, 4);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(handle.IsRunning());

    auto host = SharedBehaviour::InstanceIfExist();
    ASSERT_TRUE(host);
    // Starting the routine was enough to create the host object, placed under a common parent.
    EXPECT_EQ(host->transform()->parent()->gameObject()->name(), "AutoSingletons");
}

TEST(AsyncOperationExtension, StoppingARoutineEndsItWithoutTheCallback) {
    FrameworkTests::FrameworkTestWorld world;
    int advances = 0;
    int finished = 0;
    auto handle = AsyncOperationExtension::StartRoutine(SlowSteps(advances), [&] { ++finished; });
    ASSERT_EQ(AsyncOperationExtension::AllRoutines().size(), 1u);
    AsyncOperationExtension::StopRoutine(handle);
    EXPECT_TRUE(AsyncOperationExtension::AllRoutines().empty());
    for (int frame = 0; frame < 5; ++frame) Engine::FrameLoop::Step(0.02f);
    // The first step had already run inside StartRoutine; stopping prevents the later ones and the
    // callback.
    EXPECT_EQ(advances, 1);
    EXPECT_EQ(finished, 0);
    AsyncOperationExtension::StopRoutine(handle);  // no longer listed: nothing happens
    // An empty handle is accepted too and does nothing.
    AsyncOperationExtension::StopRoutine({});
}

TEST(AsyncOperationExtension, AResourceLoadCallsBackInTheFrameAfterItCompletes) {
    FrameworkTests::FrameworkTestWorld world;
    // Loads complete through this frame hook, so it must be in place before the frames are
    // stepped.
    Engine::Resources::InstallFrameHook();
    world.WriteResource("Recipes/Latte.txt", "milk");
    auto request = Engine::Resources::LoadAsync<Engine::TextAsset>("Recipes/Latte");
    int finished = 0;
    AsyncOperationExtension::StartRoutine(request, [&] { ++finished; });
    EXPECT_EQ(finished, 0);
    Engine::FrameLoop::Step(0.02f);  // the load completes at this frame's end
    EXPECT_EQ(finished, 0);
    // The runner looked at the request before the end of the last frame, so it first sees the
    // completed load now.
    Engine::FrameLoop::Step(0.02f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(request->assetAs<Engine::TextAsset>()->text(), "milk");
}

TEST(AsyncOperationExtension, AWebRequestCallsBackOnceItIsDone) {
    FrameworkTests::FrameworkTestWorld world;
    world.WriteResource("menu.txt", "espresso");
    auto request = Engine::WebRequest::Get("file://" + (world.root / "menu.txt").string());
    // The request is already sent when it is handed over; StartRoutine is used here just to learn
    // of its end.
    request->SendWebRequest();
    int finished = 0;
    AsyncOperationExtension::StartRoutine(request, [&] { ++finished; });
    // Waiting here makes the result independent of how long the read takes, but the callback still
    // needs a frame.
    request->Wait();
    Engine::FrameLoop::Step(0.02f);
    EXPECT_EQ(finished, 1);
    // A further frame shows that the callback is not repeated.
    Engine::FrameLoop::Step(0.02f);
    EXPECT_EQ(finished, 1);
}

TEST(AsyncOperationExtension, WithoutAHostNothingStarts) {
    FrameworkTests::FrameworkTestWorld world;
    // The host is created and then destroyed. StartRoutine does not make another, so it returns an
    // empty handle and even the immediate first step is left out.
    Engine::Object::DestroyImmediate(SharedBehaviour::Instance()->gameObject());
    int advances = 0;
    int finished = 0;
    auto handle = AsyncOperationExtension::StartRoutine(SlowSteps(advances), [&] { ++finished; });
    EXPECT_FALSE(handle);
    Engine::FrameLoop::Step(0.02f);
    EXPECT_EQ(advances, 0);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(AsyncOperationExtension::AllRoutines().empty());
}

TEST(AsyncOperationExtension, AMissingOperationOrRequestIsAnArgumentError) {
    FrameworkTests::FrameworkTestWorld world;
    try {
        // The typed null pointer selects the overload, and the parameter name in the error shows
        // which one was reached.
        AsyncOperationExtension::StartRoutine(std::shared_ptr<Engine::AsyncOperation>());
        // FAIL returns from the test at once, so a missing exception here also skips the second
        // case.
        FAIL() << "no error";
    } catch (const Core::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "operation");
    }
    try {
        AsyncOperationExtension::StartRoutine(std::shared_ptr<Engine::WebRequest>());
        FAIL() << "no error";
    } catch (const Core::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "request");
    }
}
