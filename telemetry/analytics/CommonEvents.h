// The standard analytics events: ad steps and impressions, sessions, levels, unlocks, soft currency and play
// time, each built as a new map of texts and sent through the analytics manager.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "ads/advertising/AdModule.h"
#include "core/enums/EnumNames.h"
#include "telemetry/analytics/AnalyticsParameters.h"

namespace Modules::Analytics {

// Main thread, except SendSessionFinish, which may come from the thread that reports the move to the
// background: the session id is read and replaced under a lock of its own. The counters live in the data state
// (persisted, never reset) and are main-thread only. Every operation needs the registered analytics manager and
// fails with NullReferenceException without one. Texts: integers in decimal, booleans "True" / "False",
// enumeration values by member name; "send_time" is UTC in the invariant general form "MM/dd/yyyy HH:mm:ss" and
// "eventId" the millisecond (0-999) of the local clock.
class CommonEvents {
public:
    CommonEvents() = delete;

    enum class LevelResult { Complete = 0, Fail = 1, Exit = 2, Reload = 3, Skip = 4 };
    enum class UnlockType { Free = 0, Ads = 2, Progress = 3, Roulette = 4, DailyGift = 5, Other = 6 };

    // A text that may be null: sent as a null parameter value.
    using Text = std::optional<std::string>;
    using EventParameters = General::Abstraction::EventParameters;

    static constexpr std::array<int, 6> levelsToSend{1, 3, 7, 10, 15, 20};
    static constexpr int LevelsStep = 10;
    static constexpr int MaxLevelToSend = 200;
    static constexpr int SoftCurrencyChunkSize = 1000;
    static constexpr int AdsChunkSize = 5;

    static constexpr const char* ShownInterstitials = "analytics.shown_interstitials";
    static constexpr const char* ShownRewardedVideos = "analytics.shown_rewardedVideos";
    static constexpr const char* ShownInterstitialsAndRewardedVideos =
        "analytics.shown_interstitials_and_rewarded_videos";
    static constexpr const char* EarnedSoftCurrency = "analytics.earned_soft_currency";
    static constexpr const char* EarnedSoftCurrencyChunks = "analytics.earned_soft_currency_chunks";
    static constexpr const char* SpentSoftCurrency = "analytics.spent_soft_currency";
    static constexpr const char* SpentSoftCurrencyChunks = "analytics.spent_soft_currency_chunks";
    static constexpr const char* UnlockedSkins = "analytics.unlocked_skins";
    static constexpr const char* UnlockedMiniGames = "analytics.unlocked_mini_games";

    // Ad events are named "{serviceName}_{adModule}_{step}", for example "max_interstitial_request"; a result is
    // an ad action result, sent by its member name.
    static void SendAdRequest(const std::string& serviceName, const std::string& adModule, const Text& adIdentifier,
                              int adCounter);
    static void SendAdRespond(const std::string& serviceName, const std::string& adModule, int delay,
                              const std::string& responseResultType, const Text& errorDescription,
                              const Text& adIdentifier, int adCounter);
    static void SendAdShow(const std::string& serviceName, const std::string& adModule,
                           const std::string& responseResultType, int delay, const Text& errorDescription,
                           const Text& adIdentifier, const Text& placement, int adCounter);
    template <Core::HasEnumNames Result>
    static void SendAdRespond(const std::string& serviceName, const std::string& adModule, int delay,
                              Result responseResultType, const Text& errorDescription, const Text& adIdentifier,
                              int adCounter) {
        SendAdRespond(serviceName, adModule, delay, Core::EnumName(responseResultType), errorDescription, adIdentifier,
                      adCounter);
    }
    template <Core::HasEnumNames Result>
    static void SendAdShow(const std::string& serviceName, const std::string& adModule, Result responseResultType,
                           int delay, const Text& errorDescription, const Text& adIdentifier, const Text& placement,
                           int adCounter) {
        SendAdShow(serviceName, adModule, Core::EnumName(responseResultType), delay, errorDescription, adIdentifier,
                   placement, adCounter);
    }
    static void SendAdClick(const std::string& serviceName, const std::string& adModule, const Text& adIdentifier,
                            const Text& placement);
    static void SendAdExpire(const std::string& serviceName, const std::string& adModule, int delay,
                             const Text& adIdentifier);
    static void SendAdAvailabilityCheck(const std::string& serviceName, const std::string& adModule,
                                        bool adAvailabilityStatus, const Text& adPlacement,
                                        const Text& errorDescription, int adCounter);
    // The impression event "af_{serviceName}_ilrd_revenue"; when 0 <= revenue <= 1 also the conversion event
    // "ad_impression" with members of the impression record ("" for each one missing or unread).
    static void SendImpressionData(const std::string& serviceName, const std::string& impressionJsonData,
                                   const Text& adIdentifier, float revenue);
    // Marketing counters of shown interstitials and rewarded videos: sent at the first show and every fifth.
    static void SendAdShowOptimizationEvent(Advertising::AdModule adModule);

    // A new session id (milliseconds from 0001-01-01 to the local time, "F17"), then "session_start".
    static void SendSessionStart();
    static void SendSessionFinish(int sessionLengthInSeconds);
    // A pair of optionalParameters whose key is already used fails with the duplicate-key ArgumentException and
    // sends nothing. An empty levelId is left out.
    static void SendLevelStart(int levelNumber, const std::string& levelId = "",
                               const EventParameters* optionalParameters = nullptr);
    static void SendLevelFinish(int levelNumber, int levelTimeInSeconds, LevelResult levelResult,
                                const std::string& levelId = "", const EventParameters* optionalParameters = nullptr);
    // Only at levels 1, 3, 7, 10, 15, 20 and every tenth from 30 to 200.
    static void SendMatchesCount(int levelNumber);
    static void SendSubLevelStart(int levelNumber, int subLevelNumber, const std::string& levelId = "");
    static void SendSubLevelFinish(int levelNumber, int subLevelNumber, int matchTimeInSeconds, LevelResult matchResult,
                                   const std::string& levelId = "");
    [[deprecated("Deprecated")]] static void SendUnlockContent(int levelNumber, UnlockType unlockType,
                                                               const Text& contentCategory, const Text& contentName);
    // The running total in whole thousands, sent once per thousand crossed (the last one of a call).
    static void SendEarnedSoftCurrency(int amount);
    static void SendSpentSoftCurrency(int amount);
    static void SendSkinUnlocking();
    static void SendMiniGameUnlock();
    static void SendPlaytime(int minutes);

    // The current session id; "" before the first session start.
    static std::string SessionId();
    static void ResetForTests();
};

BREWDOCK_ENUM_MEMBERS(CommonEvents::LevelResult, Complete, Fail, Exit, Reload, Skip)
BREWDOCK_ENUM_MEMBERS(CommonEvents::UnlockType, Free, Ads, Progress, Roulette, DailyGift, Other)

}  // namespace Modules::Analytics
