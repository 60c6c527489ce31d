// A Play Games leaderboard query: loads its rows through the facade and, for boards other than the player's
// own, the player's score after them.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gpgs/ILeaderboardGpgs.h"
#include "platform/gpgs/ISocialGpgs.h"

namespace Modules::Gpgs {

// Made with std::make_shared: a load keeps the board alive until its replies are handled. Replies arrive on
// the Java library's thread; apart from loading, the board takes no lock, so one board serves one request
// chain at a time.
class LeaderboardGpgs : public ILeaderboardGpgs, public std::enable_shared_from_this<LeaderboardGpgs> {
public:
    static constexpr const char* DefaultTitle = "Default";
    static constexpr uint32_t DefaultMaxRange = 25;
    static constexpr LeaderboardType DefaultLeaderboardType = LeaderboardType::CurrentPlayer;
    static constexpr Engine::TimeScope DefaultTimeScope = Engine::TimeScope::AllTime;

    // The facade may be none.
    explicit LeaderboardGpgs(std::shared_ptr<ISocialGpgs> socialGpgs);
    LeaderboardGpgs(LeaderboardType leaderboardType, Engine::TimeScope timeScope,
                    std::shared_ptr<ISocialGpgs> socialGpgs);

    LeaderboardType GetLeaderboardType() const override { return leaderboardType; }
    void SetLeaderboardType(LeaderboardType value) override { leaderboardType = value; }
    // The player's own score (type CurrentPlayer, all rows): localUserScore becomes the first row that came
    // back and the callback receives true; nothing back keeps localUserScore and answers false. Without a
    // facade: the error line "Error: can't load local user scores!" and false.
    void LoadLocalUserScore(Core::Delegate<void(bool)> callback) override;
    // The board's rows (its own type and time scope, all rows; maxRange is not sent). Rows back: scores holds
    // them and, for type CurrentPlayer, the callback receives true; for other types the player's own score is
    // loaded next and answers the callback. No rows: false, scores kept. Without a facade: the error line
    // "Error: can't load scores!" and false.
    void LoadScores(Core::Delegate<void(bool)> callback) override;
    bool loading() const override { return isLoading.load(); }
    std::string id() const override { return identifier; }
    void SetId(std::string value) override { identifier = std::move(value); }
    std::string title() const override { return boardTitle; }
    uint32_t maxRange() const override { return boardMaxRange; }
    Engine::TimeScope timeScope() const override { return scope; }
    void SetTimeScope(Engine::TimeScope value) override { scope = value; }
    Engine::SocialArray<Engine::IScore> scores() const override { return loadedScores; }
    std::shared_ptr<Engine::IScore> localUserScore() const override { return ownScore; }
    // Not implemented: Core::NotImplementedException.
    Engine::UserScope userScope() const override;
    void SetUserScope(Engine::UserScope value) override;
    Engine::Range range() const override;
    void SetRange(Engine::Range value) override;
    void SetUserFilter(const std::vector<std::string>& userIDs) override;

private:
    // Every row of a board, whatever Java takes -1 to select.
    static constexpr int32_t AllRows = -1;

    // With a facade marks the board loading and returns true; without one logs the error and answers false.
    bool StartRequest(const char* missingFacadeError, const Core::Delegate<void(bool)>& callback);
    void OnScoresLoaded(const Engine::SocialArray<Engine::IScore>& result, const Core::Delegate<void(bool)>& callback);

    LeaderboardType leaderboardType = DefaultLeaderboardType;
    std::string identifier;
    std::string boardTitle = DefaultTitle;
    uint32_t boardMaxRange = DefaultMaxRange;
    Engine::TimeScope scope = DefaultTimeScope;
    Engine::SocialArray<Engine::IScore> loadedScores;
    std::shared_ptr<Engine::IScore> ownScore;
    std::atomic<bool> isLoading{false};  // read by GetLoading from any thread
    std::shared_ptr<ISocialGpgs> socialGpgs;
};

}  // namespace Modules::Gpgs
