// The stored service data under "ab_service_data_storage": {"ManifestVersion": ..., "ManifestData": {...}}.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "telemetry/abtest/IAbTestServiceData.h"

namespace Modules::AbTest {

class AbTestServiceData final : public General::Abstraction::IAbTestServiceData {
public:
    const std::optional<std::string>& ManifestVersion() const override { return manifestVersion; }
    void SetManifestVersion(std::optional<std::string> value) override { manifestVersion = std::move(value); }
    const ::AbTest::Json& ManifestData() const override { return manifestData; }
    void SetManifestData(::AbTest::Json value) override { manifestData = std::move(value); }
    bool IsModified() const override { return modified; }
    std::shared_ptr<::AbTest::IAbTestManifestInfo> GetManifestInfo() const override;
    void SetModified() override { modified = true; }

    ::AbTest::Json ToJson() const;
    // Empty data for null. A value that is not the stored form fails with the conversion error.
    static std::shared_ptr<AbTestServiceData> FromJson(const ::AbTest::Json& node);

private:
    std::optional<std::string> manifestVersion;
    ::AbTest::Json manifestData;
    bool modified = false;
};

// The data state's stored form (null for none).
void to_json(::AbTest::Json& node, const std::shared_ptr<AbTestServiceData>& data);
void from_json(const ::AbTest::Json& node, std::shared_ptr<AbTestServiceData>& data);

}  // namespace Modules::AbTest
