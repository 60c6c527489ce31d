// CommonEvents: names, parameter keys and values, thresholds of the counters, the impression pair.
#include <gtest/gtest.h>

#include <mutex>
#include <ostream>

#include "core/errors/Exception.h"
#include "tests/telemetry/analytics/AnalyticsFixture.h"

using namespace AnalyticsTests;
using Modules::Advertising::AdModule;
using Modules::Analytics::CommonEvents;
using Modules::General::Abstraction::ConversionParameters;

namespace AnalyticsTests {

// Whatever the standard events hand to the manager, in order.
class RecordingManager final : public IAnalyticsManager {
public:
    // One record serves all three kinds of send. Only the fields that belong to the kind are
    // filled: an event leaves conversion null, a conversion leaves parameters null, and an
    // impression leaves both null. A test has to know the kind before it follows either pointer.
    struct Sent {
        std::string kind;  // "event", "conversion", "impression"
        std::string name;
        EventParametersPtr parameters;
        ConversionParametersPtr conversion;
        std::string impressionJsonData;
        std::string adIdentifier;
        float revenue = 0.0f;
        std::string sessionId;
    };
    using Types = std::optional<std::vector<const Core::Type*>>;

    // Keeps the pointer it is given, so the tests read the very parameters the sender built, nulls
    // and key order included.
    void SendEvent(const std::string& eventName, EventParametersPtr parameters) override {
        Sent item;
        item.kind = "event";
        item.name = eventName;
        item.parameters = std::move(parameters);
        sent.push_back(std::move(item));
    }
    // The overloads that take a type or a list of types drop the call. A standard event that went
    // through one of them would be missing from the list and fail the size checks.
    void SendEvent(const Core::Type*, const std::string&, EventParametersPtr) override {}
    void SendEvent(const Types&, const std::string&, EventParametersPtr) override {}
    void SendConversionEvent(const std::string& eventName, ConversionParametersPtr parameters) override {
        Sent item;
        item.kind = "conversion";
        item.name = eventName;
        item.conversion = std::move(parameters);
        sent.push_back(std::move(item));
    }
    void SendConversionEvent(const Core::Type*, const std::string&, ConversionParametersPtr) override {}
    void SendImpressionEvent(const std::string& eventName, const std::string& impressionJsonData,
                             const std::string& adIdentifier, float revenue, const std::string& sessionId) override {
        // The braces fill Sent in the order its fields are declared, and the two nullptrs stand
        // for parameters and conversion. Reordering the struct means reordering this line.
        sent.push_back(
            Sent{"impression", eventName, nullptr, nullptr, impressionJsonData, adIdentifier, revenue, sessionId});
    }
    void SendImpressionEvent(const Core::Type*, const std::string&, const std::string&, const std::string&, float,
                             const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserProperty(const Core::Type*, const std::string&, const std::string&) override {}
    void SetUserProperty(const Types&, const std::string&, const std::string&) override {}

    // Public so that a test can clear it between steps and then count from zero. It has no lock,
    // so sends must come from one thread at a time.
    std::vector<Sent> sent;
};

BREWDOCK_CLASS(RecordingManager, "AnalyticsTests", "RecordingManager") {
    type.Implements<IAnalyticsManager>().Constructor<>();
}

}  // namespace AnalyticsTests

namespace {

// An enum of the tests' own, passed as the result of an ad answer or show. The events carry the
// member's name as their status text, so Success arrives as "Success" and not as 1.
enum class ResultForTests { Error = 0, Success = 1 };
BREWDOCK_ENUM_MEMBERS(ResultForTests, Error, Success)

// The unlock event is marked obsolete; the gift screen still calls it, and so do these tests.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
void SendUnlockContent(CommonEvents::UnlockType type, const CommonEvents::Text& name) {
    // Level and category are fixed; only the type and the name vary between callers. Keeping the
    // call in one function keeps the silenced warning to these few lines.
    CommonEvents::SendUnlockContent(7, type, std::string("Cup"), name);
}
#pragma GCC diagnostic pop

// Puts the recorder in the manager's place, so these tests see what CommonEvents hands over before
// any back end is involved.
class CommonEventsTest : public AnalyticsFixture {
protected:
    // The registered singleton and the fixture's pointer are the same object. That is why a test
    // can call the static CommonEvents functions and then read the result from manager->sent.
    void SetUp() override {
        AnalyticsFixture::SetUp();
        Modules::General::Services::CreateServiceSingleton<IAnalyticsManager, RecordingManager>(manager);
    }
    // Repeats are kept, so a comparison with this list checks how often each event was sent as
    // well as the order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& item : manager->sent) names.push_back(item.name);
        return names;
    }
    // The keys of the last event, in order.
    std::vector<std::string> Keys() const {
        // Needs at least one recorded send, and the last one must be an event: for a conversion or
        // an impression the parameters are null.
        std::vector<std::string> keys;
        for (const auto& [key, value] : *manager->sent.back().parameters) keys.push_back(key);
        return keys;
    }
    // The result tells a null value from an empty text: std::nullopt means the key is there with
    // null, "" means an empty string. It reads the last record, so something must have been sent
    // before.
    std::optional<std::string> Last(const std::string& key) const { return manager->sent.back().parameters->At(key); }
    // Each test gets a new fixture object and so an empty list. Shared ownership lets the same
    // recorder be registered again after Kill, with its earlier records intact.
    std::shared_ptr<RecordingManager> manager = std::make_shared<RecordingManager>();
};

}  // namespace

