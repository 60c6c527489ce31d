// The A/B server's manifest body as the API client reads it, and the manifest models on any JSON: a body is a
// manifest, none (syntax error) or a conversion error; a model written and read back writes the same.
#include "fuzz/support/FuzzChecks.h"
#include "telemetry/abtest/api/ApiClient.h"
#include "telemetry/abtest/manifest/AbTestManifest.h"
#include "telemetry/abtest/manifest/AbTestManifestModel.h"

namespace {

class BodyReader : public AbTest::ApiClient::V2::ApiClient {
public:
    BodyReader() : ApiClient(nullptr) {}
    using ApiClient::ParseManifest;

protected:
    Core::Task<AbTest::ApiClient::V2::DownloadResult> DownloadManifestAsync(std::optional<std::string>,
                                                                           Core::CancellationToken) override {
        co_return AbTest::ApiClient::V2::DownloadResult{};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(Fuzz::Text(data, size));
    BodyReader reader;
    Fuzz::Refused([&] { reader.ParseManifest(body); });

    const auto document = AbTest::Json::parse(body, nullptr, false);
    if (document.is_discarded()) return 0;
    std::shared_ptr<AbTest::AbTestManifestModel> model;
    if (!Fuzz::Refused([&] { model = AbTest::AbTestManifestModel::FromJson(document); }) && model) {
        const auto written = AbTest::AbTestManifestModel::ToJson(model);
        FUZZ_CHECK(AbTest::AbTestManifestModel::ToJson(AbTest::AbTestManifestModel::FromJson(written)) == written);
        if (model->abTest) Fuzz::Refused([&] { model->abTest->GetRandomTestData(); });
    }
    std::shared_ptr<AbTest::AbTestManifest> manifest;
    if (!Fuzz::Refused([&] { manifest = AbTest::AbTestManifest::FromJson(document); }) && manifest) {
        const auto written = manifest->ToJson();
        FUZZ_CHECK(AbTest::AbTestManifest::FromJson(written)->ToJson() == written);
    }
    return 0;
}
