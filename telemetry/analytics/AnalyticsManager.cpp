// Caching until the processor exists, then flushing each kind's cache at that kind's next send.
#include "telemetry/analytics/AnalyticsManager.h"

#include <algorithm>
#include <utility>

#include "core/errors/Exception.h"
#include "framework/ioc/Services.h"
#include "telemetry/analytics/AnalyticsCacheStorage.h"
#include "telemetry/analytics/AnalyticsServiceType.h"

namespace Modules::Analytics {

using General::Abstraction::IAnalyticsProcessor;
using Guard = std::lock_guard<std::recursive_mutex>;

namespace {

// A typed call without a type is the caller's mistake; stored, it would pass for an item meant for every back end.
void RequireType(const Core::Type* type) {
    if (!type) throw Core::ArgumentNullException("type");
}

// Asked on every call, so the first call after the processor's registration forwards.
std::shared_ptr<IAnalyticsProcessor> CurrentProcessor() { return General::Services::AnalyticsProcessor(); }

// The caller must hold the manager's lock and pass the key that belongs to this list. An untyped
// record reaches Remember with a null type.
template <class Record>
void Append(std::vector<Record>& list, const char* key, Record record) {
    AnalyticsServiceType::Remember(record.type);
    list.push_back(std::move(record));
    // The whole list is written on each append, not just the new record: three items cached in a
    // row write lists of one, two and three records. The final true asks for the flush to disk
    // that lets the item survive a kill.
    AnalyticsCacheStorage::Write(key, list, true);
}

// Delivers in caching order. A typed item whose back end is not running is still handed to the processor (which
// reports and drops it) but stays in the list. The length is read again before each item, as a back end may send
// while it is being fed.
template <class Record, class Typed, class Untyped>
void Process(std::vector<Record>& list, const char* key, IAnalyticsProcessor& processor, Typed typed, Untyped untyped) {
    // The caller must hold the manager's lock, as the list is read and marked here without taking
    // it.
    for (std::size_t index = 0; index < list.size(); ++index) {
        // A copy and not a reference: a back end that sends during the call below can make this
        // list grow, which may move its elements in memory.
        Record record = list[index];
        if (record.type) {
            // Asked before the item is handed over. If it were asked afterwards, a back end that
            // started in between would get its item marked as done although the processor had just
            // dropped it.
            const bool running = processor.HasService(record.type);
            typed(record);
            if (!running) continue;
        } else {
            untyped(record);
        }
        // Done means handed over, not received. An item whose name sampling blocks for a running
        // back end is marked too, and an untyped item gets one fan-out, so a back end that starts
        // later does not see it.
        if (index < list.size()) list[index].Complete = true;
    }
    // With an untyped item, one for a stopped back end and one for a running back end, the first
    // and third are erased and the second stays, keeping its place among what is left. If nothing
    // was erased the stored list is still right and no write is made.
    const std::size_t removed = std::erase_if(list, [](const Record& record) { return record.Complete; });
    if (removed > 0) AnalyticsCacheStorage::Sync(key, list);
}

// The caller must hold the manager's lock.
template <class Record>
void KeepOnly(std::vector<Record>& list, const char* key, const std::set<const Core::Type*>& types) {
    if (list.empty()) return;
    // With types holding only A, a list of an untyped item, one for A and one for B loses just the
    // last. An empty set removes every typed item.
    const std::size_t removed =
        std::erase_if(list, [&](const Record& record) { return record.type && !types.contains(record.type); });
    if (removed > 0) AnalyticsCacheStorage::Sync(key, list);
}

}  // namespace

// Each list is read from the key that Append and Sync write, so what an earlier run could not
// deliver stands ahead of anything cached in this one. Nothing is sent here; the first send of
// each kind does that.
AnalyticsManager::AnalyticsManager()
    : cachedEvents(AnalyticsCacheStorage::Read<CachedEvent>(AnalyticsEventCache)),
      cachedConversionEvents(AnalyticsCacheStorage::Read<CachedConversionEvent>(AnalyticsConversionEventCache)),
      cachedImpressionEvents(AnalyticsCacheStorage::Read<CachedImpressionEvent>(AnalyticsImpressionEventCache)),
      cachedUserProperties(AnalyticsCacheStorage::Read<CachedUserProperty>(AnalyticsPropertyCache)) {}

std::shared_ptr<General::Abstraction::IAnalyticsManager> AnalyticsManager::Instance() {
    return General::Services::AnalyticsManager();
}

void AnalyticsManager::SendEvent(const std::string& eventName, EventParametersPtr parameters) {
    // Held over the lookup, the caching and the flush together, so items from other threads cannot
    // slip between the older events and this one.
    Guard guard(lock);
    // The local shared pointer keeps the processor alive for the whole flush and send, whatever
    // happens to its registration meanwhile.
    Processor processor = CurrentProcessor();
    if (!processor) {
        Append(cachedEvents, AnalyticsEventCache, CachedEvent{false, nullptr, eventName, std::move(parameters)});
        return;
    }
    // Older events go out before the new one, so back ends see them in sending order. Only events
    // are flushed here; cached conversions, impressions and properties wait for a send of their
    // own kind. The empty check just saves a call, as flushing an empty list does nothing.
    if (!cachedEvents.empty()) ProcessEvents(*processor);
    processor->SendEvent(eventName, std::move(parameters));
}

void AnalyticsManager::SendEvent(const Core::Type* type, const std::string& eventName, EventParametersPtr parameters) {
    // Checked before the lock and the caches are touched, so a null type throws and leaves the
    // stored lists as they were.
    RequireType(type);
    Guard guard(lock);
    if (Processor processor = CurrentProcessor()) {
        ProcessEvents(*processor);
        // The processor would drop an event for a back end that is not running, so the question is
        // asked here and such an event falls through to the cache instead.
        if (processor->HasService(type)) {
            processor->SendEvent(type, eventName, std::move(parameters));
            return;
        }
    }
    // Reached without a processor and also with one whose back end is not running. In the second
    // case later event sends offer the item again, and it leaves the list at the first flush that
    // finds the back end running.
    Append(cachedEvents, AnalyticsEventCache, CachedEvent{false, type, eventName, std::move(parameters)});
}

// No list and an empty list both send nothing.
void AnalyticsManager::SendEvent(const TypeList& types, const std::string& eventName, EventParametersPtr parameters) {
    if (!types) return;
    // Keeps other threads' events out of the middle of the series. Each call below locks again,
    // which works only because the mutex is recursive.
    Guard guard(lock);
    // The parameters are passed on without a move, as each type needs them. A null entry throws
    // when it is reached, after the types before it were served.
    for (const Core::Type* type : *types) SendEvent(type, eventName, parameters);
}

void AnalyticsManager::SendConversionEvent(const std::string& eventName, ConversionParametersPtr parameters) {
    Guard guard(lock);
    Processor processor = CurrentProcessor();
    if (!processor) {
        Append(cachedConversionEvents, AnalyticsConversionEventCache,
               CachedConversionEvent{false, nullptr, eventName, std::move(parameters)});
        return;
    }
    // Same order as for events: the waiting conversions first, then the new one.
    if (!cachedConversionEvents.empty()) ProcessConversionEvents(*processor);
    processor->SendConversionEvent(eventName, std::move(parameters));
}

void AnalyticsManager::SendConversionEvent(const Core::Type* type, const std::string& eventName,
                                           ConversionParametersPtr parameters) {
    RequireType(type);
    Guard guard(lock);
    Processor processor = CurrentProcessor();
    if (!processor) {
        Append(cachedConversionEvents, AnalyticsConversionEventCache,
               CachedConversionEvent{false, type, eventName, std::move(parameters)});
        return;
    }
    // Unlike a typed event, the new conversion is not cached once a processor exists, even if its
    // back end is stopped. Typed conversions cached earlier do stay in the list until their back
    // end runs.
    ProcessConversionEvents(*processor);
    processor->SendConversionEvent(type, eventName, std::move(parameters));
}

void AnalyticsManager::SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                                           const std::string& adIdentifier, float revenue,
                                           const std::string& sessionId) {
    Guard guard(lock);
    Processor processor = CurrentProcessor();
    if (!processor) {
        Append(cachedImpressionEvents, AnalyticsImpressionEventCache,
               CachedImpressionEvent{false, nullptr, eventName, impressionJsonData, adIdentifier, revenue, sessionId});
        return;
    }
    // Flushes impressions only, ahead of the new one.
    if (!cachedImpressionEvents.empty()) ProcessImpressionEvents(*processor);
    processor->SendImpressionEvent(eventName, impressionJsonData, adIdentifier, revenue, sessionId);
}

