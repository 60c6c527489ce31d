// The board's request chain: its rows, then (for boards other than the player's own) the player's score.
#include "platform/gpgs/LeaderboardGpgs.h"

#include <utility>

#include "core/errors/Exception.h"
#include "framework/helpers/CustomDebug.h"

namespace Modules::Gpgs {

namespace {

// Runs a leaderboard load as one or two facade requests that share a loading flag and a single
// callback. LoadScores fetches the rows and OnScoresLoaded stores them; for a board type other
// than CurrentPlayer it then passes the same callback on to LoadLocalUserScore, whose reply ends
// the chain. Both requests begin in StartRequest, and a reply without rows, be it no array or an
// empty one, counts as failure and leaves the stored results as they were.
bool HasRows(const Engine::SocialArray<Engine::IScore>& result) { return result && !result->empty(); }

}  // namespace

LeaderboardGpgs::LeaderboardGpgs(std::shared_ptr<ISocialGpgs> socialGpgs) : socialGpgs(std::move(socialGpgs)) {}

LeaderboardGpgs::LeaderboardGpgs(LeaderboardType leaderboardType, Engine::TimeScope timeScope,
                                 std::shared_ptr<ISocialGpgs> socialGpgs)
    : leaderboardType(leaderboardType), scope(timeScope), socialGpgs(std::move(socialGpgs)) {}

bool LeaderboardGpgs::StartRequest(const char* missingFacadeError, const Core::Delegate<void(bool)>& callback) {
    if (!socialGpgs) {
        General::CustomDebug::LogError(missingFacadeError);
        if (callback) callback(false);
        return false;
    }
    // Set before the facade is called, so a reply that arrives at once on the same thread clears
    // the flag after it was set, not before.
    isLoading = true;
    return true;
}

void LeaderboardGpgs::LoadScores(Core::Delegate<void(bool)> callback) {
    if (!StartRequest("Error: can't load scores!", callback)) return;
    // The reply's lambda holds this pointer, so the board outlives a caller that drops it while
    // the request is pending.
    auto self = shared_from_this();
    socialGpgs->LoadScores(
        identifier, leaderboardType, scope, AllRows,
        Core::Delegate<void(Engine::SocialArray<Engine::IScore>)>(
            [self, callback](Engine::SocialArray<Engine::IScore> result) { self->OnScoresLoaded(result, callback); }));
}

void LeaderboardGpgs::OnScoresLoaded(const Engine::SocialArray<Engine::IScore>& result,
                                     const Core::Delegate<void(bool)>& callback) {
    if (!HasRows(result)) {
        isLoading = false;
        if (callback) callback(false);
        return;
    }
    // Stored before the second request, so the rows stay even if that one fails: a Top board that
    // gets 10 rows but no own score ends with 10 scores and a callback of false.
    loadedScores = result;
    if (leaderboardType != LeaderboardType::CurrentPlayer) {
        // The loading flag stays true across the hand-over, and the callback is not called here
        // because the second reply answers it. Calling it in both places would report one load
        // twice.
        LoadLocalUserScore(callback);
        return;
    }
    isLoading = false;
    if (callback) callback(true);
}

void LeaderboardGpgs::LoadLocalUserScore(Core::Delegate<void(bool)> callback) {
    if (!StartRequest("Error: can't load local user scores!", callback)) return;
    auto self = shared_from_this();
    socialGpgs->LoadScores(identifier, LeaderboardType::CurrentPlayer, scope, AllRows,
                           Core::Delegate<void(Engine::SocialArray<Engine::IScore>)>(
                               [self, callback](Engine::SocialArray<Engine::IScore> result) {
                                   // Cleared before the callback runs, so the callback sees
                                   // loading() as false and can start the next load.
                                   self->isLoading = false;
                                   bool found = HasRows(result);
                                   if (found) self->ownScore = result->front();
                                   if (callback) callback(found);
                               }));
}

Engine::UserScope LeaderboardGpgs::userScope() const { throw Core::NotImplementedException(); }
void LeaderboardGpgs::SetUserScope(Engine::UserScope) { throw Core::NotImplementedException(); }
Engine::Range LeaderboardGpgs::range() const { throw Core::NotImplementedException(); }
void LeaderboardGpgs::SetRange(Engine::Range) { throw Core::NotImplementedException(); }
void LeaderboardGpgs::SetUserFilter(const std::vector<std::string>&) { throw Core::NotImplementedException(); }

}  // namespace Modules::Gpgs
