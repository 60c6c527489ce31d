// The server-time check: how far the device clock is from the server's, measured at start-up, on every return to
// the foreground and whenever the network becomes reachable.
#pragma once

#include <memory>
#include <string>

#include "core/events/Event.h"
#include "core/tasks/Task.h"
#include "core/time/DateTime.h"
#include "core/time/TimeSpan.h"
#include "framework/initialization/IInitializableService.h"
#include "platform/device/IServerTimeChecker.h"

namespace Modules::General {

class ReachabilityHandler;

// Made with std::make_shared; main thread only. Checks are not serialised: each runs to its end and the last to
// finish sets the offset.
class CheckServerTimeService final : public Abstraction::IServerTimeChecker,
                                     public InitializationQueue::IInitializableService,
                                     public std::enable_shared_from_this<CheckServerTimeService> {
public:
    static constexpr const char* ServerPath = "/v1/info/time?build=";
    static constexpr const char* TimeFormat = "yyyy-MM-ddTHH:mm:ss.fffZ";
    static constexpr const char* LastRealUtcTimeKey = "last_real_utc_time";
    static constexpr int CheckDelayMilliseconds = 250;

    ~CheckServerTimeService() override;

    Core::DateTime CheckedDate() const override;
    Core::DateTime RealUtcTime() const override;  // clamped to the DateTime range

    // The stored corrected time; the minimum date-time when none is stored or it does not read.
    Core::DateTime LastRealUtcTime() const;
    void SetLastRealUtcTime(Core::DateTime value);  // written without a flush
    Core::TimeSpan cheatedTime() const { return cheated; }

    // DeviceServicesSettings' TimeHost and ServerPath; "" while the host is empty.
    static std::string ServerUrl();
    // ServerUrl, the application id's tail (what follows its first two dot-separated parts) and the application
    // version, built on first use and then kept; "" (and not kept) while the host is empty.
    const std::string& WebRequestUrl();

    // Starts a check, subscribes to the return to the foreground and to reachability changes, and completes at
    // once. A reachability that cannot be made is logged and left out; the service never reports an error.
    void InitializeService(std::shared_ptr<Ioc::IServiceContainer> container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    // CheckServerTime(CheckDelayMilliseconds), with nobody waiting for it.
    void TryCheckServerTime();
    // One check, waiting delay milliseconds between looks at the request. Never fails: a missing host, a failed
    // request or an answer that does not read changes nothing.
    Core::Task<void> CheckServerTime(int delay);

private:
    void ReadServerTime(const std::string& body);
    void SubscribeToReachability();

    Core::TimeSpan cheated;
    std::string webRequestUrl;
    Core::SubscriptionToken backgroundToken;
    std::weak_ptr<ReachabilityHandler> reachability;
    Core::SubscriptionToken reachabilityToken;
};

BREWDOCK_CLASS(CheckServerTimeService, "Modules.General", "CheckServerTimeService") {
    type.Implements<Abstraction::IServerTimeChecker>().Constructor<>();
}

}  // namespace Modules::General