// Traces one running total: 2500 sends 2000, 2900 stays within the same thousand and sends
// nothing, 3000 sends 3000. The amount is the total cut down to whole thousands, not the sum just
// added.
TEST_F(CommonEventsTest, EarnedAndSpentCurrencySendTheTotalInWholeThousandsOncePerThousandCrossed) {
    using Send = void (*)(int);
    // Both functions run through the same steps, which also shows that their totals are separate.
    // With a shared total the second pass would start from 3000, reach 5500 and report 5000
    // instead of 2000.
    for (auto [send, event] :
         {std::pair<Send, const char*>{&CommonEvents::SendEarnedSoftCurrency, "earned_soft_currency"},
          std::pair<Send, const char*>{&CommonEvents::SendSpentSoftCurrency, "spent_soft_currency"}}) {
        manager->sent.clear();
        // This step passes both 1000 and 2000, yet one event is expected, carrying the higher
        // threshold.
        send(2500);
        ASSERT_EQ(Names(), (std::vector<std::string>{event}));
        EXPECT_EQ(Last("amount"), "2000");
        send(400);
        EXPECT_EQ(manager->sent.size(), 1u) << "2900 crosses nothing";
        send(100);
        ASSERT_EQ(manager->sent.size(), 2u);
        EXPECT_EQ(Last("amount"), "3000");
    }
}

TEST_F(CommonEventsTest, TheCurrencyCountersSurviveARestart) {
    // 900 is below the first thousand and sends nothing. The later 100 can reach 1000 only if the
    // 900 was stored and read back.
    CommonEvents::SendEarnedSoftCurrency(900);
    // The save has to come before Kill, which keeps only what was flushed to the store.
    Engine::PlayerPrefs::Save();
    Kill();
    // The same recorder is registered for the second run, so the single name expected below covers
    // both runs and proves that the first one was silent.
    Modules::General::Services::CreateServiceSingleton<IAnalyticsManager, RecordingManager>(manager);
    CommonEvents::SendEarnedSoftCurrency(100);
    ASSERT_EQ(Names(), (std::vector<std::string>{"earned_soft_currency"}));
    EXPECT_EQ(Last("amount"), "1000");
}

// Each pair holds a level and whether the event is expected for it.
class MatchesCount : public CommonEventsTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(MatchesCount, IsSentOnlyAtTheListedLevelsAndEveryTenthUpTo200) {
    const auto [level, sent] = GetParam();
    CommonEvents::SendMatchesCount(level);
    ASSERT_EQ(manager->sent.size(), sent ? 1u : 0u);
    // With nothing sent there is no last record, so the name and count may be read only in this
    // branch.
    if (sent) {
        EXPECT_EQ(manager->sent[0].name, "matches_count");
        EXPECT_EQ(Last("count"), std::to_string(level));
    }
}

