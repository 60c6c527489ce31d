// Progress from a listed record, and reporting through the facade.
#include "platform/gpgs/AchievementGpgs.h"

#include <utility>

#include "core/errors/Exception.h"
#include "framework/helpers/CustomDebug.h"

namespace Modules::Gpgs {

namespace {

double PercentOf(const NativeAchievement& achievement) {
    if (achievement.type == AchievementType::Incremental) {
        // Guards the division below: an incremental record without a step total counts as no
        // progress.
        if (achievement.totalSteps <= 0) return 0.0;
        // Both counts become doubles first, as integer division would turn 3 of 4 steps into 0
        // instead of 75.0.
        return static_cast<double>(achievement.currentSteps) / static_cast<double>(achievement.totalSteps) * 100.0;
    }
    return achievement.state == AchievementState::Unlocked ? 100.0 : 0.0;
}

}  // namespace

AchievementGpgs::AchievementGpgs(std::shared_ptr<ISocialGpgs> socialGpgs) : socialGpgs(std::move(socialGpgs)) {}

// Copies the record once, so later changes to it do not show here. The single description serves
// as both the achieved and the unachieved text, and the points keep only the low 32 bits of
// xpValue.
AchievementGpgs::AchievementGpgs(const NativeAchievement& achievement, std::shared_ptr<ISocialGpgs> socialGpgs)
    : identifier(achievement.id),
      achievementTitle(achievement.name),
      percent(PercentOf(achievement)),
      reportedDate(achievement.LastReportedDate()),
      achieved(achievement.description),
      unachieved(achievement.description),
      achievementPoints(static_cast<int32_t>(static_cast<uint32_t>(achievement.xpValue))),
      state(achievement.state),
      type(achievement.type),
      currentSteps(achievement.currentSteps),
      totalSteps(achievement.totalSteps),
      socialGpgs(std::move(socialGpgs)) {}

void AchievementGpgs::ReportProgress(Core::Delegate<void(bool)> callback) {
    // Incremental achievements are refused before anything is sent, and the callback is not
    // called, so a caller has to check the type first or handle the exception.
    if (IsIncremental()) throw Core::NotImplementedException();
    if (socialGpgs) {
        socialGpgs->ReportProgress(identifier, percent, std::move(callback));
        return;
    }
    General::CustomDebug::LogError("Can't report progress for achievement!");
    // Without a facade the callback gets false before this method returns, so a caller waiting for
    // an answer is not left hanging; an empty callback is skipped.
    if (callback) callback(false);
}

}  // namespace Modules::Gpgs
