// The single front door of analytics: until the processor is registered everything sent waits in four stored
// caches; afterwards the first send of each kind delivers that kind's cache in order, then the new item.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/types/TypeOf.h"
#include "telemetry/analytics/CachedAnalyticsRecords.h"
#include "telemetry/analytics/IAnalyticsManager.h"
#include "telemetry/analytics/IAnalyticsProcessor.h"

namespace Modules::Analytics {

// Any thread: "session_finish" comes from the thread that reports the move to the background, so every
// operation (send, cache, flush) runs under one re-entrant lock and the caches are written to the engine's
// thread-safe store. Each cached item is flushed to disk at once, so it survives a kill; a flush that leaves
// items writes them without flushing. An exception from a back end during a flush reaches the sender; the items
// delivered before it stay stored and go out again at the next flush.
class AnalyticsManager final : public General::Abstraction::IAnalyticsManager {
public:
    static constexpr const char* AnalyticsEventCache = "analytics_event_cache";
    static constexpr const char* AnalyticsConversionEventCache = "analytics_conversion_event_cache";
    static constexpr const char* AnalyticsImpressionEventCache = "analytics_impression_event_cache";
    static constexpr const char* AnalyticsPropertyCache = "analytics_property_cache";

    // Reads the four caches (an unreadable one starts empty, with one engine warning).
    AnalyticsManager();

    // The registered manager; null before its start-up turn.
    static std::shared_ptr<General::Abstraction::IAnalyticsManager> Instance();

    using TypeList = std::optional<std::vector<const Core::Type*>>;
    using EventParametersPtr = General::Abstraction::EventParametersPtr;
    using ConversionParametersPtr = General::Abstraction::ConversionParametersPtr;

    void SendEvent(const std::string& eventName, EventParametersPtr parameters) override;
    // Kept, with its type, while that back end is not running, also after the processor registered.
    void SendEvent(const Core::Type* type, const std::string& eventName, EventParametersPtr parameters) override;
    void SendEvent(const TypeList& types, const std::string& eventName, EventParametersPtr parameters) override;
    void SendConversionEvent(const std::string& eventName, ConversionParametersPtr parameters) override;
    // The typed conversion, impression and property operations are dropped by the processor when that back end is
    // not running.
    void SendConversionEvent(const Core::Type* type, const std::string& eventName,
                             ConversionParametersPtr parameters) override;
    void SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                             const std::string& adIdentifier, float revenue, const std::string& sessionId) override;
    void SendImpressionEvent(const Core::Type* type, const std::string& eventName,
                             const std::string& impressionJsonData, const std::string& adIdentifier, float revenue,
                             const std::string& sessionId) override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;
    void SetUserProperty(const Core::Type* type, const std::string& propertyName,
                         const std::string& propertyValue) override;
    void SetUserProperty(const TypeList& types, const std::string& propertyName,
                         const std::string& propertyValue) override;

    // Drops every typed item whose back end is not in types (untyped items stay) and stores a list that changed.
    void ValidateCacheForTypes(const std::set<const Core::Type*>& types);

    // What waits, in sending order (tests and tools).
    std::vector<CachedEvent> CachedEvents() const;
    std::vector<CachedConversionEvent> CachedConversionEvents() const;
    std::vector<CachedImpressionEvent> CachedImpressionEvents() const;
    std::vector<CachedUserProperty> CachedUserProperties() const;

private:
    using Processor = std::shared_ptr<General::Abstraction::IAnalyticsProcessor>;

    void ProcessEvents(General::Abstraction::IAnalyticsProcessor& processor);
    void ProcessConversionEvents(General::Abstraction::IAnalyticsProcessor& processor);
    void ProcessImpressionEvents(General::Abstraction::IAnalyticsProcessor& processor);
    void ProcessUserProperties(General::Abstraction::IAnalyticsProcessor& processor);

    mutable std::recursive_mutex lock;
    std::vector<CachedEvent> cachedEvents;
    std::vector<CachedConversionEvent> cachedConversionEvents;
    std::vector<CachedImpressionEvent> cachedImpressionEvents;
    std::vector<CachedUserProperty> cachedUserProperties;
};

BREWDOCK_CLASS(AnalyticsManager, "Modules.Analytics", "AnalyticsManager") {
    type.Implements<General::Abstraction::IAnalyticsManager>().Constructor<>();
}

}  // namespace Modules::Analytics
