// AnalyticsManager: the four stored caches before the processor exists, their delivery afterwards, typed items,
// unreadable caches.
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "core/errors/Exception.h"
#include "tests/telemetry/analytics/AnalyticsFixture.h"

using namespace AnalyticsTests;
using Modules::General::Abstraction::ConversionParameters;

namespace {

// Exercises the analytics manager through launches in which the one back end holds back its
// status, so the manager exists without a processor and queues what is sent to it. Reporting
// success and running one frame brings the processor up, and later sends flush what was queued.
// Events, conversions, impressions and user properties have separate queues, mirrored as JSON in
// PlayerPrefs, so a test can kill the session, launch again and find the items still there. Text
// meant to be read at load time therefore has to be stored before the launch.
class AnalyticsManagerTest : public AnalyticsFixture {
protected:
    // The processor waits for this back end, so the manager caches until Start().
    void LaunchWaiting() {
        // Without a status the back end stays silent at Initialize. With one set it would report
        // by itself, and the processor could come up before the test has cached anything.
        adjust->statusAtInitialize.reset();
        Launch({adjust});
        // A fatal assertion returns from this helper only; the calling test carries on after it.
        ASSERT_NE(Manager(), nullptr);
        ASSERT_EQ(Processor(), nullptr);
    }
    void Start() {
        // The report alone does not bring the processor up. It is announced on a tick, so the
        // frame has to come after the report, and a test that needs onQueueComplete has to set it
        // before calling Start().
        adjust->Report(InitializationStatus::Success);
        Frame(0.0f);
        ASSERT_NE(Processor(), nullptr);
    }
    // The cached lists and ValidateCacheForTypes are reached through the concrete class, so the
    // pointer from Manager() is cast down. The result is null if another implementation is
    // registered.
    std::shared_ptr<AnalyticsManager> Concrete() { return std::dynamic_pointer_cast<AnalyticsManager>(Manager()); }
    static ConversionParametersPtr Conversion(std::initializer_list<ConversionParameters::Entry> entries) {
        return std::make_shared<ConversionParameters>(entries);
    }
};

}  // namespace

TEST_F(AnalyticsManagerTest, EventsBeforeTheProcessorAreStoredThenDeliveredInOrderByTheNextSend) {
    LaunchWaiting();
    Manager()->SendEvent("e1", Parameters({{"k", "v"}}));
    Manager()->SendEvent("e2", nullptr);
    Manager()->SendEvent("e3", Parameters({{"n", std::nullopt}}));
    // The type is null because no back end was named. A missing map and an unset value stay
    // distinct: e2 is stored with null parameters, e3 with a map whose key n holds null.
    EXPECT_EQ(Stored(AnalyticsManager::AnalyticsEventCache),
              R"([{"type":null,"eventName":"e1","parameters":{"k":"v"}},)"
              R"({"type":null,"eventName":"e2","parameters":null},)"
              R"({"type":null,"eventName":"e3","parameters":{"n":null}}])");
    EXPECT_TRUE(adjust->Sent().empty());

    // The first send after the registration, as the next service in the queue would make it.
    bool keptAfterE4 = true;
    // Runs inside Start(), before the tracker's own session_start, which is why e4 comes fourth
    // below. keptAfterE4 begins as true so that the later check also fails if this callback never
    // runs.
    onQueueComplete = [&] {
        Manager()->SendEvent("e4", nullptr);
        keptAfterE4 = Engine::PlayerPrefs::HasKey(AnalyticsManager::AnalyticsEventCache);
    };
    Start();
    EXPECT_EQ(adjust->Sent(), (std::vector<std::string>{"e1", "e2", "e3", "e4", "session_start"}));
    // Indexed from the end because set-up calls such as Initialize are recorded in the same list.
    // The last five calls are the five sends, so size minus 5 is e1.
    EXPECT_EQ(adjust->Calls()[adjust->Calls().size() - 5].line, "event e1 {k=v}");
    EXPECT_FALSE(keptAfterE4) << "the key is deleted rather than left holding []";
    EXPECT_TRUE(Concrete()->CachedEvents().empty());
}