void AnalyticsManager::SendImpressionEvent(const Core::Type* type, const std::string& eventName,
                                           const std::string& impressionJsonData, const std::string& adIdentifier,
                                           float revenue, const std::string& sessionId) {
    RequireType(type);
    Guard guard(lock);
    Processor processor = CurrentProcessor();
    if (!processor) {
        Append(cachedImpressionEvents, AnalyticsImpressionEventCache,
               CachedImpressionEvent{false, type, eventName, impressionJsonData, adIdentifier, revenue, sessionId});
        return;
    }
    // Works as the typed conversion does: older impressions first, then the new one goes to the
    // processor without asking whether its back end runs.
    ProcessImpressionEvents(*processor);
    processor->SendImpressionEvent(type, eventName, impressionJsonData, adIdentifier, revenue, sessionId);
}

void AnalyticsManager::SetUserProperty(const std::string& propertyName, const std::string& propertyValue) {
    Guard guard(lock);
    Processor processor = CurrentProcessor();
    if (!processor) {
        // Values of the same name are not merged. Setting a property to 1 and then to 2 caches two
        // records, and the flush sends both in that order, so the later value arrives last.
        Append(cachedUserProperties, AnalyticsPropertyCache,
               CachedUserProperty{false, nullptr, propertyName, propertyValue});
        return;
    }
    if (!cachedUserProperties.empty()) ProcessUserProperties(*processor);
    processor->SetUserProperty(propertyName, propertyValue);
}

