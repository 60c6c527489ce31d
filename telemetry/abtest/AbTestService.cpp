// The service's one start and the stored assignment. The start always ends Ready: a failed request leaves the
// records at their code defaults rather than stopping the game's start-up.
#include "telemetry/abtest/AbTestService.h"

#include <algorithm>
#include <exception>
#include <fstream>

#include "core/errors/Exception.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/SynchronizationContext.h"
#include "engine/loop/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/datastate/DataStateService.h"
#include "framework/ioc/Services.h"
#include "telemetry/abtest/AbTestDataJson.h"
#include "telemetry/abtest/api/ApiClient.h"
#include "telemetry/abtest/manifest/AbTestManifest.h"

namespace Modules::AbTest {

using General::Abstraction::IAbTestServiceData;
using General::Abstraction::IAbTestServiceSettings;
using ServiceDataPtr = std::shared_ptr<AbTestServiceData>;

// Runs the A/B test service's start and keeps its assignment in the data state store.
// InitializeService fetches the settings and calls Initialize, which runs InitializeAsync and then
// reports through the callback and this event. InitializeAsync loads the stored data, awaits the
// manifest from the API client, copies it into the test records and only then marks the service
// ready, which GetTestData requires. SetManifest replaces the stored assignment by hand and
// refreshes the same records.
Core::Event<> AbTestService::OnAbTestServiceInitialized;

namespace {

// Returns the slot by reference, so that Instance can fill it and ResetForTests can empty the same
// one.
std::shared_ptr<AbTestService>& FallbackInstance() {
    static std::shared_ptr<AbTestService> instance;
    return instance;
}

// Service data that holds the default manifest, for a stored value that no longer reads.
ServiceDataPtr DefaultServiceData() {
    auto data = std::make_shared<AbTestServiceData>();
    data->SetManifestVersion(std::string(::AbTest::AbTestManifest::FormatVersion));
    data->SetManifestData(::AbTest::AbTestManifest::CreateDefault()->ToJson());
    // Marking the data modified makes InitializeAsync save it at the end of the start, even if the
    // request brings nothing new.
    data->SetModified();
    return data;
}

// Objects merge member by member, arrays as a union of their items, any other value replaces.
void MergeInto(Json& target, const Json& source) {
    if (target.is_object() && source.is_object()) {
        for (auto it = source.begin(); it != source.end(); ++it) {
            if (target.contains(it.key())) {
                MergeInto(target[it.key()], it.value());
            } else {
                target[it.key()] = it.value();
            }
        }
    } else if (target.is_array() && source.is_array()) {
        // The search covers items appended a moment ago, so a value repeated within source is
        // added only once.
        for (const Json& item : source)
            if (std::find(target.begin(), target.end(), item) == target.end()) target.push_back(item);
    } else {
        target = source;
    }
}

}  // namespace

std::shared_ptr<AbTestService> AbTestService::Instance() {
    std::shared_ptr<AbTestService>& instance = FallbackInstance();
    if (!instance) instance = std::make_shared<AbTestService>();
    return instance;
}

// Code that still holds the old shared pointer keeps the old service; only the next Instance call
// creates a new one. All subscribers of the event are dropped too.
void AbTestService::ResetForTests() {
    FallbackInstance().reset();
    OnAbTestServiceInitialized.Clear();
}

bool AbTestService::ShouldUseTestUrl() const {
    return General::DataStateService::Instance()->Get<bool>(TestUrlKey, false);
}

void AbTestService::SetShouldUseTestUrl(bool value) {
    General::DataStateService::Instance()->Set<bool>(TestUrlKey, value);
    // Saved at once, so that the choice does not wait for some later save.
    Engine::PlayerPrefs::Save();
}

std::string AbTestService::GetDefaultGroupName() const { return ::AbTest::AbTestManifest::DefaultGroupName; }

std::optional<std::string> AbTestService::CurrentGroupName() const {
    // There is no client until InitializeAsync has created it, so the group is absent before the
    // start.
    return apiClient ? apiClient->LocalManifestGroup() : std::nullopt;
}

Core::Object AbTestService::GetTestData(const Core::Type* dataType) {
    if (!IsReady()) throw Core::InvalidOperationException("The service is not ready.");
    if (testsData && dataType) {
        // Takes the first record whose type can be assigned to the requested one. Asking for a
        // base type therefore returns whichever matching record comes first in the collection. A
        // null dataType ends in the not-found error with an empty name.
        for (const auto& [type, record] : *testsData)
            if (type && dataType->IsAssignableFrom(type)) return Core::Object::From(record);
    }
    throw Core::KeyNotFoundException("Test data of type '" + (dataType ? dataType->FullName() : std::string()) +
                                     "' does not exist in the collection.");
}

// Does not return null. Data that fails to parse is replaced by the default manifest, and data
// that was never stored by an empty record; either way the replacement is put into the state, so
// later loads find it.
std::shared_ptr<IAbTestServiceData> AbTestService::LoadServiceData() {
    auto state = General::DataStateService::Instance();
    ServiceDataPtr data;
    try {
        data = state->Get<ServiceDataPtr>(ServiceDataKey);
    } catch (const std::exception& error) {
        Engine::Debug::LogError("Failed to parse AB Test manifest. Return default manifest.");
        Engine::Debug::LogError(error.what());
        data = DefaultServiceData();
        state->Set<ServiceDataPtr>(ServiceDataKey, data, false);
    }
    if (!data) {
        data = std::make_shared<AbTestServiceData>();
        state->Set<ServiceDataPtr>(ServiceDataKey, data, false);
    }
    return data;
}

void AbTestService::SaveServiceData(const ServiceDataPtr& data) const {
    General::DataStateService::Instance()->Set<ServiceDataPtr>(ServiceDataKey, data);
    Engine::PlayerPrefs::Save();
}

void AbTestService::SetManifest(std::shared_ptr<::AbTest::IAbTestManifestModel> model, std::string groupName,
                                Json groupData, std::optional<std::string> eTag) {
    auto manifest = std::make_shared<::AbTest::AbTestManifest>();
    manifest->abTestGroupName = std::move(groupName);
    // Without a model or a remote configuration, the new manifest keeps its own defaults for these
    // two fields.
    if (auto config = model ? model->RemoteConfig() : nullptr) {
        manifest->remoteConfigData = config->Data();
        manifest->remoteConfigVersion = config->Version();
    }
    manifest->eTag = std::move(eTag);
    manifest->abTestData = std::move(groupData);
    // Starts from the stored record, so whatever it holds besides the manifest and its version is
    // kept.
    auto data = std::static_pointer_cast<AbTestServiceData>(LoadServiceData());
    data->SetManifestVersion(std::string(::AbTest::AbTestManifest::FormatVersion));
    data->SetManifestData(manifest->ToJson());
    SaveServiceData(data);
    // The records are known only once InitializeAsync has taken them from the settings; before
    // that, the manifest is just stored.
    if (testsData) manifest->PopulateTestsData(*testsData);
}

void AbTestService::ResetAbTestData() {
    auto state = General::DataStateService::Instance();
    state->Remove(ServiceDataKey);
    state->Remove(::AbTest::ApiClient::V2::ApiClient::ManifestStorageKey);
    // Clears all of the game's preferences, not only the two keys removed above. The records and
    // status in memory stay as they are.
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::Save();
}

void AbTestService::InitializeService(std::shared_ptr<General::Ioc::IServiceContainer>, CompleteCallback onComplete,
                                      ErrorCallback onErrorCallback) {
    auto settings = General::Services::GetService<IAbTestServiceSettings>();
    if (!settings) {
        // The error callback is the only answer on this path; onComplete is neither stored nor
        // called.
        if (onErrorCallback) onErrorCallback(this, General::ServicesInitialization::InitializationStatus::Failed);
        return;
    }
    onCompleteCallback = std::move(onComplete);
    Initialize(settings, [this] {
        if (onCompleteCallback) onCompleteCallback();
    });
}

void AbTestService::Initialize(std::shared_ptr<IAbTestServiceSettings> settings, std::function<void()> callback) {
    // The continuation holds this pointer, so the service lives until the start has been reported,
    // which the callback from InitializeService needs as it captures a bare this. The pointer is
    // null if no shared_ptr owns the service.
    auto keepAlive = weak_from_this().lock();
    InitializeAsync(std::move(settings))
        .ContinueWith(
            [keepAlive, callback = std::move(callback)](Core::Task<void> attempt) {
                // A fault is only logged: the callback and then the event still follow, so neither
                // proves that the start succeeded. They run on the synchronization context that
                // was current when Initialize was called.
                if (attempt.IsFaulted()) Engine::Debug::LogError(Core::DescribeException(attempt.Exception()));
                if (callback) callback();
                OnAbTestServiceInitialized.Raise();
            },
            Core::SynchronizationContext::Current());
}

// The settings are taken by value so that the coroutine owns a reference across the co_await.
Core::Task<void> AbTestService::InitializeAsync(std::shared_ptr<IAbTestServiceSettings> settings) {
    // A start is accepted only from None, so a second call fails, whether the first is still
    // running or done. The exception lands in the returned task, not at the caller's line.
    if (status != AbTestServiceStatus::None)
        throw Core::InvalidOperationException("Service is already running or starting.");
    status = AbTestServiceStatus::Starting;
    testsData = settings->TestsData();
    apiClient = settings->CreateApiClient();
    auto serviceData = std::static_pointer_cast<AbTestServiceData>(LoadServiceData());

    Core::CancellationTokenSource timeout;
    // The setting is in seconds and CancelAfter takes milliseconds, so 10 becomes 10000. Zero or a
    // negative value means no time limit.
    if (settings->ManifestRequestingTimeout() > 0) timeout.CancelAfter(settings->ManifestRequestingTimeout() * 1000);
    std::shared_ptr<::AbTest::IAbTestManifest> manifest;
    std::exception_ptr failure;
    try {
        manifest = co_await apiClient->RequestAbTestManifestAsync(serviceData, timeout.Token());
        // Only the V2 client offers a remote manifest model; with any other client the field stays
        // as it was.
        if (auto client = std::dynamic_pointer_cast<::AbTest::ApiClient::V2::ApiClient>(apiClient))
            remoteManifestModel = client->RemoteManifestModel();
    } catch (...) {
        // The exception is kept and not rethrown. The manifest is then still null, so the step
        // that fills the records is passed over and they keep their current values.
        failure = std::current_exception();
    }
    if (failure) Engine::Debug::LogError(Core::DescribeException(failure));
    timeout.Dispose();

    if (manifest && testsData) manifest->PopulateTestsData(*testsData);
    if (serviceData->IsModified()) SaveServiceData(serviceData);
    // Set last, after the records are filled and saved, so that code which waits for readiness
    // does not see half-applied test data.
    status = AbTestServiceStatus::Ready;
}

void AbTestService::DumpTestsData(const std::string& path, const std::vector<Core::Object>& data) {
    Json merged = Json::object();
    for (const Core::Object& item : data) {
        const Json written = AbTestDataJson::Write(item);
        // All records share one object, so members with the same JSON name are merged, and for
        // plain values the later record wins. An absent item is written as null and is left out
        // here.
        if (written.is_object()) MergeInto(merged, written);
    }
    std::ofstream file(path, std::ios::app);
    file << merged.dump();
}

}  // namespace Modules::AbTest
