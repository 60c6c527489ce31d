// Reading the server's manifest and drawing the user's group.
#include "telemetry/abtest/manifest/AbTestManifestModel.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/errors/Exception.h"
#include "core/random/RandomSource.h"
#include "framework/helpers/CustomDebug.h"
#include "telemetry/abtest/AbTestDataJson.h"
#include "telemetry/abtest/manifest/ManifestJson.h"

namespace AbTest {

namespace {

using ManifestJson::ObjectMember;

// Reads the server's JSON into a model, writes it back for storage, and draws a group by weighted
// chance. The groups stay raw JSON in the model; their shares are converted only during the draw.
// A draw uses two rolls, one for taking part in the test and one for the group.
int ToInt(const Json& node) {
    return Modules::AbTest::AbTestDataJson::Read(node, Core::KnownTypes::Int32()).Unbox<std::int32_t>();
}

}  // namespace

// A group without a share gets 0, which keeps it out of the draw but not out of the server's list
// of groups.
int AbTestDataModel::DistributionPercent(const std::string& groupName, const Json& group) {
    const Json* percent = group.is_object() ? ManifestJson::Find(group, "distributionPercent") : nullptr;
    if (!percent) {
        Modules::General::CustomDebug::Log("[ABTest] Group '" + groupName + "' has no distributionPercent property");
        return 0;
    }
    return ToInt(*percent);
}

std::optional<DrawnGroup> AbTestDataModel::GetRandomTestData() const {
    if (!data.is_object() || data.empty()) return std::nullopt;
    // With percent 30, rolls 0 to 29 take part and the rest get no group.
    if (Core::Random().NextInt(0, 100) >= percent) return std::nullopt;
    // A fresh roll is needed: reusing the first one with percent 30 would give only values below
    // 30, and groups further up the range could not be drawn.
    const int r2 = Core::Random().NextInt(0, 100);
    struct Candidate {
        std::string name;
        const Json* group;
        int percent;
    };
    std::vector<Candidate> candidates;
    for (auto it = data.begin(); it != data.end(); ++it) {
        const int share = DistributionPercent(it.key(), it.value());
        // Shares of 0 or less are left out, as a negative one would lower the running sum. The
        // pointer refers into data, which does not change during the draw.
        if (share > 0) candidates.push_back({it.key(), &it.value(), share});
    }
    // The order decides which rolls belong to which group; the stable sort keeps groups of equal
    // share in the order of data.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.percent < b.percent; });
    int sum = 0;
    // Shares a 50, b 20 and c 10 are sorted to c, b, a and cover rolls 0 to 9, 10 to 29 and 30 to
    // 79. A roll of 25 passes the sum 10 and stops at 30, giving b; a roll of 80 or more gives no
    // group. If the shares exceed 100, the largest loses the excess.
    for (const Candidate& candidate : candidates) {
        sum += candidate.percent;
        if (r2 < sum) return DrawnGroup{candidate.name, candidate.group->is_object() ? *candidate.group : Json()};
    }
    return std::nullopt;
}

std::shared_ptr<AbTestManifestModel> AbTestManifestModel::FromJson(const Json& node) {
    if (node.is_null()) return nullptr;
    if (!node.is_object()) ManifestJson::ThrowConversion(node, "AbTest.AbTestManifestModel");
    auto model = std::make_shared<AbTestManifestModel>();
    // A missing section leaves its pointer null, which ToManifest and ListedGroups check for.
    if (const Json config = ObjectMember(node, "config"); !config.is_null()) {
        model->remoteConfig = std::make_shared<RemoteConfigModel>();
        model->remoteConfig->version = ManifestJson::TextMember(config, "Version");
        model->remoteConfig->data = ObjectMember(config, "Data");
    }
    if (const Json test = ObjectMember(node, "ab_test"); !test.is_null()) {
        model->abTest = std::make_shared<AbTestDataModel>();
        // A missing or null percent keeps the model's initial value.
        if (const Json* percent = ManifestJson::Find(test, "percent"); percent && !percent->is_null())
            model->abTest->percent = ToInt(*percent);
        model->abTest->data = ObjectMember(test, "data");
    }
    return model;
}

Json AbTestManifestModel::ToJson(const std::shared_ptr<AbTestManifestModel>& model) {
    // No model becomes JSON null, which FromJson turns back into no model; absent sections are
    // written as null for the same reason.
    if (!model) return nullptr;
    Json node = Json::object();
    if (model->remoteConfig) {
        node["config"] = Json::object();
        node["config"]["Version"] = model->remoteConfig->version ? Json(*model->remoteConfig->version) : Json();
        node["config"]["Data"] = model->remoteConfig->data;
    } else {
        node["config"] = nullptr;
    }
    if (model->abTest) {
        node["ab_test"] = Json::object();
        node["ab_test"]["percent"] = model->abTest->percent;
        node["ab_test"]["data"] = model->abTest->data;
    } else {
        node["ab_test"] = nullptr;
    }
    return node;
}

}  // namespace AbTest
