// The persisted data state: store encodings, loading on a miss, and the write-after-check rule.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "framework/datastate/DataStateService.h"
#include "framework/initialization/InitQueueServiceClass.h"
#include "framework/ioc/Services.h"

using Engine::PlayerPrefs;
using Modules::General::DataStateService;

namespace {

// Drives a service that keeps typed values in an in-memory tree backed by PlayerPrefs. A Get looks
// in the tree first, then loads from the store, and falls back to the given default; a Set updates
// both unless told to leave the store alone. The tests read the store directly to see which side
// changed. The store and the shared service instance are static, so they are cleared around the
// tests that use them.
class DataStateServiceTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::DeleteAll(); }
    void TearDown() override { PlayerPrefs::DeleteAll(); }
    std::shared_ptr<DataStateService> service = std::make_shared<DataStateService>();
};

TEST_F(DataStateServiceTest, MissFillsTheTreeWithTheDefaultWithoutWritingTheStore) {
    std::vector<std::pair<int, int>> heard;
    service->AddListener("k", [&](const std::any& o, const std::any& n) {
        heard.emplace_back(std::any_cast<int>(o), std::any_cast<int>(n));
    });
    EXPECT_EQ(service->Get<int>("k", 10), 10);
    // Filling the tree counts as a change: the listener hears the type's default 0 as the old
    // value and 10 as the new one.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{0, 10}}));
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    // The first default now sits in the tree, so the later default of 20 is ignored.
    EXPECT_EQ(service->Get<int>("k", 20), 10);
}

TEST_F(DataStateServiceTest, TryGetSeesOnlyTheTreeUntilAGetLoadsTheStore) {
    PlayerPrefs::SetInt("k", 4);
    int value = 0;
    // The store holds 4, yet the tree is still empty. Only the Get below copies the value into it,
    // after which TryGet succeeds.
    EXPECT_FALSE(service->TryGet("k", value));
    EXPECT_EQ(service->Get<int>("k", 1), 4);
    EXPECT_TRUE(service->TryGet("k", value));
    EXPECT_EQ(value, 4);
}

TEST_F(DataStateServiceTest, ValuesAreStoredInTheStoreKinds) {
    service->Set<bool>("f", true);
    service->Set<float>("g", 1.5f);
    service->Set<std::string>("s", "text");
    service->Set<Core::DateTime>("t", Core::DateTime(2000, 1, 1, 0, 0, 0, Core::DateTimeKind::Utc));
    service->Set<std::vector<int>>("list", {1, 2});
    EXPECT_EQ(PlayerPrefs::GetInt("f"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("g"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "text");
    // The text is a 64-bit number made of ticks and kind: 630822816000000000 ticks of 100 ns from
    // year 1 to 2000, plus 4611686018427387904 (2 to the power 62) for the UTC kind.
    EXPECT_EQ(PlayerPrefs::GetString("t"), "5242508834427387904");
    EXPECT_EQ(PlayerPrefs::GetString("list"), "[1,2]");

    // A second service starts with an empty tree, so these reads have to decode what the first one
    // stored.
    auto fresh = std::make_shared<DataStateService>();
    EXPECT_TRUE(fresh->Get<bool>("f"));
    EXPECT_EQ(fresh->Get<Core::DateTime>("t"), Core::DateTime(2000, 1, 1, 0, 0, 0, Core::DateTimeKind::Utc));
    EXPECT_EQ(fresh->Get<std::vector<int>>("list"), (std::vector<int>{1, 2}));
}

TEST_F(DataStateServiceTest, SetWithoutPrefsChangesOnlyTheTree) {
    service->Set<bool>("f", true, false);
    EXPECT_FALSE(PlayerPrefs::HasKey("f"));
    // The value must come from the tree here, since the store has no key and the default would be
    // false.
    EXPECT_TRUE(service->Get<bool>("f"));
}

TEST_F(DataStateServiceTest, WrongTypedSetWritesNeitherStoreNorTree) {
    service->Set<int>("p", 3);
    // The tree's type check has to come before the store write. Otherwise the store would hold "x"
    // while the tree still held 3.
    EXPECT_THROW(service->Set<std::string>("p", "x"), Core::InvalidCastException);
    EXPECT_EQ(PlayerPrefs::GetInt("p"), 3);
    EXPECT_EQ(service->Get<int>("p"), 3);
}

TEST_F(DataStateServiceTest, RemoveDeletesStoreKeyAndTreePath) {
    service->Set<int>("a", 5);
    // The name "a" now carries a value of its own and also a child "x"; removing "a" takes both
    // out of the tree.
    service->Set<int>("a.x", 7);
    service->Remove("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    int value = 0;
    EXPECT_FALSE(service->TryGet("a.x", value));
}

TEST_F(DataStateServiceTest, BadStoredDateTimeFailsAndLeavesTheTreeEmpty) {
    PlayerPrefs::SetString("t", "soon");
    EXPECT_THROW(service->Get<Core::DateTime>("t"), Core::FormatException);
    Core::DateTime value;
    // The failed load leaves no entry behind, so a bad text is not mistaken for a loaded value.
    EXPECT_FALSE(service->TryGet("t", value));
}

TEST_F(DataStateServiceTest, InitializeCompletesAndAdoptsItselfWithoutAnEarlierInstance) {
    // With no shared instance present, InitializeService makes the service it is called on the
    // shared one.
    DataStateService::ResetInstanceForTests();
    bool completed = false;
    service->InitializeService(
        nullptr, [&] { completed = true; }, nullptr);
    EXPECT_TRUE(completed);
    EXPECT_EQ(DataStateService::Instance(), service);
    DataStateService::ResetInstanceForTests();
}

}  // namespace

namespace {

// The queue's entry for the service: made by its constructor, started, then registered under the interface.
TEST(DataStateService, QueueEntryCreatesAndRegistersUnderTheInterface) {
    using namespace Modules::General;
    auto cls = InitializationQueue::ServiceClassFor<DataStateService, IDataStateService>(
        "Modules.General.DataStateService, Modules.General", "DataStateService", -667);
    auto created = cls.create({});
    ASSERT_TRUE(created.has_value());
    ASSERT_NE(created->initializable, nullptr);
    // The registration hook is only checked for presence; this test does not call it.
    ASSERT_TRUE(created->registerInstance);
    EXPECT_EQ(cls.attribute->Order, -667);
}

}  // namespace

namespace {

TEST(DataStateService, InstanceIsMadeOnceAndRegisteredInTheHub) {
    // Both statics are cleared, because an instance left from earlier would be returned instead of
    // a new one being made and registered.
    Modules::General::Services::ResetForTests();
    DataStateService::ResetInstanceForTests();
    auto first = DataStateService::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DataStateService::Instance(), first);
    EXPECT_EQ(Modules::General::Services::GetService<Modules::General::IDataStateService>(), first);

    // The queue's object, started later, does not replace the shared one.
    auto queued = std::make_shared<DataStateService>();
    queued->InitializeService(Modules::General::Services::Container(), nullptr, nullptr);
    EXPECT_EQ(DataStateService::Instance(), first);
    DataStateService::ResetInstanceForTests();
    Modules::General::Services::ResetForTests();
}

}  // namespace
