// Names, parameter maps and threshold counters of the standard events.
#include "telemetry/analytics/CommonEvents.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

#include "core/errors/Exception.h"
#include "core/text/Format.h"
#include "core/text/NumberFormat.h"
#include "core/time/DateTime.h"
#include "framework/datastate/DataStateService.h"
#include "framework/helpers/JsonSerializer.h"
#include "framework/helpers/Vaskel/JsonConvert.h"
#include "telemetry/analytics/AnalyticsManager.h"

namespace Modules::Analytics {

using General::Abstraction::ConversionParameters;
using General::Abstraction::IAnalyticsManager;

namespace {

// Builds the standard events as fresh parameter maps and hands them to the analytics manager,
// through Send or, for impressions, directly. Two pieces of state are shared: the session id, kept
// here under a mutex, and the counters, kept in the data state. SendSessionStart sets the id that
// later events copy, so it has to run before them if they are to carry one. The counter events
// first store the new number and then decide whether it is worth sending.
struct Session {
    std::mutex lock;
    std::string id;
};
Session& CurrentSession() {
    // A function-local static is initialised once even if two threads arrive together.
    static Session session;
    return session;
}

IAnalyticsManager& Manager() {
    // Looked up on every call rather than kept, so a send uses whichever manager is registered at
    // that moment.
    auto manager = AnalyticsManager::Instance();
    if (!manager) throw Core::NullReferenceException();
    return *manager;  // registered managers live for the process
}

std::shared_ptr<CommonEvents::EventParameters> NewParameters() {
    return std::make_shared<CommonEvents::EventParameters>();
}

// The map is handed over to the manager, so callers build a new one for each event and do not
// touch it afterwards.
void Send(const std::string& eventName, std::shared_ptr<CommonEvents::EventParameters> parameters) {
    Manager().SendEvent(eventName, std::move(parameters));
}

std::string AdEventName(const std::string& serviceName, const std::string& adModule, const char* step) {
    return serviceName + "_" + adModule + "_" + step;
}

// The value repeats, so it cannot serve as a unique key for an event.
std::string EventId() { return std::to_string(Core::DateTime::Now().Millisecond()); }
std::string SendTime() { return Core::DateTime::UtcNow().ToString(); }

// A counter that was never stored reads as 0, so the first step gives 1.
int StoredCounter(const char* key) { return General::DataStateService::Instance()->Get<int>(key, 0); }
void StoreCounter(const char* key, int value) { General::DataStateService::Instance()->Set<int>(key, value, true); }

// One show counted on key; sent at the first and at every AdsChunkSize-th.
void StepShownCounter(const char* key, const char* eventName) {
    const int count = StoredCounter(key) + 1;
    // Stored before the test and before Send, so shows that are not sent still count, and a throw
    // from Send leaves the count advanced.
    StoreCounter(key, count);
    // With a chunk of 5, counts 1, 5, 10 and 15 are sent while 2 to 4 are only stored. The
    // separate test for 1 is needed because 1 % 5 is not 0.
    if (count != 1 && count % CommonEvents::AdsChunkSize != 0) return;
    auto parameters = NewParameters();
    parameters->Add("count", std::to_string(count));
    Send(eventName, std::move(parameters));
}

// Unlike the shown counters this has no threshold: each unlock sends the new count.
void StepUnlockCounter(const char* key, const char* eventName) {
    const int count = StoredCounter(key) + 1;
    StoreCounter(key, count);
    auto parameters = NewParameters();
    parameters->Add("count", std::to_string(count));
    Send(eventName, std::move(parameters));
}

void AddSoftCurrency(const char* totalKey, const char* chunksKey, const char* eventName, int amount) {
    // The total is stored even when nothing is sent, so small amounts add up over calls. With a
    // total of 2900 and 2 chunks stored, adding 1300 gives 4200 and 4 chunks: one event with
    // "4000" goes out, and 3000 gets none of its own.
    const int total = StoredCounter(totalKey) + amount;
    StoreCounter(totalKey, total);
    const int chunks = total / CommonEvents::SoftCurrencyChunkSize;
    // The stored chunk count only rises. If a negative amount lowers the total, climbing back over
    // the same thousand sends nothing again.
    if (chunks <= StoredCounter(chunksKey)) return;
    StoreCounter(chunksKey, chunks);
    auto parameters = NewParameters();
    parameters->Add("amount", std::to_string(chunks * CommonEvents::SoftCurrencyChunkSize));
    Send(eventName, std::move(parameters));
}

// Add refuses a key already present, so this must run before Send for a clash to stop the event.
void AddOptional(CommonEvents::EventParameters& parameters, const CommonEvents::EventParameters* optional) {
    if (!optional) return;
    for (const auto& [key, value] : *optional) parameters.Add(key, value);
}

// The impression record's members, each "" unless read; reading stops at the first failure.
struct ImpressionMembers {
    // The order is a contract: SendImpressionData reads values by index, so moving a name here
    // means changing the index there too.
    static constexpr std::array<const char*, 7> Names{
        "network_name",        "max_ad_unit_id",          "ad_format", "placement", "network_placement",
        "waterfall_info_name", "waterfall_info_test_name"};
    std::array<std::string, 7> values{};