// 1, 3, 7 and 15 are not multiples of ten and must be listed one by one; 25 shows that multiples
// of five do not count. 190 and 200 lie inside the range of tens, 210 beyond it. 0 divides by ten
// as well but must send nothing.
INSTANTIATE_TEST_SUITE_P(Levels, MatchesCount,
                         ::testing::Values(std::pair{1, true}, std::pair{3, true}, std::pair{7, true},
                                           std::pair{10, true}, std::pair{15, true}, std::pair{20, true},
                                           std::pair{30, true}, std::pair{200, true}, std::pair{2, false},
                                           std::pair{25, false}, std::pair{210, false}, std::pair{190, true},
                                           std::pair{0, false}));

// Each pair holds a revenue and whether a conversion event is expected after the impression.
class ImpressionRevenue : public CommonEventsTest, public ::testing::WithParamInterface<std::pair<float, bool>> {};

// The impression goes out first and for every revenue tried here; the range check holds back the
// conversion alone. The platform text becomes part of the impression's name: "max" gives
// af_max_ilrd_revenue.
TEST_P(ImpressionRevenue, SendsTheConversionOnlyForRevenueFromZeroToOne) {
    const auto [revenue, withConversion] = GetParam();
    CommonEvents::SendImpressionData("max", R"({"network_name":"AdMob"})", std::string("unit"), revenue);
    ASSERT_EQ(manager->sent.size(), withConversion ? 2u : 1u);
    EXPECT_EQ(manager->sent[0].kind, "impression");
    EXPECT_EQ(manager->sent[0].name, "af_max_ilrd_revenue");
    // Exact float comparison is right here, because the revenue must pass through unchanged, even
    // when it is negative.
    EXPECT_EQ(manager->sent[0].revenue, revenue);
    if (withConversion) {
        EXPECT_EQ(manager->sent[1].kind, "conversion");
        EXPECT_EQ(manager->sent[1].name, "ad_impression");
    }
}

// One value below the range, one above it and both bounds: 0 and 1 themselves still send the
// conversion.
INSTANTIATE_TEST_SUITE_P(Revenues, ImpressionRevenue,
                         ::testing::Values(std::pair{-0.01f, false}, std::pair{1.5f, false}, std::pair{0.0f, true},
                                           std::pair{1.0f, true}));

TEST_F(CommonEventsTest, TheImpressionConversionCarriesTheRecordsMembersInOrderWithTheRevenueAsANumber) {
    // Starts a session so that there is a non-empty id to look for in the impression.
    CommonEvents::SendSessionStart();
    const std::string session = CommonEvents::SessionId();
    // Drops the session_start record. After this, index 0 is the impression and index 1 the
    // conversion.
    manager->sent.clear();
    // The record has no network_name, to show that a missing member becomes an empty text while
    // its key stays. The unit name must come from max_ad_unit_id in the record, "u1", and not from
    // the separate argument "unit".
    CommonEvents::SendImpressionData(
        "max",
        R"({"max_ad_unit_id":"u1","ad_format":"INTER","placement":"p","network_placement":"np",)"
        R"("waterfall_info_name":"w","waterfall_info_test_name":"wt"})",
        std::string("unit"), 0.1f);
    ASSERT_EQ(manager->sent.size(), 2u);
    EXPECT_EQ(manager->sent[0].adIdentifier, "unit");
    EXPECT_EQ(manager->sent[0].sessionId, session);
    const ConversionParameters& conversion = *manager->sent[1].conversion;
    std::vector<std::string> keys;
    for (const auto& [key, value] : conversion) keys.push_back(key);
    // The order is part of the check. value and currency sit in the middle of the list although
    // the record has no such members.
    EXPECT_EQ(keys, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value",
                                              "currency", "placement", "network_placement", "waterfall_info_name",
                                              "waterfall_info_test_name"}));
    // std::get throws when the variant holds another type, so these lines check the type of each
    // value along with its content.
    EXPECT_EQ(std::get<std::string>(conversion.At("ad_source")), "") << "no network_name";
    EXPECT_EQ(std::get<std::string>(conversion.At("ad_unit_name")), "u1");
    // Widening 0.1f to double gives about 0.10000000149, which is not equal to 0.1. The comparison
    // therefore holds only if the revenue is converted by its short decimal form; a plain cast
    // would fail here.
    EXPECT_EQ(std::get<double>(conversion.At("value")), 0.1);
    EXPECT_EQ(std::get<std::string>(conversion.At("currency")), "USD");
    EXPECT_EQ(std::get<std::string>(conversion.At("waterfall_info_test_name")), "wt");
}

