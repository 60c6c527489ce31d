// The A/B service's view of its manifest client: one request per start, giving the local manifest.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "telemetry/abtest/IAbTestServiceData.h"
#include "telemetry/abtest/manifest/IAbTestManifest.h"

namespace AbTest {

class IApiClient {
public:
    virtual ~IApiClient() = default;
    // The whole exchange; the token is the service's time limit.
    virtual Core::Task<std::shared_ptr<IAbTestManifest>> RequestAbTestManifestAsync(
        std::shared_ptr<Modules::General::Abstraction::IAbTestServiceData> serviceData,
        Core::CancellationToken cancellationToken) = 0;
    // The group of the manifest the last request returned; none before any request has finished.
    virtual std::optional<std::string> LocalManifestGroup() const = 0;
};

}  // namespace AbTest
