// The analytics settings the game registers before start-up: its back ends, in start order.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/types/TypeOf.h"
#include "telemetry/analytics/IAnalyticsManagerSettings.h"

namespace Modules::Analytics {

// Filled at start-up before the queue runs and read-only afterwards.
class AnalyticsManagerSettings final : public General::Abstraction::IAnalyticsManagerSettings {
public:
    using ServiceList = std::vector<std::shared_ptr<General::Abstraction::IAnalyticsService>>;

    AnalyticsManagerSettings() = default;
    explicit AnalyticsManagerSettings(ServiceList services) : services(std::move(services)) {}

    ServiceList Services() const override { return services; }
    void SetServices(ServiceList value) { services = std::move(value); }

private:
    ServiceList services;
};

BREWDOCK_CLASS(AnalyticsManagerSettings, "Modules.Analytics", "AnalyticsManagerSettings") {
    type.Implements<General::Abstraction::IAnalyticsManagerSettings>().Constructor<>();
}

}  // namespace Modules::Analytics
