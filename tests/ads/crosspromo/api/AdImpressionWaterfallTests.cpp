// The rotation over promoted apps: installed apps are skipped at every turn, and a refresh keeps the turn.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/crosspromo/api/AdImpressionWaterfall.h"
#include "ads/crosspromo/api/test/TestAdData.h"
#include "core/errors/Exception.h"

using CrossPromo::ApiClient::AdImpressionWaterfall;
using CrossPromo::ApiClient::IInGameVideoAdData;
using CrossPromo::ApiClient::Test::InGameVideoAdData;

namespace {

using Queue = AdImpressionWaterfall<IInGameVideoAdData>;

std::vector<std::shared_ptr<IInGameVideoAdData>> Apps(const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<IInGameVideoAdData>> apps;
    for (const std::string& id : ids) {
        auto app = std::make_shared<InGameVideoAdData>();
        if (!id.empty()) app->appId = id;
        apps.push_back(app);
    }
    return apps;
}

struct Device {
    std::set<std::string> installed;
    std::vector<std::string> asked;
    Queue::InstalledCheck Check() {
        return [this](const std::string& id) {
            asked.push_back(id);
            return installed.count(id) > 0;
        };
    }
};

std::vector<std::string> Take(Queue& queue, int times) {
    std::vector<std::string> taken;
    for (int i = 0; i < times; ++i) {
        auto item = queue.GetNextItem();
        taken.push_back(item ? item->AppId().value_or("<no id>") : "<none>");
    }
    return taken;
}

}  // namespace

TEST(AdImpressionWaterfall, InstalledAppsAreSkippedAndTheTurnWraps) {
    Device device;
    device.installed = {"B"};
    Queue queue(Apps({"A", "B", "C"}), device.Check());
    EXPECT_EQ(Take(queue, 4), (std::vector<std::string>{"A", "C", "A", "C"}));
}

TEST(AdImpressionWaterfall, AnAppWithoutIdIsTakenWithoutAskingTheDevice) {
    Device device;
    Queue queue(Apps({""}), device.Check());
    EXPECT_EQ(Take(queue, 1), std::vector<std::string>{"<no id>"});
    EXPECT_TRUE(device.asked.empty());
}

TEST(AdImpressionWaterfall, WithEveryAppInstalledNothingIsTakenAndTheTurnStartsOver) {
    Device device;
    device.installed = {"A", "B"};
    Queue queue(Apps({"A", "B"}), device.Check());
    EXPECT_EQ(Take(queue, 1), std::vector<std::string>{"<none>"});
    EXPECT_EQ(queue.CurrentIndex(), -1);
    device.installed.erase("B");  // removed while the game runs: noticed at its next turn
    EXPECT_EQ(Take(queue, 2), (std::vector<std::string>{"B", "B"}));
}

TEST(AdImpressionWaterfall, AnEmptyQueueGivesNothingAndKeepsItsTurn) {
    Device device;
    Queue queue({}, device.Check());
    EXPECT_EQ(queue.GetNextItem(), nullptr);
    EXPECT_EQ(queue.CurrentIndex(), -1);
}

TEST(AdImpressionWaterfall, RefreshingKeepsTheTurnWithinTheNewLength) {
    struct Case {
        int taken;           // items taken from the five-app queue before the refresh
        int newCount;        // apps in the new queue
        int indexAfter;      // turn after the refresh
        std::string nextId;  // the next app taken from the new queue
    };
    const Case cases[] = {
        {5, 3, 1, "n2"},   // index 4 -> 1, next is position 2
        {0, 3, -1, "n0"},  // before the first turn stays before it
        {3, 3, 2, "n0"},
        {5, 0, 4, "<none>"},  // an empty new list leaves the index alone
    };
    for (const Case& c : cases) {
        Device device;
        Queue queue(Apps({"a0", "a1", "a2", "a3", "a4"}), device.Check());
        Take(queue, c.taken);
        std::vector<std::string> ids;
        for (int i = 0; i < c.newCount; ++i) ids.push_back("n" + std::to_string(i));
        queue.RefreshQueue(Queue(Apps(ids), device.Check()));
        EXPECT_EQ(queue.Count(), c.newCount);
        EXPECT_EQ(queue.CurrentIndex(), c.indexAfter) << c.taken << " " << c.newCount;
        EXPECT_EQ(Take(queue, 1), std::vector<std::string>{c.nextId}) << c.taken << " " << c.newCount;
    }
}

TEST(AdImpressionWaterfall, TheDeviceIsNeverAskedAboutAnEmptyIdentifier) {
    EXPECT_THROW(CrossPromo::CrossPromoUtils::IsApplicationInstalled(""), Core::ArgumentNullException);
}
