// A Play Games achievement and its description in one object, reporting through the facade it was made by.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/social/IAchievementDescription.h"
#include "platform/gpgs/IAchievementGpgs.h"
#include "platform/gpgs/ISocialGpgs.h"
#include "platform/gpgs/NativeAchievement.h"

namespace Modules::Gpgs {

class AchievementGpgs : public IAchievementGpgs, public Engine::IAchievementDescription {
public:
    // Nothing set: no id, progress 0. The facade may be none.
    explicit AchievementGpgs(std::shared_ptr<ISocialGpgs> socialGpgs);
    // From a listed record: progress from its steps (incremental) or its state (standard), points from the low
    // 32 bits of its experience points. Throws Core::ArgumentOutOfRangeException for a timestamp beyond the
    // calendar.
    AchievementGpgs(const NativeAchievement& achievement, std::shared_ptr<ISocialGpgs> socialGpgs);

    bool IsIncremental() const override { return type == AchievementType::Incremental; }
    std::string id() const override { return identifier; }
    void SetId(std::string value) override { identifier = std::move(value); }
    bool hidden() const override { return state == AchievementState::Hidden; }
    std::string title() const override { return achievementTitle; }
    double percentCompleted() const override { return percent; }
    void SetPercentCompleted(double value) override { percent = value; }
    Core::DateTime lastReportedDate() const override { return reportedDate; }
    std::string achievedDescription() const override { return achieved; }
    std::string unachievedDescription() const override { return unachieved; }
    int32_t points() const override { return achievementPoints; }
    Engine::Ref<Engine::Texture2D> image() const override { return {}; }
    bool completed() const override { return state == AchievementState::Unlocked; }
    // Incremental achievements throw Core::NotImplementedException; otherwise the facade's ReportProgress with
    // this id and percentCompleted, so only 100 unlocks. Without a facade: the error line "Can't report
    // progress for achievement!" and the callback (when given) with false.
    void ReportProgress(Core::Delegate<void(bool)> callback) override;

    AchievementState GetState() const { return state; }
    AchievementType GetType() const { return type; }
    int32_t CurrentSteps() const { return currentSteps; }
    int32_t TotalSteps() const { return totalSteps; }

private:
    std::string identifier;
    std::string achievementTitle;
    double percent = 0.0;
    Core::DateTime reportedDate;
    std::string achieved;
    std::string unachieved;
    int32_t achievementPoints = 0;
    AchievementState state = AchievementState::Unlocked;
    AchievementType type = AchievementType::Standart;
    int32_t currentSteps = 0;
    int32_t totalSteps = 0;
    std::shared_ptr<ISocialGpgs> socialGpgs;
};

}  // namespace Modules::Gpgs
