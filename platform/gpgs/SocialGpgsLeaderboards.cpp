// The facade's leaderboard members: submitting, loading rows (read defensively on the Java thread) and the
// native UI.
#include <utility>

#include "platform/bridge/XUAndroidJavaCallback.h"
#include "platform/bridge/XUAndroidJavaSingletone.h"
#include "platform/gpgs/GpgsJsonReading.h"
#include "platform/gpgs/LeaderboardGpgs.h"
#include "platform/gpgs/ScoreGpgs.h"
#include "platform/gpgs/SocialGpgs.h"

namespace Modules::Gpgs {

namespace {

using Bridge = XUAndroidJavaSingletone<SocialGpgs::XUSocialGPGS>;
using Scores = std::vector<std::shared_ptr<Engine::IScore>>;

// Today and week travel as they are; everything else is all time.
int32_t TimeScopeNumber(Engine::TimeScope timeScope) {
    // The numbers of Today and Week reach Java unchanged, so they are part of the contract with
    // it. Any other value, even one outside the enumerators, is sent as 2.
    if (timeScope == Engine::TimeScope::Today || timeScope == Engine::TimeScope::Week) {
        return static_cast<int32_t>(timeScope);
    }
    return static_cast<int32_t>(LeaderboardTimeSpan::AllTime);
}

// The player's own board answers one score object, the others a list. An empty text gives none; text that is
// not such JSON (a list that reads as null included) is logged and gives none.
Engine::SocialArray<Engine::IScore> ReadScores(const std::string& text, LeaderboardType leaderboardType,
                                               const std::string& leaderboardID,
                                               const std::shared_ptr<ISocialGpgs>& facade) {
    // Keeps an expected empty reply out of the log, since parsing an empty text throws.
    if (text.empty()) return std::nullopt;
    // The lambda returns a plain vector and the guard adds the none for a failure. A reply of []
    // therefore gives an array with no rows, where ReadAchievements turns the same reply into no
    // array.
    return Detail::ReadGuarded("the scores reply", [&] {
        auto json = nlohmann::json::parse(text);
        std::vector<NativeScore> records;
        // The JSON shape follows from the type that was asked for, so leaderboardType must be the
        // one sent with this request, not the configuration's current one.
        if (leaderboardType == LeaderboardType::CurrentPlayer) {
            records.push_back(json.get<NativeScore>());
        } else {
            Detail::RequireList(json);
            records = json.get<std::vector<NativeScore>>();
        }
        Scores made;
        // ScoreGpgs throws for a timestamp beyond the calendar, and that leaves the lambda before
        // made is returned, so one such row costs the whole reply.
        for (const NativeScore& record : records)
            made.push_back(std::make_shared<ScoreGpgs>(leaderboardID, record, facade));
        return made;
    });
}

}  // namespace

// The type and time scope are those configured at this moment; a later SetLeaderboardConfiguration
// does not pass through here again. The row count is not handed to the board.
std::shared_ptr<Engine::ILeaderboard> SocialGpgs::CreateLeaderboard() {
    return std::make_shared<LeaderboardGpgs>(leaderboardConfiguration.leaderboardType,
                                             leaderboardConfiguration.timeScope, shared_from_this());
}

// Java is called without a callback too, because a submission matters even when nobody waits for
// the result; loading rows returns early in that case.
void SocialGpgs::ReportScore(int64_t score, const std::string& board, Core::Delegate<void(bool)> callback) {
    auto proxy = XUAndroidJavaCallback::ProxyCallback(std::move(callback), -1.0f);
    Bridge::CallStatic(SubmitScoreMethodName, {score, board, proxy});
}

void SocialGpgs::LoadScores(const std::string& leaderboardID,
                            Core::Delegate<void(Engine::SocialArray<Engine::IScore>)> callback) {
    // The configuration is read when the call is made, so changing it while a reply is pending
    // does not affect that reply.
    LoadScores(leaderboardID, leaderboardConfiguration.leaderboardType, leaderboardConfiguration.timeScope,
               leaderboardConfiguration.rowCount, std::move(callback));
}

void SocialGpgs::LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType,
                            Engine::TimeScope timeScope, int32_t rowCount,
                            Core::Delegate<void(Engine::SocialArray<Engine::IScore>)> callback) {
    if (!callback) return;
    std::shared_ptr<ISocialGpgs> self = shared_from_this();
    // Everything is captured by value because the reply arrives on another thread, possibly after
    // this call has returned. A reference to leaderboardID could dangle by then.
    auto deliver = [self, callback, leaderboardType, leaderboardID](std::string text) {
        callback(ReadScores(text, leaderboardType, leaderboardID, self));
    };
    auto proxy = XUAndroidJavaCallback::ProxyCallback(Core::Delegate<void(std::string)>(deliver), -1.0f);
    // Arguments are matched by position: board, type, time scope, row count, proxy. The type goes
    // as its plain enum number, while the time scope is narrowed first by TimeScopeNumber.
    Bridge::CallStatic(LoadScoresMethodName, {leaderboardID, static_cast<int32_t>(leaderboardType),
                                              TimeScopeNumber(timeScope), rowCount, proxy});
}

// The board does its own loading, so neither the leaderboard configuration nor the bridge is used
// at this point.
void SocialGpgs::LoadScores(Engine::ILeaderboard& board, Core::Delegate<void(bool)> callback) {
    board.LoadScores(std::move(callback));
}

void SocialGpgs::ShowLeaderboardUI() { Bridge::CallStatic(ShowLeaderboardUiMethodName); }

}  // namespace Modules::Gpgs
