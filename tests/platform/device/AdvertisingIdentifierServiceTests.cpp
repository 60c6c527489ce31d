// The advertising id: cached, asked again on reset, taken from the engine's request where supported (handed to
// the main thread) and otherwise from the store target's own source.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/xubridge/UtilitiesJava.h"
#include "engine/device/AdvertisingIdentifier.h"
#include "engine/loop/EngineHooks.h"
#include "framework/ioc/Services.h"
#include "platform/device/AdvertisingIdentifierService.h"
#include "platform/device/IHuaweiServices.h"
#include "tests/platform/device/DeviceFixture.h"

using Android::XUBridge::UtilitiesJava;
using Modules::General::AdvertisingIdentifierService;
using Modules::General::AndroidTarget;

namespace AdvertisingIdentifierServiceTests {

// Stands in for the Huawei services. The test sets `id` directly, and an empty optional plays the
// part of a null answer.
class HuaweiServices : public Modules::General::Abstraction::IHuaweiServices {
public:
    std::optional<std::string> GetAdvertisingIdentifier() override { return id; }
    std::optional<std::string> id;
};

BREWDOCK_CLASS(HuaweiServices, "AdvertisingIdentifierServiceTests", "HuaweiServices") {
    type.Implements<Modules::General::Abstraction::IHuaweiServices>();
}

}  // namespace AdvertisingIdentifierServiceTests

using AdvertisingIdentifierServiceTests::HuaweiServices;

namespace {

class AdvertisingIdentifierServiceTest : public DeviceFixture {
protected:
    // Each call makes a new service with nothing cached, so a test that wants to see the cache at
    // work must keep the returned object and ask it twice.
    std::shared_ptr<AdvertisingIdentifierService> Service(AndroidTarget target = AndroidTarget::GooglePlay) {
        return std::make_shared<AdvertisingIdentifierService>(target);
    }
    // Counts the calls the Java class has recorded for one method. This tells an id served from
    // the cache from one that was asked for again, which the value alone can't show when both are
    // equal.
    static size_t JavaCalls(const char* method) {
        return Android::JavaClassLoader::Lookup(UtilitiesJava::ClassName)->Calls(method).size();
    }
    // Returns only what the callback received before the request returned, and nothing when it was
    // not called. The callback refers to a local variable, so this helper suits only sources that
    // answer synchronously; tests with the engine's request supported collect the answer in a
    // `Received` instead.
    std::optional<std::string> Get(AdvertisingIdentifierService& service, bool reset = false) {
        std::optional<std::string> given;
        service.GetAdvertisingIdentifier([&](const std::string& id) { given = id; }, reset);
        return given;
    }
    static constexpr const char* GooglePlay = "UtilitiesGetGooglePlayAdvertisingId";
};

}  // namespace

TEST_F(AdvertisingIdentifierServiceTest, EachStoreTargetHasItsOwnSourceWhenTheEngineCannotAsk) {
    // Both store ids are set for every case, so a target that reads the wrong source gets a wrong
    // id and not just an empty one.
    UtilitiesJava::SetGooglePlayAdvertisingId("google-id");
    UtilitiesJava::SetAmazonAdvertisingId("amazon-id");
    const std::pair<AndroidTarget, const char*> cases[] = {
        {AndroidTarget::GooglePlay, "google-id"},
        {AndroidTarget::Amazon, "amazon-id"},
        {AndroidTarget::Huawei, "00000000-0000-0000-0000-000000000000"},  // no Huawei services registered
        {AndroidTarget::Samsung, "00000000-0000-0000-0000-000000000000"},
        {AndroidTarget::None, "00000000-0000-0000-0000-000000000000"},
    };
    for (const auto& [target, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(target));
        auto service = Service(target);
        // The callback must have run before Get returns, and the same value must then be readable
        // from the service. For Huawei, Samsung and None that value is the all-zero id and not an
        // empty string.
        EXPECT_EQ(Get(*service), expected) << "answered synchronously";
        EXPECT_EQ(service->advertisingIdentifier(), expected);
    }
}

TEST_F(AdvertisingIdentifierServiceTest, HuaweiServicesAnswerWhenRegisteredAndTheirNullGivesTheDefault) {
    auto huawei = std::make_shared<HuaweiServices>();
    huawei->id = "huawei-id";
    // The service is registered as this very instance, so the change to `huawei->id` further down
    // is what the next request sees.
    Modules::General::Services::CreateServiceSingleton<Modules::General::Abstraction::IHuaweiServices, HuaweiServices>(
        huawei);
    EXPECT_EQ(Get(*Service(AndroidTarget::Huawei)), "huawei-id");
    huawei->id.reset();
    // A second service is made here because the first one would still hold "huawei-id" in its
    // cache.
    EXPECT_EQ(Get(*Service(AndroidTarget::Huawei)), "00000000-0000-0000-0000-000000000000");
}

TEST_F(AdvertisingIdentifierServiceTest, ACachedIdIsGivenWithoutAskingAndAResetAsksAgain) {
    auto service = Service();
    UtilitiesJava::SetGooglePlayAdvertisingId("first");
    EXPECT_EQ(Get(*service), "first");
    // The source now holds another id, so getting "first" again shows that the cache answered, and
    // "second" after the reset shows that Java was asked.
    UtilitiesJava::SetGooglePlayAdvertisingId("second");
    EXPECT_EQ(Get(*service), "first");
    service->GetAdvertisingIdentifier(nullptr, false);
    EXPECT_EQ(JavaCalls(GooglePlay), 1u) << "a cached id with no callback does nothing";
    EXPECT_EQ(Get(*service, true), "second");
    EXPECT_EQ(JavaCalls(GooglePlay), 2u);
}

