// Chooses the next regular level: levels are grouped by the stars they need; the player first gets every opened
// level never finished, then keeps cycling through the opened levels with the poorest saved result.
#pragma once

#include <memory>
#include <vector>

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

private:
    LevelService& levelService;
    PlayerDataService& playerDataService;
    std::vector<LevelGroup> levelGroupsBuffer;
    std::vector<LevelMaxStars> levelInfosBuffer;
};
