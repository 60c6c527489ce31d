// The first start-up service: asks the store platform for its advertising identifier and caches it.
#pragma once

#include <memory>
#include <string>

#include "framework/PlatformInfo.h"
#include "framework/initialization/IInitializableService.h"
#include "platform/device/IAdvertisingIdentifier.h"

namespace Modules::General {

// Made with std::make_shared. Main thread, except that the engine's answer may arrive on any thread: it is
// moved to the main thread through the scheduler and handled at its next tick. The cache takes no lock.
class AdvertisingIdentifierService final : public Abstraction::IAdvertisingIdentifier,
                                           public InitializationQueue::IInitializableService,
                                           public std::enable_shared_from_this<AdvertisingIdentifierService> {
public:
    static constexpr const char* DefaultAdvertisingId = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* GetAmazonAdvertisingIdMethodName = "UtilitiesGetAmazonAdvertisingId";
    static constexpr const char* GetGooglePlayAdvertisingIdMethodName = "UtilitiesGetGooglePlayAdvertisingId";

    // The build's store target decides where the id comes from when the engine's request is unsupported.
    explicit AdvertisingIdentifierService(AndroidTarget storeTarget = PlatformInfo::AndroidTarget);

    // The engine's request when the platform supports it; otherwise, synchronously on the calling thread: the
    // Amazon or Google Play Java method, the Huawei services' id (DefaultAdvertisingId without them or their
    // id), or DefaultAdvertisingId on any other target. A Java error reaches the caller.
    void GetAdvertisingIdentifier(AdvertisingIdCallback callback, bool shouldResetCachedId) override;
    Core::Task<std::string> GetAdvertisingIdentifierAsync(int delay, bool shouldResetCachedId) override;

    // Starts a request without a callback and completes at once, never with an error.
    void InitializeService(std::shared_ptr<Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;

    const std::string& advertisingIdentifier() const { return cachedAdvertisingIdentifier; }

    // An engine start hook; nothing to do on this platform.
    static void Initialize() {}
    static void RegisterEngineStartHooks();

private:
    void OnAnswer(const std::string& advertisingId, const AdvertisingIdCallback& callback);
    std::string PlatformAdvertisingId() const;

    AndroidTarget storeTarget;
    std::string cachedAdvertisingIdentifier;
};

BREWDOCK_CLASS(AdvertisingIdentifierService, "Modules.General", "AdvertisingIdentifierService") {
    type.Implements<Abstraction::IAdvertisingIdentifier>().Constructor<>();
}

}  // namespace Modules::General
