// The server's answer is outside input: only an exact time stamp moves the offset; anything else is logged and
// leaves the offset and the stored time as they were.
#include "platform/device/CheckServerTimeService.h"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/scheduling/XUApplicationStateRegister.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "platform/bridge/XUMainThreadDelivery.h"
#include "platform/device/DeviceServicesSettings.h"
#include "platform/device/PolledWebRequest.h"
#include "platform/device/ReachabilityHandler.h"
#include "platform/device/StoredDateTime.h"

namespace Modules::General {

namespace {

// Measures how far the device clock is from a server's and corrects times by that offset.
// Initialisation, a return to the foreground and a reachable network each start CheckServerTime,
// which polls one request and hands a 200 answer to ReadServerTime. That sets the offset and
// stores the corrected time, which CheckedDate later uses as a lower bound. The service must be
// owned by a shared_ptr before a check starts, because the checks and handlers take shared or weak
// pointers to it.
constexpr const char* kOwner = "CheckServerTimeService";

// Everything after the first two dot-separated parts of the package name; "" when it has fewer than three.
std::string ApplicationIdTail(const std::string& identifier) {
    // The first two parts match as little as possible, so "com.example.game" gives "game" and
    // "com.example.game.lite" gives "game.lite", while "com.example" does not match. Static, so
    // the pattern is compiled once.
    static const std::regex tail("^.+?\\..+?\\.(.*)$");
    std::smatch match;
    return std::regex_match(identifier, match, tail) ? match[1].str() : std::string();
}

// Enough of an answer to recognise it in the log, never the whole page a wrong host might send.
std::string Excerpt(const std::string& body) {
    constexpr std::size_t limit = 64;
    // A body of 64 bytes is logged whole; one of 65 is cut to its first 64 bytes and "...".
    return body.size() <= limit ? body : body.substr(0, limit) + "...";
}

}  // namespace

CheckServerTimeService::~CheckServerTimeService() {
    XUApplicationStateRegister::OnApplicationEnteredBackground().Unsubscribe(backgroundToken);
    // The handler is held weakly and may be destroyed before this service; then there is nothing
    // left to unsubscribe from.
    if (auto handler = reachability.lock()) handler->NetworkReachabilityStatusChanged.Unsubscribe(reachabilityToken);
}

Core::DateTime CheckServerTimeService::RealUtcTime() const {
    // The offset is a difference of two DateTimes, so this never overflows; a server stamp near the end of the
    // range would still carry the result past it as the device clock moves on.
    const int64_t ticks = Core::DateTime::UtcNow().Ticks() - cheated.Ticks();
    return Core::DateTime(std::clamp(ticks, Core::DateTime::MinTicks, Core::DateTime::MaxTicks),
                          Core::DateTimeKind::Utc);
}

Core::DateTime CheckServerTimeService::CheckedDate() const {
    const Core::DateTime real = RealUtcTime();
    const Core::DateTime stored = LastRealUtcTime();
    // Keeps the result from falling behind the stored time: with 10:00 stored, a real time of
    // 09:30 gives 10:00 and one of 10:20 gives 10:20. The minimum value means nothing is stored,
    // so the real time is used.
    return stored != Core::DateTime::MinValue() && real < stored ? stored : real;
}

Core::DateTime CheckServerTimeService::LastRealUtcTime() const {
    return DeviceServices::ReadStoredDateTime(LastRealUtcTimeKey, kOwner).value_or(Core::DateTime::MinValue());
}

void CheckServerTimeService::SetLastRealUtcTime(Core::DateTime value) {
    CustomPlayerPrefs::SetDateTime(LastRealUtcTimeKey, value);
}

std::string CheckServerTimeService::ServerUrl() {
    const std::string& host = DeviceServicesSettings::Instance()->TimeHost;
    return host.empty() ? std::string() : host + ServerPath;
}

const std::string& CheckServerTimeService::WebRequestUrl() {
    if (webRequestUrl.empty()) {
        // The tail and the version are joined without a separator: "com.example.game" at version
        // 1.2 ends the address in "build=game1.2". Once built, the address no longer follows a
        // change of TimeHost.
        const std::string server = ServerUrl();
        if (!server.empty())
            webRequestUrl =
                server + ApplicationIdTail(Engine::Application::identifier()) + Engine::Application::version();
    }
    return webRequestUrl;
}

void CheckServerTimeService::InitializeService(std::shared_ptr<Ioc::IServiceContainer>,
                                               CompleteCallback onCompleteCallback, ErrorCallback) {
    TryCheckServerTime();
    std::weak_ptr<CheckServerTimeService> weak = weak_from_this();
    // A failed subscription costs only this trigger: it is logged, and the reachability
    // subscription and the completion callback still follow.
    try {
        backgroundToken =
            XUApplicationStateRegister::OnApplicationEnteredBackground().Subscribe([weak](bool enteredBackground) {
                auto self = weak.lock();
                // The event reports both directions; false is the return to the foreground.
                if (self && !enteredBackground) self->TryCheckServerTime();
            });
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("[CheckServerTimeService] No check on returning to the foreground: ") +
                                error.what());
    }
    SubscribeToReachability();
    if (onCompleteCallback) onCompleteCallback();
}

