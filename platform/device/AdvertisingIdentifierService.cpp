// The engine's request answers on the platform's thread, so its answer reaches the cache only through the
// scheduler; the Java and Huawei fallbacks answer at once on the caller's thread.
#include "platform/device/AdvertisingIdentifierService.h"

#include <atomic>
#include <utility>

#include "core/tasks/Delay.h"
#include "engine/device/AdvertisingIdentifier.h"
#include "engine/loop/EngineHooks.h"
#include "framework/ioc/Services.h"
#include "platform/bridge/XUAndroidJavaSingletone.h"
#include "platform/bridge/XUMainThreadDelivery.h"
#include "platform/device/IHuaweiServices.h"
#include "platform/device/Utilities.h"

namespace Modules::General {

using UtilitiesBridge = XUAndroidJavaSingletone<Utilities>;

// Serves the advertising id from a cache and fills that cache from the engine or, where the engine
// has no support, from the source that fits the store target. Both routes end in OnAnswer, which
// stores the id and then runs the callback. The engine's route comes back later through the
// scheduler, whereas the fallback finishes before GetAdvertisingIdentifier returns.
AdvertisingIdentifierService::AdvertisingIdentifierService(AndroidTarget storeTarget) : storeTarget(storeTarget) {}

void AdvertisingIdentifierService::GetAdvertisingIdentifier(AdvertisingIdCallback callback, bool shouldResetCachedId) {
    if (shouldResetCachedId) cachedAdvertisingIdentifier.clear();
    // An empty string marks "no id yet", so an empty answer is not remembered and the next call
    // asks again. Calls made before the first answer arrives each send their own request.
    if (!cachedAdvertisingIdentifier.empty()) {
        if (callback) callback(cachedAdvertisingIdentifier);
        return;
    }
    // The raw this below only names the scheduler's target; the service itself is reached through
    // weak. If it is gone when the answer comes, the answer is dropped and the callback does not
    // run.
    std::weak_ptr<AdvertisingIdentifierService> weak = weak_from_this();
    const bool supported = Engine::AdvertisingIdentifier::RequestAdvertisingIdentifierAsync(
        [this, weak, callback](std::string advertisingId, bool, std::string) {
            XUMainThreadDelivery::CallWithDelay(
                this,
                [weak, callback, advertisingId = std::move(advertisingId)] {
                    if (auto self = weak.lock()) self->OnAnswer(advertisingId, callback);
                },
                0.0f, false);
        });
    // The id is fetched before OnAnswer is entered, so an error thrown on the way leaves the cache
    // untouched.
    if (!supported) OnAnswer(PlatformAdvertisingId(), callback);
}

Core::Task<std::string> AdvertisingIdentifierService::GetAdvertisingIdentifierAsync(int delay,
                                                                                    bool shouldResetCachedId) {
    // Keeps the service alive while the coroutine is suspended. Without it the weak pointer in the
    // request could expire, the flag would not be set and the loop would not end.
    auto keepAlive = shared_from_this();
    // Shared with the callback. A cached or fallback answer sets it before the first look, so
    // there is no wait. Otherwise the answer is seen at the next look: with a delay of 100, one
    // that arrives after 250 is noticed at about 300.
    auto answered = std::make_shared<std::atomic<bool>>(false);
    GetAdvertisingIdentifier([answered](const std::string&) { answered->store(true); }, shouldResetCachedId);
    while (!answered->load()) co_await Core::Delay(delay);
    co_return cachedAdvertisingIdentifier;
}

void AdvertisingIdentifierService::InitializeService(std::shared_ptr<Ioc::IServiceContainer>,
                                                     CompleteCallback onCompleteCallback, ErrorCallback) {
    // Completion does not wait for the id, so code that runs after it may still find the cache
    // empty.
    GetAdvertisingIdentifier(nullptr, false);
    if (onCompleteCallback) onCompleteCallback();
}

void AdvertisingIdentifierService::RegisterEngineStartHooks() {
    Engine::EngineHooks::AddStartHook("AdvertisingIdentifierService.Initialize",
                                      &AdvertisingIdentifierService::Initialize);
}

void AdvertisingIdentifierService::OnAnswer(const std::string& advertisingId, const AdvertisingIdCallback& callback) {
    // Stored before the callback runs, so a callback that asks the service again is served from
    // the cache.
    cachedAdvertisingIdentifier = advertisingId;
    if (callback) callback(cachedAdvertisingIdentifier);
}

std::string AdvertisingIdentifierService::PlatformAdvertisingId() const {
    switch (storeTarget) {
        case AndroidTarget::Amazon:
            return UtilitiesBridge::CallStatic<std::string>(GetAmazonAdvertisingIdMethodName);
        case AndroidTarget::Huawei: {
            auto huawei = Services::GetService<Abstraction::IHuaweiServices>();
            std::optional<std::string> id = huawei ? huawei->GetAdvertisingIdentifier() : std::nullopt;
            return id.value_or(DefaultAdvertisingId);
        }
        case AndroidTarget::GooglePlay:
            return UtilitiesBridge::CallStatic<std::string>(GetGooglePlayAdvertisingIdMethodName);
        default:
            return DefaultAdvertisingId;
    }
}

}  // namespace Modules::General
