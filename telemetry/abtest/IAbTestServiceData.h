// The service's stored state: the format version and the local manifest as JSON.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "telemetry/abtest/manifest/IAbTestManifest.h"
#include "telemetry/abtest/manifest/IAbTestManifestModel.h"

namespace Modules::General::Abstraction {

class IAbTestServiceData {
public:
    virtual ~IAbTestServiceData() = default;
    virtual const std::optional<std::string>& ManifestVersion() const = 0;
    virtual void SetManifestVersion(std::optional<std::string> value) = 0;
    virtual const ::AbTest::Json& ManifestData() const = 0;  // null when none
    virtual void SetManifestData(::AbTest::Json value) = 0;
    // Set by SetModified: the service writes the data back after the start.
    virtual bool IsModified() const = 0;
    // The stored manifest's group and tag; null without manifest data. The conversion error of unreadable data
    // reaches the caller.
    virtual std::shared_ptr<::AbTest::IAbTestManifestInfo> GetManifestInfo() const = 0;
    virtual void SetModified() = 0;
};

}  // namespace Modules::General::Abstraction