// Each kind has its own cache, and a send flushes the cache of its own kind before going out
// itself. The stored item therefore precedes the new one in every pair: property before property2,
// impression before impression2, conversion before conversion2.
TEST_F(AnalyticsManagerTest, AKillDuringCachingDeliversEachKindAtItsFirstSendOfTheNextLaunch) {
    LaunchWaiting();
    Manager()->SendEvent("plain", Parameters({{"k", "v"}}));
    // One value of each kind, text, integer and floating point, to show that all three come back
    // from the store with their kind intact. 0.25 is exact in binary, so its printed form is
    // stable.
    Manager()->SendConversionEvent(
        "conversion", Conversion({{"text", std::string("t")}, {"count", std::int64_t{3}}, {"value", 0.25}}));
    Manager()->SendImpressionEvent("impression", "{}", "unit", 0.5f, "session");
    Manager()->SetUserProperty("property", "p");
    Kill();

    // A fresh back end starts with no recorded calls, so whatever it holds later was delivered in
    // the second launch.
    adjust = std::make_shared<ScriptedAdjust>();
    LaunchWaiting();
    Start();  // the tracker's "session_start" is the first plain send
    Manager()->SetUserProperty("property2", "q");
    Manager()->SendImpressionEvent("impression2", "{}", "unit", 1.0f, "s2");
    Manager()->SendConversionEvent("conversion2", nullptr);
    EXPECT_EQ(adjust->Sent(), (std::vector<std::string>{"plain", "session_start", "property", "property2", "impression",
                                                        "impression2", "conversion", "conversion2"}));
    const std::vector<std::string> lines = adjust->Lines();
    for (const char* line : {"event plain {k=v}", "property property=p", "impression impression {} unit 0.5 session",
                             R"(conversion conversion {text="t", count=3, value=0.25})"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
    for (const char* key :
         {AnalyticsManager::AnalyticsEventCache, AnalyticsManager::AnalyticsConversionEventCache,
          AnalyticsManager::AnalyticsImpressionEventCache, AnalyticsManager::AnalyticsPropertyCache}) {
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(key)) << key;
    }
}

// A flush sends the items one by one and deletes the store after the last one. If a back end
// throws halfway, the exception leaves through the caller's SendEvent, the cache stays whole and
// the next flush starts again from the first item. Delivery is thus at least once: e1 arrives
// twice here. The event whose send triggered the broken flush is neither delivered nor cached.
TEST_F(AnalyticsManagerTest, ABackEndThrowingDuringAFlushReachesTheSenderAndTheNextFlushDeliversAgain) {
    LaunchWaiting();
    for (const char* name : {"e1", "refused", "e3"}) Manager()->SendEvent(name, nullptr);
    Kill();

    adjust = std::make_shared<ScriptedAdjust>();
    adjust->throwOn = "refused";
    std::vector<std::string> sentWhenThrown;
    std::string storedWhenThrown;
    bool threw = false;
    onQueueComplete = [&] {
        try {
            Manager()->SendEvent("next", nullptr);
        } catch (const std::runtime_error&) {
            threw = true;
        }
        // Captured here and not after Start(), because the tracker's session_start follows in the
        // same start-up and flushes the cache again.
        sentWhenThrown = adjust->Sent();
        storedWhenThrown = Stored(AnalyticsManager::AnalyticsEventCache);
        // Has to be cleared before the tracker's send, which would otherwise hit the same
        // exception.
        adjust->throwOn.clear();
    };
    LaunchWaiting();
    // Read after the relaunch and before any flush, as the reference for the text seen when the
    // back end threw.
    const std::string stored = Stored(AnalyticsManager::AnalyticsEventCache);
    Start();
    EXPECT_TRUE(threw);
    EXPECT_EQ(sentWhenThrown, (std::vector<std::string>{"e1"}));
    EXPECT_EQ(adjust->Sent(), (std::vector<std::string>{"e1", "e1", "refused", "e3", "session_start"}))
        << "the tracker's first send flushed all three again; \"next\" never went out";
    EXPECT_EQ(storedWhenThrown, stored) << "the store is untouched by a broken flush";
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AnalyticsManager::AnalyticsEventCache));
}

