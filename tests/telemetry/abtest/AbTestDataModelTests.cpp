// The group draw: the share in the test, groups walked by ascending distribution percent, no group past the sum.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/errors/Exception.h"
#include "telemetry/abtest/manifest/AbTestManifestModel.h"
#include "tests/telemetry/abtest/AbTestFixture.h"

using AbTest::AbTestDataModel;
using AbTest::AbTestManifestModel;
using AbTest::Json;
using AbTestTests::ScriptedRandom;

namespace {

// Installs a scripted random source for each test, builds a manifest from JSON and asks its test
// part for a group. The first number decides whether the user is in the test at all, the second
// picks the group. Teardown takes the source out again, so later tests do not draw from it. The
// last test needs no random source and checks only how a manifest is converted.
class GroupDraw : public ::testing::Test {
protected:
    void SetUp() override { Core::SetRandom(random); }
    void TearDown() override { Core::SetRandom(nullptr); }

    std::optional<std::string> Draw(const char* test, int r1, int r2) {
        // Replacing the queue on every call drops numbers that an earlier draw left unused.
        random->values = {r1, r2};
        auto model = AbTestManifestModel::FromJson(Json::parse(std::string(R"({"ab_test":)") + test + "}"));
        auto drawn = model->abTest->GetRandomTestData();
        return drawn ? std::optional<std::string>(drawn->first) : std::nullopt;
    }

    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
};

}  // namespace

TEST_F(GroupDraw, GroupsAreWalkedBySmallerShareFirst) {
    const char* test =
        R"({"percent":100,"data":{"First":{"distributionPercent":30},"Second":{"distributionPercent":10}}})";
    struct Case {
        int r2;
        std::optional<std::string> group;
    };
    // The smaller share is walked first although it stands second in the document: Second takes 0
    // to 9, First takes the next thirty numbers, 10 to 39, and from 40 on there is no group.
    for (const Case& c : {Case{5, "Second"}, Case{9, "Second"}, Case{10, "First"}, Case{25, "First"}, Case{39, "First"},
                          Case{40, std::nullopt}, Case{45, std::nullopt}}) {
        SCOPED_TRACE(c.r2);
        EXPECT_EQ(Draw(test, 0, c.r2), c.group);
    }
}

TEST_F(GroupDraw, OnlyDrawsBelowThePercentEnterTheTest) {
    const char* test = R"({"percent":20,"data":{"A":{"distributionPercent":100}}})";
    EXPECT_EQ(Draw(test, 19, 0), "A");
    EXPECT_EQ(Draw(test, 20, 0), std::nullopt);
    // The first number, 20, was taken and the 0 meant for the group is still queued.
    EXPECT_EQ(random->values.size(), 1u) << "no second draw for a user outside the test";
}

TEST_F(GroupDraw, EqualSharesKeepDocumentOrderAndGroupsWithoutAShareAreNeverDrawn) {
    const char* test =
        R"({"percent":100,"data":{"Off":{},"Zero":{"distributionPercent":0},"B":{"distributionPercent":50},)"
        R"("A":{"distributionPercent":50}}})";
    // B stands first in the document and takes 0 to 49, A takes 50 to 99. Off and Zero come
    // earlier in the document but cover no number, so even a draw of 0 passes them by.
    EXPECT_EQ(Draw(test, 0, 0), "B");
    EXPECT_EQ(Draw(test, 0, 50), "A");
    EXPECT_EQ(Draw(R"({"percent":100,"data":{}})", 0, 0), std::nullopt);
}

TEST_F(GroupDraw, AShareThatIsNotANumberIsAConversionError) {
    EXPECT_THROW(Draw(R"({"percent":100,"data":{"A":{"distributionPercent":"half"}}})", 0, 0),
                 Core::InvalidCastException);
}

TEST(AbTestManifestModel, PartsOfTheWrongKindFailTheConversion) {
    // In turn: a config that is a string, a percent that is not numeric, and config data that is
    // an array instead of an object.
    for (const char* text : {R"({"config":"12"})", R"({"ab_test":{"percent":"x"}})", R"({"config":{"Data":[1]}})"}) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(AbTestManifestModel::FromJson(Json::parse(text)));
    }
    // Keys of the manifest match in any letter case, and a part that is absent stays null instead
    // of becoming an empty object.
    auto model = AbTestManifestModel::FromJson(Json::parse(R"({"CONFIG":{"version":"7","data":{"k":1}}})"));
    ASSERT_NE(model->remoteConfig, nullptr);
    EXPECT_EQ(model->remoteConfig->version, "7");
    EXPECT_EQ(model->remoteConfig->data, Json::parse(R"({"k":1})"));
    EXPECT_EQ(model->abTest, nullptr);
}