void AnalyticsManager::SetUserProperty(const Core::Type* type, const std::string& propertyName,
                                       const std::string& propertyValue) {
    RequireType(type);
    Guard guard(lock);
    Processor processor = CurrentProcessor();
    if (!processor) {
        Append(cachedUserProperties, AnalyticsPropertyCache,
               CachedUserProperty{false, type, propertyName, propertyValue});
        return;
    }
    // The older values must go first, or a cached value would overwrite the one set now.
    ProcessUserProperties(*processor);
    processor->SetUserProperty(type, propertyName, propertyValue);
}

void AnalyticsManager::SetUserProperty(const TypeList& types, const std::string& propertyName,
                                       const std::string& propertyValue) {
    if (!types) return;
    // One lock for the whole series, taken again inside each call, as in the event overload for
    // several types.
    Guard guard(lock);
    for (const Core::Type* type : *types) SetUserProperty(type, propertyName, propertyValue);
}

// The four flush methods expect the lock to be held by the sender that calls them. Process picks
// the first lambda for a record with a type and the second for one without.
void AnalyticsManager::ProcessEvents(IAnalyticsProcessor& processor) {
    Process(
        cachedEvents, AnalyticsEventCache, processor,
        [&](const CachedEvent& item) { processor.SendEvent(item.type, item.eventName, item.parameters); },
        [&](const CachedEvent& item) { processor.SendEvent(item.eventName, item.parameters); });
}

void AnalyticsManager::ProcessConversionEvents(IAnalyticsProcessor& processor) {
    Process(
        cachedConversionEvents, AnalyticsConversionEventCache, processor,
        [&](const CachedConversionEvent& item) {
            processor.SendConversionEvent(item.type, item.eventName, item.parameters);
        },
        [&](const CachedConversionEvent& item) { processor.SendConversionEvent(item.eventName, item.parameters); });
}

void AnalyticsManager::ProcessImpressionEvents(IAnalyticsProcessor& processor) {
    Process(
        cachedImpressionEvents, AnalyticsImpressionEventCache, processor,
        [&](const CachedImpressionEvent& item) {
            processor.SendImpressionEvent(item.type, item.eventName, item.impressionJsonData, item.adIdentifier,
                                          item.revenue, item.sessionId);
        },
        [&](const CachedImpressionEvent& item) {
            processor.SendImpressionEvent(item.eventName, item.impressionJsonData, item.adIdentifier, item.revenue,
                                          item.sessionId);
        });
}

void AnalyticsManager::ProcessUserProperties(IAnalyticsProcessor& processor) {
    Process(
        cachedUserProperties, AnalyticsPropertyCache, processor,
        [&](const CachedUserProperty& item) { processor.SetUserProperty(item.type, item.name, item.value); },
        [&](const CachedUserProperty& item) { processor.SetUserProperty(item.name, item.value); });
}

void AnalyticsManager::ValidateCacheForTypes(const std::set<const Core::Type*>& types) {
    // One guard over all four lists, so no send runs while some are pruned and others are not.
    Guard guard(lock);
    KeepOnly(cachedEvents, AnalyticsEventCache, types);
    KeepOnly(cachedImpressionEvents, AnalyticsImpressionEventCache, types);
    KeepOnly(cachedConversionEvents, AnalyticsConversionEventCache, types);
    KeepOnly(cachedUserProperties, AnalyticsPropertyCache, types);
}

// The four getters return copies made while the lock is held, so a caller can walk the result
// while other threads send. The parameter maps inside the records are still shared.
std::vector<CachedEvent> AnalyticsManager::CachedEvents() const {
    Guard guard(lock);
    return cachedEvents;
}
std::vector<CachedConversionEvent> AnalyticsManager::CachedConversionEvents() const {
    Guard guard(lock);
    return cachedConversionEvents;
}
std::vector<CachedImpressionEvent> AnalyticsManager::CachedImpressionEvents() const {
    Guard guard(lock);
    return cachedImpressionEvents;
}
std::vector<CachedUserProperty> AnalyticsManager::CachedUserProperties() const {
    Guard guard(lock);
    return cachedUserProperties;
}

}  // namespace Modules::Analytics