// The session_start, p1 and p2 sends all go through the plain event cache and leave the conversion
// cache alone. Only c2 flushes it, which puts c1 directly before c2.
TEST_F(AnalyticsManagerTest, ACachedConversionEventWaitsThroughPlainSendsForTheNextConversion) {
    LaunchWaiting();
    Manager()->SendConversionEvent("c1", Conversion({{"value", 1.5}}));
    Start();
    Manager()->SendEvent("p1", nullptr);
    Manager()->SendEvent("p2", nullptr);
    EXPECT_EQ(adjust->Count("c1"), 0);
    EXPECT_EQ(Concrete()->CachedConversionEvents().size(), 1u);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(AnalyticsManager::AnalyticsConversionEventCache));

    Manager()->SendConversionEvent("c2", nullptr);
    const std::vector<std::string> sent = adjust->Sent();
    EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()), (std::vector<std::string>{"c1", "c2"}));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AnalyticsManager::AnalyticsConversionEventCache));
}

// With the processor running, a plain event for a back end that was not launched is kept for a
// later launch, while conversions, properties and impressions for it are discarded. Code that
// changes one of the four paths should not assume that the others behave alike.
TEST_F(AnalyticsManagerTest, ATypedPlainEventForAStoppedBackEndStaysWhileATypedConversionForItIsDropped) {
    LaunchAndStart({adjust});
    const Core::Type* stopped = Core::TypeOf<ScriptedFirebase>();
    Manager()->SendEvent(stopped, "typed", Parameters({{"k", "v"}}));
    // Two plain sends give the waiting item two chances to be lost or queued again; the cache must
    // still hold exactly one afterwards.
    Manager()->SendEvent("plain1", nullptr);
    Manager()->SendEvent("plain2", nullptr);
    ASSERT_EQ(Concrete()->CachedEvents().size(), 1u);
    EXPECT_EQ(Concrete()->CachedEvents()[0].type, stopped);
    EXPECT_EQ(Stored(AnalyticsManager::AnalyticsEventCache),
              R"([{"type":"AnalyticsTests.ScriptedFirebase","eventName":"typed","parameters":{"k":"v"}}])");

    Manager()->SendConversionEvent(stopped, "typed_conversion", nullptr);
    Manager()->SetUserProperty(stopped, "typed_property", "x");
    Manager()->SendImpressionEvent(stopped, "typed_impression", "{}", "", 0.1f, "");
    EXPECT_TRUE(Concrete()->CachedConversionEvents().empty());
    EXPECT_TRUE(Concrete()->CachedUserProperties().empty());
    EXPECT_TRUE(Concrete()->CachedImpressionEvents().empty());
    for (const char* name : {"typed", "typed_conversion", "typed_property", "typed_impression"}) {
        EXPECT_EQ(adjust->Count(name), 0) << name;
    }
}

TEST_F(AnalyticsManagerTest, ATypedEventReachesOnlyItsRunningBackEnd) {
    LaunchAndStart({adjust, firebase});
    Manager()->SendEvent(Core::TypeOf<ScriptedFirebase>(), "typed", nullptr);
    Manager()->SendConversionEvent(Core::TypeOf<ScriptedAdjust>(), "typed_conversion", nullptr);
    EXPECT_EQ(firebase->Count("typed"), 1);
    EXPECT_EQ(adjust->Count("typed"), 0);
    EXPECT_EQ(adjust->Count("typed_conversion"), 1);
    EXPECT_EQ(firebase->Count("typed_conversion"), 0);
    EXPECT_TRUE(Concrete()->CachedEvents().empty());
}

// The type is stored by name, so it has to be resolved back to the same class at the next load.
// The first launch has no Firebase back end; the second has one, and the item goes there and not
// to Adjust.
TEST_F(AnalyticsManagerTest, AStoredTypedItemFindsItsBackEndOnTheNextLaunch) {
    LaunchWaiting();
    Manager()->SendEvent(Core::TypeOf<ScriptedFirebase>(), "for_firebase", nullptr);
    Kill();
    adjust = std::make_shared<ScriptedAdjust>();
    LaunchAndStart({adjust, firebase});
    Manager()->SendEvent("next", nullptr);
    EXPECT_EQ(firebase->Count("for_firebase"), 1);
    EXPECT_EQ(adjust->Count("for_firebase"), 0);
    EXPECT_TRUE(Concrete()->CachedEvents().empty());
}

