// Grouping the regular levels, picking the next one and choosing the queue's customers.
#include "game/levels/LevelGroupHelper.h"

#include <algorithm>
#include <string>

#include "core/errors/Exception.h"
#include "game/levels/CyclicIndex.h"
#include "game/levels/LevelInfoExtensions.h"
#include "game/levels/LevelService.h"
#include "game/progress/PlayerDataService.h"

// Works out which regular level comes next and who stands in the queue, from the level table and
// the player's saved progress. GetLevelsGroups rebuilds the groups in a shared buffer, and
// GetLevelInfoFromGroup cuts that buffer down to the opened groups before choosing a level.
// GetNextCharacterAfterLevel works apart from the groups and keeps no state, so its caller passes
// in what is queued so far.
LevelGroupHelper::LevelGroupHelper(LevelService& levelService, PlayerDataService& playerDataService)
    : levelService(levelService), playerDataService(playerDataService) {
    // Read between every two levels, so the outer lists are kept and refilled rather than made anew.
    levelGroupsBuffer.reserve(5);
    levelInfosBuffer.reserve(10);
}

std::vector<LevelGroupHelper::LevelGroup>& LevelGroupHelper::GetLevelsGroups() {
    levelGroupsBuffer.clear();
    // Without a table the result is an empty list, which GetLevelInfoFromGroup reports as an
    // exception.
    if (auto data = levelService.Levels()) {
        for (const auto& level : data->Levels()) {
            // Levels needing 5, 0 and 5 stars give a group for 5 with two levels and one for 0,
            // which the sort below puts first.
            auto group = std::find_if(levelGroupsBuffer.begin(), levelGroupsBuffer.end(),
                                      [&](const LevelGroup& entry) { return entry.scoreNeed == level->needStars; });
            if (group == levelGroupsBuffer.end()) {
                levelGroupsBuffer.push_back({level->needStars, {}});
                // The push may have moved the vector's storage, so the iterator is taken afresh.
                group = std::prev(levelGroupsBuffer.end());
            }
            group->levelsInfos.push_back(level);
        }
    }
    std::sort(levelGroupsBuffer.begin(), levelGroupsBuffer.end(),
              [](const LevelGroup& a, const LevelGroup& b) { return a.scoreNeed < b.scoreNeed; });
    return levelGroupsBuffer;
}

std::shared_ptr<LevelInfo> LevelGroupHelper::GetLevelInfoFromGroup() {
    // This is the buffer itself, sorted ascending, so locked groups go from the back: with needs
    // 0, 5 and 12 and 7 stars, just 12 is dropped.
    auto& groups = GetLevelsGroups();
    const int stars = playerDataService.Stars();
    while (!groups.empty() && stars < groups.back().scoreNeed) groups.pop_back();
    if (groups.empty()) {
        throw Core::InvalidOperationException("Not found available levels group! Now " + std::to_string(stars) +
                                              " stars, look in Data_Levels!");
    }

    levelInfosBuffer.clear();
    for (const auto& group : groups) {
        for (const auto& level : group.levelsInfos) {
            int best = -1;
            if (!playerDataService.GetSurfaceMaxScore(LevelInfoExtensions::GetSurfacePictureType(*level), best)) {
                return level;  // the first never-finished level of the lowest group that has one
            }
        }
    }

    for (const auto& group : groups) {
        for (std::size_t i = 0; i < group.levelsInfos.size(); ++i) {
            const auto& level = group.levelsInfos[i];
            int best = -1;
            // The result can be ignored: the loop above has returned already if a level had no
            // saved score.
            playerDataService.GetSurfaceMaxScore(LevelInfoExtensions::GetSurfacePictureType(*level), best);
            levelInfosBuffer.push_back({level, static_cast<int>(i), best});
        }
    }
    // Stable, so entries equal in both keys keep their group order: the same save always gives the same level.
    std::stable_sort(levelInfosBuffer.begin(), levelInfosBuffer.end(),
                     [](const LevelMaxStars& a, const LevelMaxStars& b) {
                         // With A(3 stars), B(1) in the first group and C(1), D(1) in the second,
                         // the order is C, B, D, A.
                         if (a.maxStars != b.maxStars) return a.maxStars < b.maxStars;
                         return a.indexInData < b.indexInData;
                     });
    const int minimum = levelInfosBuffer.front().maxStars;
    // The count limits the cycle to the tied levels at the front: with three of them, cursor 4
    // picks the one at index 1.
    const auto count = std::count_if(levelInfosBuffer.begin(), levelInfosBuffer.end(),
                                     [&](const LevelMaxStars& entry) { return entry.maxStars == minimum; });
    // The cursor is a saved value; a negative one still picks a place among the poorest levels.
    return levelInfosBuffer[CyclicIndex(playerDataService.LastLevelGroupIndex(), static_cast<std::size_t>(count))]
        .levelInfo;
}

CharacterType LevelGroupHelper::GetNextCharacterAfterLevel(int offset, int countBonusCharacters,
                                                           int startIndexBonusCharacter, bool& isBonusCharacter) {
    isBonusCharacter = false;
    auto data = levelService.Levels();
    if (!data) return CharacterType::None;
    const auto& bonusLevels = data->BonusLevels();
    if (countBonusCharacters == 0) {
        if (auto bonus = levelService.GetBonusLevel(playerDataService.CurrentLevelIndex() + offset)) {
            isBonusCharacter = true;
            return bonus->characterType;
        }
    } else if (startIndexBonusCharacter != -1 && !bonusLevels.empty()) {
        // The interval is never below 0, so the spacing is at least 1.
        const int spacing = data->ShowBonusLevelEveryLevels() + 1;
        // With an interval of 3 the spacing is 4, so after a first bonus at place 2 the next is at
        // place 6.
        if ((offset - startIndexBonusCharacter) % spacing == 0) {
            isBonusCharacter = true;
            // Bonus customers already queued have claimed the entries before this one.
            const int index = playerDataService.BonusLevelIndex() + countBonusCharacters;
            return bonusLevels[CyclicIndex(index, bonusLevels.size())]->characterType;
        }
    }
    const auto& queue = data->QueueCharacters();
    if (queue.empty()) return CharacterType::None;
    // Bonus customers use up no entry of the sequence: at index 10 with offset 4 and one bonus
    // queued, the place is 13.
    const int place = playerDataService.ActiveCharacterSequenceIndex() + offset - countBonusCharacters;
    return queue[CyclicIndex(place, queue.size())];
}
