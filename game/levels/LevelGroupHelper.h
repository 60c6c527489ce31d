// Chooses the next regular level: levels are grouped by the stars they need; the player first gets every opened
// level never finished, then keeps cycling through the opened levels with the poorest saved result. Also chooses
// the customers of the queue, bonus customers in the places of the bonus levels.
#pragma once

#include <memory>
#include <vector>

#include "game/cafe/CharacterType.h"
#include "game/levels/LevelInfo.h"

class LevelService;
class PlayerDataService;

class LevelGroupHelper {
public:
    struct LevelGroup {
        int scoreNeed = 0;
        std::vector<std::shared_ptr<LevelInfo>> levelsInfos;  // in table order
    };
    struct LevelMaxStars {
        std::shared_ptr<LevelInfo> levelInfo;
        int indexInData = 0;  // position inside its group
        int maxStars = -1;    // saved best stars; -1 when never finished
    };

    LevelGroupHelper(LevelService& levelService, PlayerDataService& playerDataService);

    // The regular levels grouped by needStars, in ascending order. The reused buffer: valid until the next call
    // of this or GetLevelInfoFromGroup, which removes groups from it.
    std::vector<LevelGroup>& GetLevelsGroups();
    // The next regular level. Without a group the player's stars reach: InvalidOperationException
    // "Not found available levels group! Now {stars} stars, look in Data_Levels!".
    std::shared_ptr<LevelInfo> GetLevelInfoFromGroup();
    // The customer for one more place of the queue, given the customers already queued (the offset), the bonus
    // customers among them and the queue place of the first of those (-1 without one). With no bonus customer
    // queued, the place is a bonus place when a bonus level is due at the level counter plus the offset; after a
    // queued bonus customer, every ShowBonusLevelEveryLevels + 1 places. A bonus place gives the customer of the
    // bonus level it will order, a regular place the next entry of the customers' sequence; a bonus place with no
    // bonus levels is a regular one. None without a level table.
    CharacterType GetNextCharacterAfterLevel(int offsetActiveCharacterSequenceIndex, int countBonusCharacters,
                                             int startIndexBonusCharacter, bool& isBonusCharacter);

private:
    LevelService& levelService;
    PlayerDataService& playerDataService;
    std::vector<LevelGroup> levelGroupsBuffer;
    std::vector<LevelMaxStars> levelInfosBuffer;
};