TEST_F(AdvertisingIdentifierServiceTest, AnEmptyIdIsCachedAsItIsSoTheNextRequestAsksAgain) {
    auto service = Service();
    UtilitiesJava::SetGooglePlayAdvertisingId(std::nullopt);
    // The Java side's null reaches the callback as an empty string, not as a missing call. An
    // empty cached id counts as no id, so the request after it goes to Java again, which makes two
    // calls in all.
    EXPECT_EQ(Get(*service), "");
    UtilitiesJava::SetGooglePlayAdvertisingId("later");
    EXPECT_EQ(Get(*service), "later");
    EXPECT_EQ(JavaCalls(GooglePlay), 2u);
}

TEST_F(AdvertisingIdentifierServiceTest, AJavaErrorReachesTheCaller) {
    UtilitiesJava::SetAdvertisingIdFailure("java.io.IOException");
    auto service = Service();
    // With nothing cached, even a request without a callback asks Java, so the exception leaves
    // the call itself. The cached id stays empty, and a later request would ask again.
    EXPECT_THROW(service->GetAdvertisingIdentifier(nullptr, false), Android::JavaException);
    EXPECT_EQ(service->advertisingIdentifier(), "");
}

TEST_F(AdvertisingIdentifierServiceTest, TheEnginesAnswerFromAnyThreadArrivesOnTheMainThreadAtTheNextTick) {
    // Support is switched on before the request is made, because this decides between the engine's
    // request and the store target's source.
    Engine::AdvertisingIdentifier::SetSupported(true);
    auto service = Service();
    Received<std::string> given;
    service->GetAdvertisingIdentifier([&](const std::string& id) { given.Add(id); }, false);
    ASSERT_EQ(Engine::AdvertisingIdentifier::PendingCount(), 1u);
    EXPECT_EQ(JavaCalls(GooglePlay), 0u) << "the Java fallback is for platforms without the request";

    std::thread platform([] { Engine::AdvertisingIdentifier::AnswerPending("engine-id", true, ""); });
    // The join makes sure that the answer has already been given when the checks run. An empty
    // list then means that the answer is waiting for a tick, not that the thread was slow.
    platform.join();
    EXPECT_TRUE(given.Values().empty()) << "nothing happens before the scheduler ticks";
    EXPECT_EQ(service->advertisingIdentifier(), "");
    Frame();
    EXPECT_EQ(given.Values(), (std::vector<std::string>{"engine-id"}));
    // The recorded thread must be the one that runs the frames, although the answer came from
    // another.
    EXPECT_EQ(given.Threads(), (std::vector<std::thread::id>{std::this_thread::get_id()}));
    EXPECT_EQ(service->advertisingIdentifier(), "engine-id");
}

TEST_F(AdvertisingIdentifierServiceTest, TheAsyncRequestLooksAgainUntilTheAnswerCame) {
    Engine::AdvertisingIdentifier::SetSupported(true);
    auto service = Service();
    auto task = service->GetAdvertisingIdentifierAsync(250, false);
    // Settle runs ten frames of 50 ms, 500 ms in all and twice the 250 passed above, so a task
    // that took that number as its time limit would have ended by now.
    Settle();
    EXPECT_FALSE(task.IsCompleted()) << "no time limit";
    Engine::AdvertisingIdentifier::AnswerPending("late-id", false, "");
    ASSERT_TRUE(DriveUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), "late-id");

    // No second answer is given to the engine, so this task can only finish with the cached
    // "late-id".
    auto cached = service->GetAdvertisingIdentifierAsync(250, false);
    ASSERT_TRUE(DriveUntil([&] { return cached.IsCompleted(); }));
    EXPECT_EQ(cached.Result(), "late-id");
}

TEST_F(AdvertisingIdentifierServiceTest, StartUpStartsARequestAndCompletesAtOnce) {
    auto service = Service();
    int completions = 0, errors = 0;
    service->InitializeService(
        nullptr, [&] { ++completions; }, [&](auto*, auto) { ++errors; });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(errors, 0);
    // Without the engine's request the Java source answers during start-up, so the id is already
    // cached when InitializeService returns.
    EXPECT_EQ(service->advertisingIdentifier(), UtilitiesJava::DefaultGooglePlayAdvertisingId);

    Engine::AdvertisingIdentifier::SetSupported(true);
    auto waiting = Service();
    waiting->InitializeService(
        nullptr, [&] { ++completions; }, nullptr);
    // The counter is shared with the first service, so the second start-up raises it from 1 to 2
    // while its request is still pending.
    EXPECT_EQ(completions, 2) << "it does not wait for the answer";
    EXPECT_EQ(Engine::AdvertisingIdentifier::PendingCount(), 1u);
}

TEST_F(AdvertisingIdentifierServiceTest, ItsEngineStartMethodIsAStartHookByName) {
    AdvertisingIdentifierService::RegisterEngineStartHooks();
    const auto names = Engine::EngineHooks::StartHookNames();
    // The count must be exactly 1: 0 would mean that the hook is missing, 2 that it was registered
    // twice under the same name.
    EXPECT_EQ(std::count(names.begin(), names.end(), "AdvertisingIdentifierService.Initialize"), 1);
}
