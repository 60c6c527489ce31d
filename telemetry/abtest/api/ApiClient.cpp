// The manifest exchange: the group is drawn only for a first local manifest; later answers refresh the common
// configuration, its version and the tag, and drop a group the server no longer lists.
#include "telemetry/abtest/api/ApiClient.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/errors/Exception.h"
#include "core/text/StringCompare.h"
#include "engine/loop/Application.h"
#include "engine/loop/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/datastate/DataStateService.h"
#include "framework/helpers/CustomDebug.h"

namespace AbTest::ApiClient::V2 {

using Modules::General::Abstraction::EventParameters;
using Modules::General::Abstraction::IAbTestServiceData;

namespace {

// Runs one exchange per call: the stored manifest is loaded, the download supplied by a derived
// client is awaited, and both meet in Merge, which decides what to keep. The raw server model is
// the shared state: ParseManifest sets it, Merge reads the group names from it, and after the
// merge it is saved or restored depending on the response code. A failed download is not passed on
// to the caller; it becomes a status for the join event, and the local or default manifest is
// returned.
constexpr const char* ParseFailure = "Failed to parse AB Test manifest. Return default manifest.";

// Draws a group on each parse, but Merge uses that draw only when there is no local manifest. A
// user outside the test gets the group "hardcoded" with null test data, which SendJoin later uses
// to tell the two cases apart.
std::shared_ptr<AbTestManifest> ToManifest(const AbTestManifestModel& model) {
    auto manifest = std::make_shared<AbTestManifest>();
    std::optional<DrawnGroup> drawn;
    if (model.abTest) drawn = model.abTest->GetRandomTestData();
    manifest->abTestGroupName = drawn ? drawn->first : std::string(AbTestManifest::DefaultGroupName);
    manifest->abTestData = drawn && drawn->second.is_object() ? drawn->second : Json();
    if (model.remoteConfig) {
        manifest->remoteConfigData = model.remoteConfig->data;
        manifest->remoteConfigVersion = model.remoteConfig->version;
    }
    return manifest;
}

// The group names of the server's test; none without "ab_test" or its "data".
std::vector<std::string> ListedGroups(const std::shared_ptr<AbTestManifestModel>& model) {
    std::vector<std::string> names;
    if (!model || !model->abTest || !model->abTest->data.is_object()) return names;
    for (auto it = model->abTest->data.begin(); it != model->abTest->data.end(); ++it) names.push_back(it.key());
    return names;
}

}  // namespace

// The empty text for None is what a successful join reports. A value outside the enum is logged
// and gives no text.
std::optional<std::string> ApiClient::ErrorDescription(AbTestManifestErrorStatus status) {
    switch (status) {
        case AbTestManifestErrorStatus::None:
            return "";
        case AbTestManifestErrorStatus::NoInternet:
            return "Failed to receive remote manifest due to lack of internet connection.";
        case AbTestManifestErrorStatus::TimedOut:
            return "Failed to receive remote manifest due to timeout.";
        case AbTestManifestErrorStatus::Corrupted:
            return "Failed to parse AB Test manifest.";
    }
    Modules::General::CustomDebug::Log("Unsupported error status: " + std::to_string(static_cast<int>(status)) + ".");
    return std::nullopt;
}

std::shared_ptr<AbTestManifest> ApiClient::ParseManifest(const std::string& text) {
    // Cleared before parsing, so that a body that does not read cannot leave an older model behind
    // for ListedGroups or StoreRemoteModel to use.
    remoteManifestModel.reset();
    Json node;
    try {
        node = Json::parse(text);
    } catch (const Json::exception& error) {  // a syntax error, or a number beyond a double
        Modules::General::CustomDebug::Log(
            std::string("[ABTest] An error has occured while parsing ABTest manifest: ") + error.what());
        return nullptr;
    }
    remoteManifestModel = AbTestManifestModel::FromJson(node);
    // The JSON text "null" parses without an error but holds no manifest, so it ends like a syntax
    // error.
    if (!remoteManifestModel) return nullptr;
    return ToManifest(*remoteManifestModel);
}

std::shared_ptr<AbTestManifest> ApiClient::ReadLocalManifest(const IAbTestServiceData& serviceData) {
    try {
        // Null stored data gives a null manifest, which marks a first start. Data that does not
        // convert gives the default manifest instead, so it counts as an existing one: no group is
        // drawn and no join event is sent.
        return AbTestManifest::FromJson(serviceData.ManifestData());
    } catch (const std::exception& error) {
        Engine::Debug::LogError(ParseFailure);
        Engine::Debug::LogError(error.what());
        return AbTestManifest::CreateDefault();
    }
}

Core::Task<std::shared_ptr<IAbTestManifest>> ApiClient::RequestAbTestManifestAsync(
    std::shared_ptr<IAbTestServiceData> serviceData, Core::CancellationToken cancellationToken) {
    // Must come before the read: data stored under another format version is dropped here, and the
    // start then counts as a first one, with a new draw.
    if (!serviceData->ManifestVersion() ||
        !Core::EqualsOrdinalIgnoreCase(*serviceData->ManifestVersion(), AbTestManifest::FormatVersion)) {
        serviceData->SetManifestVersion(std::nullopt);
        serviceData->SetManifestData(nullptr);
        serviceData->SetModified();
    }
    std::shared_ptr<AbTestManifest> local = ReadLocalManifest(*serviceData);
    const std::optional<std::string> tag = local ? local->eTag : std::nullopt;

    // Stays 200 when the download throws anything but a cancellation, so the check for other codes
    // below does not overwrite the status Corrupted.
    int code = 200;
    AbTestManifestErrorStatus status = AbTestManifestErrorStatus::None;
    DownloadResult remote;
    bool timedOut = false;
    std::exception_ptr failure;
    try {
        remote = co_await DownloadManifestAsync(tag, cancellationToken);
        code = remote.httpResponseCode;
    } catch (const Core::OperationCanceledException&) {
        // Any cancellation counts as a timeout, as the token carries the service's time limit.
        timedOut = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (timedOut) {
        code = -1;
        Engine::Debug::LogWarning("Failed to request AB Test manifest due to timeout. Return default manifest.");
    } else if (failure) {
        status = AbTestManifestErrorStatus::Corrupted;
        remote = DownloadResult{};
        Engine::Debug::LogError(Core::DescribeException(failure));
        Engine::Debug::LogError(ParseFailure);
    }
    if (code != 200) {
        status = Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable
                     ? AbTestManifestErrorStatus::TimedOut
                     : AbTestManifestErrorStatus::NoInternet;
    }

    const bool merged = Merge(local, remote.manifest, code, remote.eTag);
    bool store = merged;
    // Still null only when this is a first start and no manifest arrived. The default is stored
    // too, so the next start finds a local manifest and the user stays in "hardcoded"; only the
    // configuration can change from then on.
    if (!local) {
        local = AbTestManifest::CreateDefault();
        SendJoin(*local, status);
        store = true;
    }
    if (store) {
        serviceData->SetManifestVersion(std::string(AbTestManifest::FormatVersion));
        serviceData->SetManifestData(local->ToJson());
        serviceData->SetModified();
    }
    // Runs after a 200 even if the body did not parse; the cleared model is then stored as the
    // JSON text "null". A 304 brings no body, so the model comes from the last stored text. Other
    // codes leave the stored text as it is.
    if (code == 200) StoreRemoteModel();
    if (code == 304) RestoreRemoteModel();
    localManifestGroup = local->abTestGroupName;
    co_return local;
}

bool ApiClient::Merge(std::shared_ptr<AbTestManifest>& local, const std::shared_ptr<AbTestManifest>& remote, int code,
                      const std::optional<std::string>& remoteTag) {
    if (!remote || code != 200) return false;
    // First start: the downloaded manifest becomes the local one whole, including the group just
    // drawn.
    if (!local) {
        local = remote;
        local->eTag = remoteTag;
        SendJoin(*local, AbTestManifestErrorStatus::None);
        return true;
    }
    // "hardcoded" is exempt because it is the client's own name for no group. A group still listed
    // keeps the test values it was drawn with; newer values for it in the answer are not copied.
    if (local->abTestGroupName != AbTestManifest::DefaultGroupName) {
        const std::vector<std::string> listed = ListedGroups(remoteManifestModel);
        if (!local->abTestGroupName ||
            std::find(listed.begin(), listed.end(), *local->abTestGroupName) == listed.end()) {
            local = AbTestManifest::CreateDefault();
            SendExit();
        }
    }
    // Read after the possible reset above, which clears the version. With local group "b" at
    // version "3" and an answer listing only "a" at version "3", both the exit and the
    // configuration event are sent.
    const std::optional<std::string> previousVersion = local->remoteConfigVersion;
    local->remoteConfigData = remote->remoteConfigData;
    local->remoteConfigVersion = remote->remoteConfigVersion;
    local->eTag = remoteTag;
    if (local->remoteConfigVersion != previousVersion) SendConfigChange(*local);
    return true;
}

// Without a model the JSON text "null" is written, which RestoreRemoteModel reads back as no
// model.
void ApiClient::StoreRemoteModel() const {
    Modules::General::DataStateService::Instance()->Set<std::string>(
        ManifestStorageKey, AbTestManifestModel::ToJson(remoteManifestModel).dump());
    Engine::PlayerPrefs::Save();
}

void ApiClient::RestoreRemoteModel() {
    const std::string text = Modules::General::DataStateService::Instance()->Get<std::string>(ManifestStorageKey);
    // With nothing stored, or with text that fails to read, the model in memory stays as it was.
    if (text.empty()) return;
    try {
        remoteManifestModel = AbTestManifestModel::FromJson(Json::parse(text));
    } catch (const std::exception& error) {
        Modules::General::CustomDebug::LogWarning(std::string("[ABTest] The stored raw manifest does not read: ") +
                                                  error.what());
    }
}

void ApiClient::SendJoin(const AbTestManifest& manifest, AbTestManifestErrorStatus status) const {
    if (!EventLogger) return;
    const bool fromServer = status == AbTestManifestErrorStatus::None;
    // A server manifest without test data is reported by its configuration: version "7" with data
    // gives "7_default", and no data gives "hardcoded". After a failed download the group name
    // itself is sent, with "af_param_hc" set to "1".
    const std::string group = fromServer && manifest.abTestData.is_null() ? manifest.RemoteConfigAlias()
                                                                          : manifest.abTestGroupName.value_or("");
    auto parameters = std::make_shared<EventParameters>();
    parameters->Set("af_param_test", std::string());
    parameters->Set("af_param_group", group);
    parameters->Set("af_param_hc", std::string(fromServer ? "0" : "1"));
    parameters->Set("af_error_description", ErrorDescription(status));
    EventLogger->SendEvent("ab_test_join", parameters);
}

void ApiClient::SendExit() const {
    if (EventLogger) EventLogger->SendEvent("ab_test_exit", nullptr);
}

void ApiClient::SendConfigChange(const AbTestManifest& manifest) const {
    if (!EventLogger) return;
    auto parameters = std::make_shared<EventParameters>();
    // Gives "hardcoded" if the new answer carries no configuration data, even though the version
    // changed.
    parameters->Set("version", manifest.RemoteConfigAlias());
    EventLogger->SendEvent("config_change", parameters);
}

}  // namespace AbTest::ApiClient::V2