// Text that is not JSON must neither throw nor hold back the conversion: both events are still
// sent.
TEST_F(CommonEventsTest, AnUnreadableImpressionRecordGivesEmptyMembers) {
    CommonEvents::SendImpressionData("max", "not json", std::nullopt, 0.5f);
    ASSERT_EQ(manager->sent.size(), 2u);
    for (const auto& [key, value] : *manager->sent[1].conversion) {
        // These three do not depend on the record. value must be skipped for another reason too:
        // it holds a double, and std::get for a string would throw.
        if (key != "ad_platform" && key != "value" && key != "currency") {
            EXPECT_EQ(std::get<std::string>(value), "") << key;
        }
    }
}

// Without a session the id is an empty text, not null and not a missing key. Once a session has
// started, later events repeat its id until the next start.
TEST_F(CommonEventsTest, EventsBeforeTheFirstSessionStartCarryAnEmptySessionId) {
    CommonEvents::SendAdClick("max", "interstitial", std::string("unit"), std::string("level_start"));
    EXPECT_EQ(Last("session_id"), "");
    // The new id must be in place before the event is built, because session_start already carries
    // it.
    CommonEvents::SendSessionStart();
    const std::string session = CommonEvents::SessionId();
    EXPECT_EQ(manager->sent.back().name, "session_start");
    EXPECT_EQ(Last("session_id"), session);
    CommonEvents::SendLevelStart(4);
    EXPECT_EQ(Last("session_id"), session);
}

TEST_F(CommonEventsTest, TheSessionIdIsTheLocalTimeInMillisecondsWithSeventeenDecimals) {
    CommonEvents::SendSessionStart();
    const std::string id = CommonEvents::SessionId();
    // A tick is 100 nanoseconds, so 10000 of them make a millisecond. The comparison relies on the
    // test clock standing still between the start of the session and this line.
    const double expected = static_cast<double>(Core::DateTime::Now().Ticks()) / 10000.0;
    // Must come before the index below: size() is unsigned, and subtracting 18 from a shorter
    // length would wrap round. It also leaves at least one digit before the point.
    ASSERT_GT(id.size(), 18u);
    // Seventeen decimals and the point make eighteen characters, so the point is the eighteenth
    // from the end.
    EXPECT_EQ(id[id.size() - 18], '.');
    // Rules out a sign, an exponent and a decimal comma.
    EXPECT_EQ(id.find_first_not_of("0123456789."), std::string::npos) << id;
    EXPECT_DOUBLE_EQ(std::stod(id), expected);
}

TEST_F(CommonEventsTest, ADuplicateOptionalKeyFailsTheLevelEventsAndSendsNothing) {
    // session_id is a key the level events set themselves, so adding this pair collides with it.
    EventParameters optional{{"session_id", "mine"}};
    EXPECT_THROW(CommonEvents::SendLevelStart(3, "", &optional), Core::ArgumentException);
    EXPECT_THROW(CommonEvents::SendLevelFinish(3, 40, CommonEvents::LevelResult::Complete, "", &optional),
                 Core::ArgumentException);
    // The exception has to come while the parameters are being built, before anything reaches the
    // manager.
    EXPECT_TRUE(manager->sent.empty());
    // EXPECT_THROW looks at the type alone, so the call is repeated to read the message, which
    // must name the key. That the call throws is settled by the checks above.
    try {
        CommonEvents::SendLevelStart(3, "", &optional);
    } catch (const Core::ArgumentException& error) {
        EXPECT_EQ(error.Message(), "An item with the same key has already been added. Key: session_id");
    }
}

TEST_F(CommonEventsTest, LevelEventsOmitAnEmptyIdAndAppendTheOptionalPairs) {
    EventParameters optional{{"mode", "hard"}};
    // The empty id leaves out the level_id key altogether, and the optional pair goes to the end,
    // after session_id.
    CommonEvents::SendLevelStart(3, "", &optional);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"level_number", "session_id", "mode"}));
    // Now an id is given and no optional pairs: level_id appears and takes its place after
    // session_id.
    CommonEvents::SendLevelFinish(3, 41, CommonEvents::LevelResult::Fail, "lvl-3");
    EXPECT_EQ(Keys(), (std::vector<std::string>{"level_number", "time", "status", "session_id", "level_id"}));
    // Numbers travel as text, and the result as the name of its enum member.
    EXPECT_EQ(Last("time"), "41");
    EXPECT_EQ(Last("status"), "Fail");
    EXPECT_EQ(Last("level_id"), "lvl-3");
}

