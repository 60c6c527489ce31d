// The sample's start.
#include "telemetry/abtest/demo/DemoController.h"

#include <memory>

#include "engine/loop/Debug.h"
#include "telemetry/abtest/AbTestService.h"
#include "telemetry/abtest/AbTestServiceSettings.h"
#include "telemetry/abtest/demo/AnalyticsService.h"
#include "telemetry/abtest/demo/GameTestData.h"

namespace AbTest::Demo {

// Fills in the settings completely before handing them to the service, then reads the record only
// from the completion callback. The callback captures the service and not this component, so it
// does not depend on the component still existing.
void DemoController::Awake() {
    auto settings = std::make_shared<Modules::AbTest::AbTestServiceSettings>();
    settings->ProjectName = "test";
    settings->SetEventLogger(std::make_shared<AnalyticsService>());
    settings->SetTestData({std::make_shared<GameTestData>()});
    auto service = Modules::AbTest::AbTestService::Instance();
    service->Initialize(settings, [service] {
        // The callback may also run when the service is not ready; nothing is logged then.
        if (!service->IsReady()) return;
        Engine::Debug::Log(service->GetTestData<GameTestData>()->ToString());
    });
}

}  // namespace AbTest::Demo
