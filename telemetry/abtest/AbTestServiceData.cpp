// The stored service data's text form.
#include "telemetry/abtest/AbTestServiceData.h"

#include "telemetry/abtest/manifest/AbTestManifest.h"
#include "telemetry/abtest/manifest/ManifestJson.h"

namespace Modules::AbTest {

// Converts the stored service data to JSON and back. The two free functions plug shared pointers
// into the JSON library and pass the work to ToJson and FromJson. The manifest stays raw JSON
// throughout, and its content is parsed only when GetManifestInfo is called. The modified flag is
// not written, so loaded data starts unmodified.
std::shared_ptr<::AbTest::IAbTestManifestInfo> AbTestServiceData::GetManifestInfo() const {
    return ::AbTest::AbTestManifest::FromJson(manifestData);
}

::AbTest::Json AbTestServiceData::ToJson() const {
    ::AbTest::Json node = ::AbTest::Json::object();
    // An unset version is written as null, so the key is still present.
    node["ManifestVersion"] = manifestVersion ? ::AbTest::Json(*manifestVersion) : ::AbTest::Json();
    node["ManifestData"] = manifestData;
    return node;
}

std::shared_ptr<AbTestServiceData> AbTestServiceData::FromJson(const ::AbTest::Json& node) {
    auto data = std::make_shared<AbTestServiceData>();
    if (node.is_null()) return data;
    if (!node.is_object()) ::AbTest::ManifestJson::ThrowConversion(node, "Modules.AbTest.AbTestServiceData");
    data->manifestVersion = ::AbTest::ManifestJson::TextMember(node, "ManifestVersion");
    if (const ::AbTest::Json* manifest = ::AbTest::ManifestJson::Find(node, "ManifestData"))
        data->manifestData = *manifest;
    return data;
}

void to_json(::AbTest::Json& node, const std::shared_ptr<AbTestServiceData>& data) {
    node = data ? data->ToJson() : ::AbTest::Json();
}

void from_json(const ::AbTest::Json& node, std::shared_ptr<AbTestServiceData>& data) {
    // Null gives a null pointer here, whereas calling FromJson directly gives an empty object.
    data = node.is_null() ? nullptr : AbTestServiceData::FromJson(node);
}

}  // namespace Modules::AbTest