TEST_F(AnalyticsManagerTest, SeveralTypesSendOncePerTypeInOrderAndNoListSendsNothing) {
    LaunchAndStart({adjust, firebase});
    // Start-up may already have sent something, so the checks compare with counts taken now and
    // not with zero.
    const size_t adjustBefore = adjust->Sent().size();
    const size_t firebaseBefore = firebase->Sent().size();
    // An empty list and an absent list both mean no receiver. Neither falls back to the untyped
    // send, which would reach both back ends.
    Manager()->SendEvent(std::vector<const Core::Type*>{}, "none", nullptr);
    Manager()->SendEvent(std::nullopt, "none", nullptr);
    Manager()->SetUserProperty(std::nullopt, "none", "x");
    EXPECT_EQ(adjust->Sent().size(), adjustBefore);
    EXPECT_EQ(firebase->Sent().size(), firebaseBefore);

    const std::vector<const Core::Type*> both{Core::TypeOf<ScriptedFirebase>(), Core::TypeOf<ScriptedAdjust>()};
    Manager()->SendEvent(both, "both", nullptr);
    Manager()->SetUserProperty(both, "both_property", "x");
    EXPECT_EQ(adjust->Sent().back(), "both_property");
    EXPECT_EQ(firebase->Sent().back(), "both_property");
    EXPECT_EQ(adjust->Sent()[adjust->Sent().size() - 2], "both");
}

// The cast selects the overload that takes a single type. The processor is still missing here, so
// an event that slipped past the null check would show up in the cache.
TEST_F(AnalyticsManagerTest, ATypedSendWithoutATypeIsRefused) {
    LaunchWaiting();
    EXPECT_THROW(Manager()->SendEvent(static_cast<const Core::Type*>(nullptr), "e", nullptr),
                 Core::ArgumentNullException);
    EXPECT_TRUE(Concrete()->CachedEvents().empty());
}

// Of the three events only for_firebase is removed, since its type is not in the given list. The
// stored text is rewritten to match, and the property cache, left with no items, loses its key
// altogether.
TEST_F(AnalyticsManagerTest, ValidateCacheForTypesKeepsUntypedItemsAndTheGivenTypes) {
    LaunchWaiting();
    Manager()->SendEvent("untyped", nullptr);
    Manager()->SendEvent(Core::TypeOf<ScriptedAdjust>(), "for_adjust", nullptr);
    Manager()->SendEvent(Core::TypeOf<ScriptedFirebase>(), "for_firebase", nullptr);
    Manager()->SetUserProperty(Core::TypeOf<ScriptedFirebase>(), "firebase_property", "x");
    Concrete()->ValidateCacheForTypes({Core::TypeOf<ScriptedAdjust>()});
    std::vector<std::string> names;
    for (const auto& item : Concrete()->CachedEvents()) names.push_back(item.eventName);
    EXPECT_EQ(names, (std::vector<std::string>{"untyped", "for_adjust"}));
    EXPECT_TRUE(Concrete()->CachedUserProperties().empty());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(AnalyticsManager::AnalyticsPropertyCache));
    EXPECT_EQ(Stored(AnalyticsManager::AnalyticsEventCache),
              R"([{"type":null,"eventName":"untyped","parameters":null},)"
              R"({"type":"AnalyticsTests.ScriptedAdjust","eventName":"for_adjust","parameters":null}])");
}

