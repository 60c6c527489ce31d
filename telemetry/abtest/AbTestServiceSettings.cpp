// The settings' defaults and the choice of manifest client.
#include "telemetry/abtest/AbTestServiceSettings.h"

#include "engine/loop/Debug.h"
#include "framework/RequiredAbDataStorage.h"
#include "framework/ioc/Services.h"
#include "telemetry/abtest/AbTestServiceUtils.h"
#include "telemetry/abtest/api/TestApiClient.h"
#include "telemetry/abtest/api/WebApiClient.h"
#include "telemetry/analytics/IAnalyticsManager.h"

namespace Modules::AbTest {

// Builds the map of test-data records and chooses the client that fetches the manifest. The
// constructor fills the map with default instances, and SetTestData then replaces or adds entries
// in that same map, which TestsData shares with its callers. CreateApiClient reads the endpoint,
// project name and logger when called, so they must be set before it.
AbTestServiceSettings::AbTestServiceSettings() {
    for (const Core::Type* type : General::RequiredAbDataStorage::Instance()->GetAllTestDataTypes()) {
        if (!type || testsData->Find(type)) continue;
        // An instance that is not an IAbTestData is left out, so the map gets no null record from
        // here.
        if (auto record = type->CreateInstance().As<General::Abstraction::IAbTestData>()) testsData->Set(type, record);
    }
}

AbTestServiceSettings::AbTestServiceSettings(std::string testManifestAssetPath) : AbTestServiceSettings() {
    this->testManifestAssetPath = std::move(testManifestAssetPath);
}

void AbTestServiceSettings::SetTestData(const std::vector<std::shared_ptr<General::Abstraction::IAbTestData>>& data) {
    for (const auto& record : data) {
        if (!record) continue;
        // If data holds two records of one class, the later one wins.
        testsData->Set(Core::Object::From(record).GetType(), record);
    }
}

std::vector<std::shared_ptr<General::Abstraction::IAbTestData>> AbTestServiceSettings::TestData() const {
    std::vector<std::shared_ptr<General::Abstraction::IAbTestData>> records;
    for (const auto& entry : *testsData) records.push_back(entry.second);
    return records;
}

std::shared_ptr<::AbTest::IApiClient> AbTestServiceSettings::CreateApiClient() {
    // A logger found in the hub is kept for later calls; if none was found, the next call looks
    // again.
    if (!eventLogger) {
        eventLogger = General::Services::AnalyticsManager();
        if (!eventLogger)
            Engine::Debug::LogWarning(
                "A/B test service requires analytics service. Please set it up before build release.");
    }
    // The optional is tested, not its text, so even an empty path selects the test client,
    // whatever Endpoint holds.
    if (testManifestAssetPath)
        return std::make_shared<::AbTest::ApiClient::V2::TestApiClient>(eventLogger, testManifestAssetPath);
    const std::string projectName =
        ProjectName.empty() ? ProjectName : AbTestServiceUtils::FormatProjectName(ProjectName);
    return std::make_shared<::AbTest::ApiClient::V2::WebApiClient>(eventLogger, Endpoint, projectName);
}

}  // namespace Modules::AbTest
