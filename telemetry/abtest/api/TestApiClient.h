// A manifest client that reads the manifest from a text resource among the game's resources, after a second.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "telemetry/abtest/api/ApiClient.h"

namespace AbTest::ApiClient::V2 {

class TestApiClient final : public ApiClient {
public:
    static constexpr const char* DefaultAssetPath = "ab_manifest_test";

    // A null path reads "ab_manifest_test".
    TestApiClient(std::shared_ptr<Modules::General::Abstraction::IEventLogger> eventLogger,
                  std::optional<std::string> assetPath);

    const std::string& AssetPath() const { return assetPath; }

protected:
    // (200, manifest, none) for a resource that reads as a manifest; (400, none, none) for one that does not or
    // for none.
    Core::Task<DownloadResult> DownloadManifestAsync(std::optional<std::string> eTag,
                                                     Core::CancellationToken cancellationToken) override;

private:
    std::string assetPath;
};

}  // namespace AbTest::ApiClient::V2
