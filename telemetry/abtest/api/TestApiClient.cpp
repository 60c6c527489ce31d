// The resource-backed client, for trying a manifest without a server.
#include "telemetry/abtest/api/TestApiClient.h"

#include <exception>

#include "core/tasks/Delay.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace AbTest::ApiClient::V2 {

TestApiClient::TestApiClient(std::shared_ptr<Modules::General::Abstraction::IEventLogger> eventLogger,
                             std::optional<std::string> assetPath)
    : ApiClient(std::move(eventLogger)), assetPath(assetPath.value_or(DefaultAssetPath)) {}

Core::Task<DownloadResult> TestApiClient::DownloadManifestAsync(std::optional<std::string>,
                                                                Core::CancellationToken cancellationToken) {
    co_await Core::Delay(1000, cancellationToken);
    Engine::Ref<Engine::TextAsset> text = Engine::Resources::Load<Engine::TextAsset>(assetPath);
    DownloadResult result;
    result.httpResponseCode = 400;
    if (!text) co_return result;
    try {
        result.manifest = ParseManifest(text->text());
    } catch (const std::exception&) {
        result.manifest = nullptr;  // a value of the wrong kind reads as no manifest, like a syntax error
    }
    if (result.manifest) result.httpResponseCode = 200;
    co_return result;
}

}  // namespace AbTest::ApiClient::V2
