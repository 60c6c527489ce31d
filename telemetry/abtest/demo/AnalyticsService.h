// The sample's event logger: writes each event to the engine log instead of sending it.
#pragma once

#include <string>

#include "core/types/TypeOf.h"
#include "telemetry/analytics/IEventLogger.h"

namespace AbTest::Demo {

class AnalyticsService : public Modules::General::Abstraction::IEventLogger {
public:
    // "log event '<name>'", then with parameters "' (k = 'v', k2 = 'v2')".
    void SendEvent(const std::string& eventName, Modules::General::Abstraction::EventParametersPtr parameters) override;
    static std::string Describe(const std::string& eventName,
                                const Modules::General::Abstraction::EventParametersPtr& parameters);
};

BREWDOCK_CLASS(AnalyticsService, "AbTest.Demo", "AnalyticsService") {
    type.Implements<Modules::General::Abstraction::IEventLogger>().Constructor<>();
}

}  // namespace AbTest::Demo