// One row of the catalogue: the test's name, the call to make, the event name expected and the
// keys in their order.
struct StandardEvent {
    const char* name;
    // The rows are built when the tests are registered, before any fixture exists. The call is
    // stored here and runs in the test body, when the recorder is in place.
    std::function<void()> send;
    const char* event;
    std::vector<std::string> keys;
};
// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// StandardEvent. Failures then show the row's name.
void PrintTo(const StandardEvent& value, std::ostream* out) { *out << value.name; }

class StandardEvents : public CommonEventsTest, public ::testing::WithParamInterface<StandardEvent> {};

// The size check also proves that a call sends its one event and nothing beside it.
TEST_P(StandardEvents, HaveTheirNameAndKeysInOrder) {
    GetParam().send();
    ASSERT_EQ(manager->sent.size(), 1u);
    EXPECT_EQ(manager->sent[0].name, GetParam().event);
    EXPECT_EQ(Keys(), GetParam().keys);
}

// Ad events join platform, format and action, so "max" and "interstitial" give
// max_interstitial_request. SubLevelStart passes an id and gets level_id as its last key;
// SubLevelFinish passes none and has no such key. The row names become test names, so they must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, StandardEvents,
    ::testing::Values(
        StandardEvent{"Request",
                      [] { CommonEvents::SendAdRequest("max", "interstitial", std::string("u"), 1); },
                      "max_interstitial_request",
                      {"unit_id", "session_id", "ad_counter", "eventId"}},
        StandardEvent{"Answer",
                      [] {
                          // The error text is null here, yet error_description is still among the
                          // expected keys: a null keeps its key, unlike an empty level id.
                          CommonEvents::SendAdRespond("max", "video", 120, ResultForTests::Success, std::nullopt,
                                                      std::string("u"), 2);
                      },
                      "max_video_answer",
                      {"delay", "unit_id", "status", "error_description", "session_id", "ad_counter", "eventId"}},
        StandardEvent{"Show",
                      [] {
                          // One of the texts is null here as well, and all nine keys are still
                          // expected.
                          CommonEvents::SendAdShow("editor", "banner", ResultForTests::Error, 0, std::string("e"),
                                                   std::nullopt, std::string("p"), 3);
                      },
                      "editor_banner_show",
                      {"delay", "placement", "unit_id", "status", "error_description", "send_time", "session_id",
                       "ad_counter", "eventId"}},
        StandardEvent{"Click",
                      [] { CommonEvents::SendAdClick("max", "video", std::nullopt, std::nullopt); },
                      "max_video_click",
                      {"placement", "unit_id", "session_id"}},
        StandardEvent{"Expire",
                      [] { CommonEvents::SendAdExpire("max", "video", 5, std::string("u")); },
                      "max_video_expire",
                      {"unit_id", "delay", "session_id"}},
        StandardEvent{"AvailabilityCheck",
                      [] {
                          CommonEvents::SendAdAvailabilityCheck("max", "interstitial", false, std::string("p"),
                                                                std::nullopt, 4);
                      },
                      "max_interstitial_availability_check",
                      {"ad_availability_status", "session_id", "placement", "error_description", "send_time",
                       "ad_counter", "eventId"}},
        StandardEvent{
            "SessionFinish", [] { CommonEvents::SendSessionFinish(12); }, "session_finish", {"time", "session_id"}},
        StandardEvent{"SubLevelStart",
                      [] { CommonEvents::SendSubLevelStart(2, 1, "id"); },
                      "sublevel_start",
                      {"sublevel_number", "level_number", "session_id", "level_id"}},
        StandardEvent{"SubLevelFinish",
                      [] { CommonEvents::SendSubLevelFinish(2, 1, 30, CommonEvents::LevelResult::Skip); },
                      "sublevel_finish",
                      {"sublevel_number", "time", "status", "level_number", "session_id"}},
        StandardEvent{"UnlockContent",
                      [] { SendUnlockContent(CommonEvents::UnlockType::Other, std::string("Castle")); },
                      "unlock_content",
                      {"level_number", "unlock_type", "category", "name", "session_id"}},
        StandardEvent{"Playtime", [] { CommonEvents::SendPlaytime(15); }, "playtime", {"count"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommonEventsTest, AdParametersCarryTheirTextsWithNullsLeftNull) {
    CommonEvents::SendAdShow("max", "interstitial", ResultForTests::Success, 250, std::nullopt, std::string("unit"),
                             std::nullopt, 7);
    EXPECT_EQ(Last("delay"), "250");
    EXPECT_EQ(Last("status"), "Success");
    EXPECT_EQ(Last("error_description"), std::nullopt);
    EXPECT_EQ(Last("placement"), std::nullopt);
    EXPECT_EQ(Last("ad_counter"), "7");
    // The time of sending is written in UTC, while the session id is built from local time.
    EXPECT_EQ(Last("send_time"), "03/01/2024 12:05:00") << "UTC";
    // The dereference needs a non-null value, and std::stoi throws if the text does not begin with
    // a number.
    const int eventId = std::stoi(*Last("eventId"));
    // eventId is the millisecond part of the current time, 0 to 999. It matches here because the
    // clock does not move between the send and this line.
    EXPECT_EQ(eventId, Core::DateTime::Now().Millisecond());
    CommonEvents::SendAdAvailabilityCheck("max", "video", true, std::nullopt, std::nullopt, 1);
    // A bool is written with a capital letter, "True".
    EXPECT_EQ(Last("ad_availability_status"), "True");
    // A null content name is accepted and the event still goes out.
    SendUnlockContent(CommonEvents::UnlockType::DailyGift, std::nullopt);
    EXPECT_EQ(Last("unlock_type"), "DailyGift");
}

// Each show raises the counter of its own kind and a combined one, and the two reach their
// thresholds independently.
TEST_F(CommonEventsTest, MarketingCountersSendAtTheFirstShowAndEveryFifthAndNeverForBanners) {
    CommonEvents::SendAdShowOptimizationEvent(AdModule::RewardedVideo);
    ASSERT_EQ(Names(), (std::vector<std::string>{"rewarded_shown", "interstitials_and_rewarded_shown"}));
    EXPECT_EQ(*manager->sent[0].parameters->At("count"), "1");
    EXPECT_EQ(*manager->sent[1].parameters->At("count"), "1");
    manager->sent.clear();
    CommonEvents::SendAdShowOptimizationEvent(AdModule::Banner);
    CommonEvents::SendAdShowOptimizationEvent(AdModule::None);
    EXPECT_TRUE(manager->sent.empty());
    // The first of the three sends interstitials_shown with its own count at 1. The combined
    // counter, already at 1 from the rewarded video, goes through 2, 3 and 4 in silence.
    for (int i = 0; i < 3; ++i) CommonEvents::SendAdShowOptimizationEvent(AdModule::Interstitial);
    EXPECT_EQ(Names(), (std::vector<std::string>{"interstitials_shown"}));
    // The fourth interstitial is no threshold for its own counter, but it is the fifth show in the
    // combined one, so only that event is added.
    CommonEvents::SendAdShowOptimizationEvent(AdModule::Interstitial);
    ASSERT_EQ(Names(), (std::vector<std::string>{"interstitials_shown", "interstitials_and_rewarded_shown"}))
        << "the fifth show of either kind";
    EXPECT_EQ(Last("count"), "5");
}

// These counters have no threshold: each call sends the new count. Skins and mini games are
// counted apart, so the mini game reports 1 after two skins.
TEST_F(CommonEventsTest, UnlockCountersSendEveryTime) {
    CommonEvents::SendSkinUnlocking();
    CommonEvents::SendSkinUnlocking();
    CommonEvents::SendMiniGameUnlock();
    EXPECT_EQ(Names(), (std::vector<std::string>{"skins_unlocked", "skins_unlocked", "mini_games_unlocked"}));
    EXPECT_EQ(*manager->sent[1].parameters->At("count"), "2");
    EXPECT_EQ(Last("count"), "1");
}

// A missing manager must surface as an exception; the event is not dropped in silence.
TEST_F(CommonEventsTest, WithoutAManagerAnEventFails) {
    Modules::General::Services::ResetForTests();
    EXPECT_THROW(CommonEvents::SendPlaytime(5), Core::NullReferenceException);
}