void CheckServerTimeService::SubscribeToReachability() {
    std::shared_ptr<ReachabilityHandler> handler;
    try {
        handler = ReachabilityHandler::Instance();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("[CheckServerTimeService] No check on reachability changes: ") +
                                error.what());
        // Leaves reachability empty, so the destructor skips its unsubscribe.
        return;
    }
    std::weak_ptr<CheckServerTimeService> weak = weak_from_this();
    // Raised on the Java library's thread; the check itself belongs to the main thread.
    reachabilityToken = handler->NetworkReachabilityStatusChanged.Subscribe([this, weak](NetworkStatus status) {
        // A lost network is ignored, since a request sent then could not reach the server.
        if (status == NetworkStatus::NotReachable) return;
        XUMainThreadDelivery::CallWithDelay(
            this,
            [weak] {
                if (auto self = weak.lock()) self->TryCheckServerTime();
            },
            0.0f, false);
    });
    reachability = handler;
}

void CheckServerTimeService::TryCheckServerTime() { CheckServerTime(CheckDelayMilliseconds); }

Core::Task<void> CheckServerTimeService::CheckServerTime(int delay) {
    // Holds the service until the check ends, because the code after the wait still uses its
    // members.
    auto keepAlive = shared_from_this();
    const std::string url = WebRequestUrl();
    if (url.empty()) {
        Engine::Debug::LogWarning("[CheckServerTimeService] DeviceServicesSettings.TimeHost is empty; no server time");
        co_return;
    }
    std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(url);
    co_await DeviceServices::SendAndPoll(request, delay);
    // Any other status, such as 404, changes nothing and is not logged here; only a connection
    // error is reported.
    if (request->responseCode() == 200) {
        // A request without a download handler counts as an empty body, which ReadServerTime logs
        // and ignores.
        ReadServerTime(request->downloadHandler() ? request->downloadHandler()->text() : std::string());
    } else if (request->result() == Engine::WebRequest::Result::ConnectionError) {
        CustomDebug::LogError("Check time: network problem!");
    }
    request->Dispose();
}

void CheckServerTimeService::ReadServerTime(const std::string& body) {
    if (body.empty()) {
        CustomDebug::LogError("Check time: Data cannot be handled");
        return;
    }
    // With exceptions off, malformed text gives a discarded value, which is neither null nor a
    // string and so ends in the error below. A valid JSON null returns without a log line.
    const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
    if (answer.is_null()) return;
    Core::DateTime serverTime;
    // The type is tested first because get_ref throws when the value is not a string.
    if (!answer.is_string() ||
        !Core::DateTime::TryParseExact(answer.get_ref<const std::string&>(), TimeFormat, serverTime)) {
        Engine::Debug::LogError("[CheckServerTimeService] The server time is not a JSON string in " +
                                std::string(TimeFormat) + ": " + Excerpt(body));
        return;
    }
    serverTime = Core::DateTime::SpecifyKind(serverTime, Core::DateTimeKind::Utc);
    // Positive when the device runs ahead: device 12:05 and server 12:00 give five minutes, so at
    // device time 12:20 RealUtcTime returns 12:15.
    cheated = Core::DateTime::UtcNow() - serverTime;
    // Must follow the new offset, which RealUtcTime reads. The stored time is overwritten even
    // when the new one is earlier, so a fresh answer can also lower the bound in CheckedDate.
    SetLastRealUtcTime(RealUtcTime());
}

}  // namespace Modules::General
