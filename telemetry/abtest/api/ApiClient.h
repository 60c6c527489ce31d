// The manifest exchange shared by the web and the test client: read the stored manifest, download, draw the group
// the first time, merge by the fixed rules, send the A/B events, keep the raw server manifest.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "telemetry/abtest/api/IApiClient.h"
#include "telemetry/abtest/manifest/AbTestManifest.h"
#include "telemetry/abtest/manifest/AbTestManifestErrorStatus.h"
#include "telemetry/abtest/manifest/AbTestManifestModel.h"
#include "telemetry/analytics/IEventLogger.h"

namespace AbTest::ApiClient::V2 {

// What one download gave: the response code, the manifest when the code is 200 and the body read, the tag.
struct DownloadResult {
    int httpResponseCode = 0;
    std::shared_ptr<AbTestManifest> manifest;
    std::optional<std::string> eTag;
};

class ApiClient : public IApiClient {
public:
    // Data-state path of the last raw server manifest.
    static constexpr const char* ManifestStorageKey = "ab_test_manifest_storage";

    // A null logger sends nothing.
    explicit ApiClient(std::shared_ptr<Modules::General::Abstraction::IEventLogger> eventLogger)
        : EventLogger(std::move(eventLogger)) {}

    Core::Task<std::shared_ptr<IAbTestManifest>> RequestAbTestManifestAsync(
        std::shared_ptr<Modules::General::Abstraction::IAbTestServiceData> serviceData,
        Core::CancellationToken cancellationToken) override;
    std::optional<std::string> LocalManifestGroup() const override { return localManifestGroup; }
    const std::shared_ptr<AbTestManifestModel>& RemoteManifestModel() const { return remoteManifestModel; }

    std::shared_ptr<Modules::General::Abstraction::IEventLogger> EventLogger;

    // The texts of "af_error_description".
    static std::optional<std::string> ErrorDescription(AbTestManifestErrorStatus status);

protected:
    virtual Core::Task<DownloadResult> DownloadManifestAsync(std::optional<std::string> eTag,
                                                             Core::CancellationToken cancellationToken) = 0;

    // Clears the raw model, then reads text: a syntax error gives none (with a debug line); a value of the wrong
    // kind fails with the conversion error; otherwise the raw model is kept and the local manifest drawn from it.
    std::shared_ptr<AbTestManifest> ParseManifest(const std::string& text);

private:
    // The stored local manifest; none without one; the default one (with the engine's error lines) when it does
    // not convert.
    static std::shared_ptr<AbTestManifest> ReadLocalManifest(
        const Modules::General::Abstraction::IAbTestServiceData& serviceData);
    // Merges remote into local; true when local changed.
    bool Merge(std::shared_ptr<AbTestManifest>& local, const std::shared_ptr<AbTestManifest>& remote, int code,
               const std::optional<std::string>& remoteTag);
    void StoreRemoteModel() const;
    void RestoreRemoteModel();

    void SendJoin(const AbTestManifest& manifest, AbTestManifestErrorStatus status) const;
    void SendExit() const;
    void SendConfigChange(const AbTestManifest& manifest) const;

    std::optional<std::string> localManifestGroup;
    std::shared_ptr<AbTestManifestModel> remoteManifestModel;
};

}  // namespace AbTest::ApiClient::V2
