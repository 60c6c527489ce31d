// The sample logger's line.
#include "telemetry/abtest/demo/AnalyticsService.h"

#include "engine/loop/Debug.h"

namespace AbTest::Demo {

// Formats an event as one line of text and writes it to the engine log; a parameter without a
// value shows as empty quotes.
std::string AnalyticsService::Describe(const std::string& eventName,
                                       const Modules::General::Abstraction::EventParametersPtr& parameters) {
    std::string line = "log event '" + eventName;
    if (!parameters || parameters->Empty()) return line + "'";
    line += "' (";
    std::string pairs;
    for (const auto& [key, value] : *parameters) pairs += key + " = '" + value.value_or("") + "', ";
    // Removes the last comma and space. At least one pair exists here, since an empty set has
    // already returned, so the size cannot underflow.
    pairs.resize(pairs.size() - 2);
    return line + pairs + ")";
}

void AnalyticsService::SendEvent(const std::string& eventName,
                                 Modules::General::Abstraction::EventParametersPtr parameters) {
    Engine::Debug::Log(Describe(eventName, parameters));
}

}  // namespace AbTest::Demo