    explicit ImpressionMembers(const std::string& json) {
        // The whole text is parsed before any member is copied, so text that does not parse leaves
        // all seven values "". The failure is swallowed so that the conversion event can still go
        // out.
        try {
            const auto record = Vaskel::JsonConvert::DeserializeObject<Vaskel::StringMap>(json);
            for (std::size_t i = 0; i < Names.size(); ++i) {
                if (const std::string* value = record.Find(Names[i])) values[i] = *value;
            }
        } catch (const std::exception&) {
        }
    }
};

}  // namespace

void CommonEvents::SendAdRequest(const std::string& serviceName, const std::string& adModule, const Text& adIdentifier,
                                 int adCounter) {
    auto parameters = NewParameters();
    // A null identifier still puts the key in the map, with a null value, so the set of keys is
    // the same for every request.
    parameters->Add("unit_id", adIdentifier);
    parameters->Add("session_id", SessionId());
    parameters->Add("ad_counter", std::to_string(adCounter));
    parameters->Add("eventId", EventId());
    Send(AdEventName(serviceName, adModule, "request"), std::move(parameters));
}

// The template overload in the header ends here after turning its enumeration value into the
// member name, so both forms give the same event.
void CommonEvents::SendAdRespond(const std::string& serviceName, const std::string& adModule, int delay,
                                 const std::string& responseResultType, const Text& errorDescription,
                                 const Text& adIdentifier, int adCounter) {
    auto parameters = NewParameters();
    parameters->Add("delay", std::to_string(delay));
    parameters->Add("unit_id", adIdentifier);
    parameters->Add("status", responseResultType);
    parameters->Add("error_description", errorDescription);
    parameters->Add("session_id", SessionId());
    parameters->Add("ad_counter", std::to_string(adCounter));
    parameters->Add("eventId", EventId());
    Send(AdEventName(serviceName, adModule, "answer"), std::move(parameters));
}

void CommonEvents::SendAdShow(const std::string& serviceName, const std::string& adModule,
                              const std::string& responseResultType, int delay, const Text& errorDescription,
                              const Text& adIdentifier, const Text& placement, int adCounter) {
    auto parameters = NewParameters();
    parameters->Add("delay", std::to_string(delay));
    parameters->Add("placement", placement);
    parameters->Add("unit_id", adIdentifier);
    parameters->Add("status", responseResultType);
    parameters->Add("error_description", errorDescription);
    // A full UTC time goes along here, since eventId holds only the millisecond part of the local
    // clock.
    parameters->Add("send_time", SendTime());
    parameters->Add("session_id", SessionId());
    parameters->Add("ad_counter", std::to_string(adCounter));
    parameters->Add("eventId", EventId());
    Send(AdEventName(serviceName, adModule, "show"), std::move(parameters));
}

// Takes no ad counter and adds no eventId; a click is described by placement, unit and session
// alone.
void CommonEvents::SendAdClick(const std::string& serviceName, const std::string& adModule, const Text& adIdentifier,
                               const Text& placement) {
    auto parameters = NewParameters();
    parameters->Add("placement", placement);
    parameters->Add("unit_id", adIdentifier);
    parameters->Add("session_id", SessionId());
    Send(AdEventName(serviceName, adModule, "click"), std::move(parameters));
}

void CommonEvents::SendAdExpire(const std::string& serviceName, const std::string& adModule, int delay,
                                const Text& adIdentifier) {
    auto parameters = NewParameters();
    parameters->Add("unit_id", adIdentifier);
    parameters->Add("delay", std::to_string(delay));
    parameters->Add("session_id", SessionId());
    Send(AdEventName(serviceName, adModule, "expire"), std::move(parameters));
}

void CommonEvents::SendAdAvailabilityCheck(const std::string& serviceName, const std::string& adModule,
                                           bool adAvailabilityStatus, const Text& adPlacement,
                                           const Text& errorDescription, int adCounter) {
    auto parameters = NewParameters();
    // Sent as text like every value in these maps, which hold only texts or nulls.
    parameters->Add("ad_availability_status", Core::FormatBool(adAvailabilityStatus));
    parameters->Add("session_id", SessionId());
    parameters->Add("placement", adPlacement);
    parameters->Add("error_description", errorDescription);
    parameters->Add("send_time", SendTime());
    parameters->Add("ad_counter", std::to_string(adCounter));
    parameters->Add("eventId", EventId());
    Send(AdEventName(serviceName, adModule, "availability_check"), std::move(parameters));
}

// Sends up to two events through one manager lookup. The impression event comes first and goes out
// for any revenue; only the conversion event depends on the range.
void CommonEvents::SendImpressionData(const std::string& serviceName, const std::string& impressionJsonData,
                                      const Text& adIdentifier, float revenue) {
    IAnalyticsManager& manager = Manager();
    // A null identifier becomes "" here, whereas the parameter maps of the ad events keep it as
    // null.
    manager.SendImpressionEvent("af_" + serviceName + "_ilrd_revenue", impressionJsonData, adIdentifier.value_or(""),
                                revenue, SessionId());
    // Written as a negated range so that NaN is turned away too: both comparisons are false for
    // it, while a test for below 0 or above 1 would let it through. Revenue of 0 and 1 passes; 1.2
    // stops here.
    if (!(revenue >= 0.0f && revenue <= 1.0f)) return;
    const ImpressionMembers members(impressionJsonData);
    auto parameters = std::make_shared<ConversionParameters>();
    parameters->Add("ad_platform", serviceName);
    parameters->Add("ad_source", members.values[0]);
    parameters->Add("ad_unit_name", members.values[1]);
    parameters->Add("ad_format", members.values[2]);
    parameters->Add("value", Quarrin::Serialization::JsonNumber(revenue));
    parameters->Add("currency", std::string("USD"));
    parameters->Add("placement", members.values[3]);
    parameters->Add("network_placement", members.values[4]);
    parameters->Add("waterfall_info_name", members.values[5]);
    parameters->Add("waterfall_info_test_name", members.values[6]);
    manager.SendConversionEvent("ad_impression", std::move(parameters));
}

void CommonEvents::SendAdShowOptimizationEvent(Advertising::AdModule adModule) {
    const char* own = nullptr;
    const char* ownEvent = nullptr;
    if (adModule == Advertising::AdModule::RewardedVideo) {
        own = ShownRewardedVideos;
        ownEvent = "rewarded_shown";
    } else if (adModule == Advertising::AdModule::Interstitial) {
        own = ShownInterstitials;
        ownEvent = "interstitials_shown";
    } else {
        // Other ad modules touch neither their own counter nor the combined one.
        return;
    }
    // Each show steps two independent counters. After three rewarded videos and two interstitials
    // the combined count is 5 and is sent, while the own counts of 3 and 2 send nothing at that
    // point.
    StepShownCounter(own, ownEvent);
    StepShownCounter(ShownInterstitialsAndRewardedVideos, "interstitials_and_rewarded_shown");
}

void CommonEvents::SendSessionStart() {
    // Divided as doubles to keep part of the fraction below a millisecond, which integer division
    // would drop. At this size a double resolves only about 0.008 ms, so most of the 17 decimals
    // printed carry no extra precision.
    const double milliseconds =
        static_cast<double>(Core::DateTime::Now().Ticks()) / static_cast<double>(Core::TimeSpan::TicksPerMillisecond);
    std::string id = Core::FormatNumber(milliseconds, "F17");
    {
        // The inner block frees the lock before Send. The mutex is not recursive, so a manager
        // that asked for SessionId while handling the event would otherwise block on it. The id is
        // also in place before the event leaves, so anything sent in response carries the new one.
        Session& session = CurrentSession();
        std::lock_guard guard(session.lock);
        // Copied, not moved, because the event below still needs the text.
        session.id = id;
    }
    auto parameters = NewParameters();
    parameters->Add("session_id", std::move(id));
    Send("session_start", std::move(parameters));
}

// The id is not cleared, so events sent after the finish and before the next start still carry the
// finished session's id.
void CommonEvents::SendSessionFinish(int sessionLengthInSeconds) {
    auto parameters = NewParameters();
    parameters->Add("time", std::to_string(sessionLengthInSeconds));
    parameters->Add("session_id", SessionId());
    Send("session_finish", std::move(parameters));
}

void CommonEvents::SendLevelStart(int levelNumber, const std::string& levelId,
                                  const EventParameters* optionalParameters) {
    auto parameters = NewParameters();
    parameters->Add("level_number", std::to_string(levelNumber));
    parameters->Add("session_id", SessionId());
    if (!levelId.empty()) parameters->Add("level_id", levelId);
    // Added after the standard keys, so a caller's pair named "level_number" or "session_id" is
    // the one that clashes; the standard value is never replaced.
    AddOptional(*parameters, optionalParameters);
    Send("level_start", std::move(parameters));
}

void CommonEvents::SendLevelFinish(int levelNumber, int levelTimeInSeconds, LevelResult levelResult,
                                   const std::string& levelId, const EventParameters* optionalParameters) {
    auto parameters = NewParameters();
    parameters->Add("level_number", std::to_string(levelNumber));
    parameters->Add("time", std::to_string(levelTimeInSeconds));
    // The member name itself is what is sent, so renaming a LevelResult member changes the
    // reported status.
    parameters->Add("status", Core::EnumName(levelResult));
    parameters->Add("session_id", SessionId());
    if (!levelId.empty()) parameters->Add("level_id", levelId);
    AddOptional(*parameters, optionalParameters);
    Send("level_finish", std::move(parameters));
}

void CommonEvents::SendMatchesCount(int levelNumber) {
    const bool listed = std::find(levelsToSend.begin(), levelsToSend.end(), levelNumber) != levelsToSend.end();
    // Taken as the highest listed level, so levelsToSend must stay in ascending order. From 20 on,
    // 25 leaves a remainder of 5 and is skipped, 30 and 200 are sent, and 210 is over the maximum.
    const int last = levelsToSend.back();
    const bool stepped = levelNumber > last && levelNumber <= MaxLevelToSend && (levelNumber - last) % LevelsStep == 0;
    if (!listed && !stepped) return;
    auto parameters = NewParameters();
    parameters->Add("count", std::to_string(levelNumber));
    Send("matches_count", std::move(parameters));
}

// Carries both numbers, as the sublevel number alone does not say which level it belongs to.
// Unlike the level events it takes no optional pairs.
void CommonEvents::SendSubLevelStart(int levelNumber, int subLevelNumber, const std::string& levelId) {
    auto parameters = NewParameters();
    parameters->Add("sublevel_number", std::to_string(subLevelNumber));
    parameters->Add("level_number", std::to_string(levelNumber));
    parameters->Add("session_id", SessionId());
    if (!levelId.empty()) parameters->Add("level_id", levelId);
    Send("sublevel_start", std::move(parameters));
}

// Shares LevelResult with SendLevelFinish, so both finish events use the same status words.
void CommonEvents::SendSubLevelFinish(int levelNumber, int subLevelNumber, int matchTimeInSeconds,
                                      LevelResult matchResult, const std::string& levelId) {
    auto parameters = NewParameters();
    parameters->Add("sublevel_number", std::to_string(subLevelNumber));
    parameters->Add("time", std::to_string(matchTimeInSeconds));
    parameters->Add("status", Core::EnumName(matchResult));
    parameters->Add("level_number", std::to_string(levelNumber));
    parameters->Add("session_id", SessionId());
    if (!levelId.empty()) parameters->Add("level_id", levelId);
    Send("sublevel_finish", std::move(parameters));
}

void CommonEvents::SendUnlockContent(int levelNumber, UnlockType unlockType, const Text& contentCategory,
                                     const Text& contentName) {
    auto parameters = NewParameters();
    parameters->Add("level_number", std::to_string(levelNumber));
    // Sent by name, so the gap in the enumeration's numbers, where 1 is unused, does not show in
    // the event.
    parameters->Add("unlock_type", Core::EnumName(unlockType));
    parameters->Add("category", contentCategory);
    parameters->Add("name", contentName);
    parameters->Add("session_id", SessionId());
    Send("unlock_content", std::move(parameters));
}

// Earned and spent amounts have separate totals and chunk counts, so spending never lowers what
// was earned.
void CommonEvents::SendEarnedSoftCurrency(int amount) {
    AddSoftCurrency(EarnedSoftCurrency, EarnedSoftCurrencyChunks, "earned_soft_currency", amount);
}

void CommonEvents::SendSpentSoftCurrency(int amount) {
    AddSoftCurrency(SpentSoftCurrency, SpentSoftCurrencyChunks, "spent_soft_currency", amount);
}

// Skins and mini games each count under their own key, so one does not advance the other.
void CommonEvents::SendSkinUnlocking() { StepUnlockCounter(UnlockedSkins, "skins_unlocked"); }
void CommonEvents::SendMiniGameUnlock() { StepUnlockCounter(UnlockedMiniGames, "mini_games_unlocked"); }

// Passes the given minutes on as "count"; nothing is stored or summed here, so the caller decides
// when and with what total to call.
void CommonEvents::SendPlaytime(int minutes) {
    auto parameters = NewParameters();
    parameters->Add("count", std::to_string(minutes));
    Send("playtime", std::move(parameters));
}

std::string CommonEvents::SessionId() {
    Session& session = CurrentSession();
    std::lock_guard guard(session.lock);
    // Returned as a copy made under the lock, so the caller's text stays intact when another
    // thread starts a new session.
    return session.id;
}

void CommonEvents::ResetForTests() {
    Session& session = CurrentSession();
    std::lock_guard guard(session.lock);
    // Only the id is cleared; the counters in the data state keep their values, so a test that
    // depends on them must reset them itself.
    session.id.clear();
}

}  // namespace Modules::Analytics