// The reload depends on how numbers are written: 7 has no fraction and returns as a 64-bit
// integer, 0.5 returns as a double. The impression's JSON is kept as an escaped string, not as a
// nested object. No completion callback appears in the stored text, so a reloaded conversion has
// none.
TEST_F(AnalyticsManagerTest, StoredItemsKeepTheirFieldsAndNumberKindsAndNeverAComplete) {
    LaunchWaiting();
    Manager()->SendConversionEvent("c", Conversion({{"t", std::string("x")}, {"i", std::int64_t{7}}, {"d", 0.5}}));
    Manager()->SendImpressionEvent("i", R"({"a":"b"})", "unit", 0.1f, "s");
    Manager()->SetUserProperty("p", "v");
    EXPECT_EQ(Stored(AnalyticsManager::AnalyticsConversionEventCache),
              R"([{"type":null,"eventName":"c","parameters":{"t":"x","i":7,"d":0.5}}])");
    EXPECT_EQ(Stored(AnalyticsManager::AnalyticsImpressionEventCache),
              R"([{"type":null,"eventName":"i","impressionJsonData":"{\"a\":\"b\"}","adIdentifier":"unit",)"
              R"("revenue":0.1,"sessionId":"s"}])");
    EXPECT_EQ(Stored(AnalyticsManager::AnalyticsPropertyCache), R"([{"type":null,"name":"p","value":"v"}])");
    Kill();
    LaunchWaiting();
    const auto conversions = Concrete()->CachedConversionEvents();
    ASSERT_EQ(conversions.size(), 1u);
    EXPECT_FALSE(conversions[0].Complete);
    EXPECT_EQ(std::get<std::string>(conversions[0].parameters->At("t")), "x");
    // std::get throws if the variant holds another kind, so an integer that came back as a double
    // fails here even though its value is equal.
    EXPECT_EQ(std::get<std::int64_t>(conversions[0].parameters->At("i")), 7);
    EXPECT_EQ(std::get<double>(conversions[0].parameters->At("d")), 0.5);
    ASSERT_EQ(Concrete()->CachedImpressionEvents().size(), 1u);
    // The float is written as 0.1, and that short text has to parse back to exactly the same
    // float.
    EXPECT_EQ(Concrete()->CachedImpressionEvents()[0].revenue, 0.1f);
}

// One stored text with the number of items it should load and whether loading it should log a
// warning.
struct StoredText {
    const char* name;
    const char* text;
    size_t items;
    bool warned;
};
// GoogleTest finds this by argument-dependent lookup and shows the case name in failure messages
// in place of the raw bytes.
void PrintTo(const StoredText& value, std::ostream* out) { *out << value.name; }

class AnalyticsManagerStoredText : public AnalyticsManagerTest, public ::testing::WithParamInterface<StoredText> {};

TEST_P(AnalyticsManagerStoredText, ReadsWhatEitherReaderCanAndStartsEmptyOtherwise) {
    // Has to be stored before the launch, because the manager reads its caches while it starts.
    Engine::PlayerPrefs::SetString(AnalyticsManager::AnalyticsEventCache, GetParam().text);
    LaunchWaiting();
    EXPECT_EQ(Concrete()->CachedEvents().size(), GetParam().items);
    const size_t warnings = log.Entries(Engine::LogType::Warning).size();
    // The count is exact: a text that the fallback reader rescues logs nothing, and one that
    // neither can use logs a single warning.
    EXPECT_EQ(warnings, GetParam().warned ? 1u : 0u);
    if (GetParam().warned) {
        EXPECT_TRUE(log.Has(Engine::LogType::Warning,
                            "[AnalyticsManager] The stored cache \"analytics_event_cache\" "
                            "cannot be read; its items are dropped"));
    }
    // Caching must still work after an unreadable text, so the new event is added to whatever was
    // loaded: 0 + 1 or 1 + 1.
    Manager()->SendEvent("next", nullptr);
    EXPECT_EQ(Concrete()->CachedEvents().size(), GetParam().items + 1);
}

// The last two texts are valid JSON of the wrong shape, a number as the event name and an object
// in place of the list. They are dropped with a warning just like the text that cannot be parsed.
INSTANTIATE_TEST_SUITE_P(
    Texts, AnalyticsManagerStoredText,
    ::testing::Values(StoredText{"Strict", R"([{"type":null,"eventName":"e1","parameters":{"k":"v"}}])", 1, false},
                      StoredText{"TrailingCommaForTheSimpleReader",
                                 R"([{"type":null,"eventName":"e1","parameters":{"k":"v"},},])", 1, false},
                      StoredText{"NeitherReads", "[{{{", 0, true},
                      StoredText{"WrongKind", R"([{"type":null,"eventName":5}])", 0, true},
                      StoredText{"NotAList", R"({"eventName":"e1"})", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });
