// The A/B-test service: fetches the manifest once per start within a time limit and fills every test-data object
// in place, then answers GetTestData with those live objects.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "core/tasks/Task.h"
#include "framework/initialization/IInitializableService.h"
#include "telemetry/abtest/AbTestServiceData.h"
#include "telemetry/abtest/AbTestServiceStatus.h"
#include "telemetry/abtest/IAbTestService.h"
#include "telemetry/abtest/IAbTestServiceSettings.h"
#include "telemetry/abtest/api/IApiClient.h"
#include "telemetry/abtest/manifest/AbTestManifestModel.h"

namespace Modules::AbTest {

// Main thread only: every await of the start resumes on the main-thread context.
class AbTestService : public General::Abstraction::IAbTestService,
                      public General::InitializationQueue::IInitializableService,
                      public std::enable_shared_from_this<AbTestService> {
public:
    static constexpr const char* ServiceDataKey = "ab_service_data_storage";
    static constexpr const char* TestUrlKey = "test_url_toggle_state";

    // Raised on the main thread after every start attempt, successful or not.
    static Core::Event<> OnAbTestServiceInitialized;

    // Obsolete: consider using ServiceContainer binding. A fallback service of its own, made on first access and
    // never started in the game; only the stored state (the test-URL switch, the service data) is shared.
    static std::shared_ptr<AbTestService> Instance();
    static void ResetForTests();  // forgets Instance and the event's subscribers

    AbTestServiceStatus Status() const { return status; }

    bool IsReady() const override { return status == AbTestServiceStatus::Ready; }
    General::Abstraction::TestsDataMapPtr TestsData() const override { return testsData; }
    void SetTestsData(General::Abstraction::TestsDataMapPtr value) override { testsData = std::move(value); }
    bool ShouldUseTestUrl() const override;
    void SetShouldUseTestUrl(bool value) override;
    std::shared_ptr<::AbTest::IAbTestManifestModel> RemoteManifestModel() const override { return remoteManifestModel; }
    std::string GetDefaultGroupName() const override;
    std::optional<std::string> CurrentGroupName() const override;
    Core::Object GetTestData(const Core::Type* dataType) override;
    using General::Abstraction::IAbTestService::GetTestData;
    std::shared_ptr<General::Abstraction::IAbTestServiceData> LoadServiceData() override;
    void SetManifest(std::shared_ptr<::AbTest::IAbTestManifestModel> model, std::string groupName,
                     ::AbTest::Json groupData, std::optional<std::string> eTag) override;
    void ResetAbTestData() override;

    // The queue's start: Failed without IAbTestServiceSettings in the hub, else the completion callback once the
    // attempt is over, whatever its outcome.
    void InitializeService(std::shared_ptr<General::Ioc::IServiceContainer> container,
                           CompleteCallback onCompleteCallback, ErrorCallback onErrorCallback) override;
    // Starts InitializeAsync; when it ends in any way, back on the calling thread's context: a fault goes to the
    // engine log, then callback (when given), then OnAbTestServiceInitialized.
    void Initialize(std::shared_ptr<General::Abstraction::IAbTestServiceSettings> settings,
                    std::function<void()> callback);
    // InvalidOperationException "Service is already running or starting." unless the status is None. A request
    // that fails is logged and leaves every record at its defaults; the service becomes Ready either way.
    Core::Task<void> InitializeAsync(std::shared_ptr<General::Abstraction::IAbTestServiceSettings> settings);

    // Appends the default JSON form of the objects, merged in order into one object (arrays as unions), to the
    // file at path.
    static void DumpTestsData(const std::string& path, const std::vector<Core::Object>& data);

private:
    void SaveServiceData(const std::shared_ptr<AbTestServiceData>& data) const;

    AbTestServiceStatus status = AbTestServiceStatus::None;
    General::Abstraction::TestsDataMapPtr testsData = std::make_shared<General::Abstraction::TestsDataMap>();
    std::shared_ptr<::AbTest::IApiClient> apiClient;
    std::shared_ptr<::AbTest::AbTestManifestModel> remoteManifestModel;
    CompleteCallback onCompleteCallback;
};

BREWDOCK_CLASS(AbTestService, "Modules.AbTest", "AbTestService") {
    type.Implements<General::Abstraction::IAbTestService>().Constructor<>();
}

}  // namespace Modules::AbTest
