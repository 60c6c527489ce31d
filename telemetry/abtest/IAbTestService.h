// The A/B-test service as other services see it: the test-data objects it holds, by class, and the stored
// assignment the developer tools show and change.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/types/TypeOf.h"
#include "telemetry/abtest/IAbTestServiceData.h"
#include "telemetry/abtest/TestsDataMap.h"
#include "telemetry/abtest/manifest/IAbTestManifestModel.h"

namespace Modules::General::Abstraction {

class IAbTestService {
public:
    virtual ~IAbTestService() = default;

    virtual bool IsReady() const = 0;
    virtual TestsDataMapPtr TestsData() const = 0;
    virtual void SetTestsData(TestsDataMapPtr value) = 0;
    // The stored switch "test_url_toggle_state" (default false); setting it writes the store at once. On: the
    // next start fetches the manifest from the server's test folder.
    virtual bool ShouldUseTestUrl() const = 0;
    virtual void SetShouldUseTestUrl(bool value) = 0;
    // The raw server manifest of this start (200) or the stored one (304); null otherwise.
    virtual std::shared_ptr<::AbTest::IAbTestManifestModel> RemoteManifestModel() const = 0;
    virtual std::string GetDefaultGroupName() const = 0;  // "hardcoded"
    // The local manifest's group after this start's request; none before it finished, when it failed, or
    // without a client.
    virtual std::optional<std::string> CurrentGroupName() const = 0;

    // The held test-data object under the first class, in the map's order, that dataType accepts (itself, a
    // derived class, or an implementing class for an interface). InvalidOperationException "The service is not
    // ready." before the service is ready; KeyNotFoundException "Test data of type '{0}' does not exist in the
    // collection." with the full type name when none is held.
    virtual Core::Object GetTestData(const Core::Type* dataType) = 0;

    template <class T>
    std::shared_ptr<T> GetTestData() {
        return GetTestData(Core::TypeOf<T>()).template Cast<T>();
    }

    // The stored service data ("ab_service_data_storage"), the same object on every call; a new empty one when
    // none is stored.
    virtual std::shared_ptr<IAbTestServiceData> LoadServiceData() = 0;
    // Forces a group: stores a local manifest with the model's common configuration, the group and its data, and
    // fills the records from it at once. Sends nothing; CurrentGroupName changes at the next start.
    virtual void SetManifest(std::shared_ptr<::AbTest::IAbTestManifestModel> model, std::string groupName,
                             ::AbTest::Json groupData, std::optional<std::string> eTag) = 0;
    // Forgets the stored assignment and the raw manifest, then clears the whole key-value store.
    virtual void ResetAbTestData() = 0;
};

BREWDOCK_INTERFACE(IAbTestService, "Modules.General.Abstraction", "IAbTestService") {}

}  // namespace Modules::General::Abstraction
