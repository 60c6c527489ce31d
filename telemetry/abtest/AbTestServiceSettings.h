// The A/B settings the game registers before the start-up queue runs: the server, the project, the time limit and
// the test-data objects.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "telemetry/abtest/IAbTestServiceSettings.h"
#include "telemetry/analytics/IEventLogger.h"

namespace Modules::AbTest {

class AbTestServiceSettings : public General::Abstraction::IAbTestServiceSettings {
public:
    // Holds one default instance of every class the required-test-data storage asset lists, in its order.
    AbTestServiceSettings();
    // The same, with the manifest read from this text resource instead of the server.
    explicit AbTestServiceSettings(std::string testManifestAssetPath);

    // The server with its base path ("<host>/v2"); empty by default, so no request leaves the process and the
    // stored or default manifest applies.
    std::string Endpoint;
    std::string ProjectName;
    int manifestRequestingTimeout = 3;  // seconds

    int ManifestRequestingTimeout() const override { return manifestRequestingTimeout; }
    General::Abstraction::TestsDataMapPtr TestsData() const override { return testsData; }
    // A test client with a test manifest path, else a web client on Endpoint with the formatted project name (an
    // empty name unchanged). Without a logger, takes the hub's analytics manager, or warns and sends nothing.
    std::shared_ptr<::AbTest::IApiClient> CreateApiClient() override;

    // Each object is stored itself under its runtime class: in place of that class's entry, or appended.
    void SetTestData(const std::vector<std::shared_ptr<General::Abstraction::IAbTestData>>& data);
    std::vector<std::shared_ptr<General::Abstraction::IAbTestData>> TestData() const;

    // The events' sender; found in the hub on first use when not given.
    void SetEventLogger(std::shared_ptr<General::Abstraction::IEventLogger> logger) { eventLogger = std::move(logger); }

private:
    General::Abstraction::TestsDataMapPtr testsData = std::make_shared<General::Abstraction::TestsDataMap>();
    std::optional<std::string> testManifestAssetPath;
    std::shared_ptr<General::Abstraction::IEventLogger> eventLogger;
};

BREWDOCK_CLASS(AbTestServiceSettings, "Modules.AbTest", "AbTestServiceSettings") {
    type.Implements<General::Abstraction::IAbTestServiceSettings>().Constructor<>();
}
}  // namespace Modules::AbTest
