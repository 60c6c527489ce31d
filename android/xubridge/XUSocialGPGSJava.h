// The library's class com.xubridge.XUSocialGPGS.XUSocialGPGS: set-up, sign-out, permissions, the server
// authorisation code, achievements and leaderboards, plus the driver that scripts its answers.
#pragma once

#include <cstdint>
#include <string>

namespace Android::XUBridge {

// Permissions are the numbers Profile 0, DriveAppFolder 1, GamesLite 2; another number throws
// java.lang.IllegalArgumentException. Leaderboard types are CurrentPlayer 0, Centered 1, Top 2.
class XUSocialGPGSJava {
public:
    static constexpr const char* ClassName = "com.xubridge.XUSocialGPGS.XUSocialGPGS";

    // Loads the class with fresh state: no permission held, every request granted, unlocks and submissions
    // succeed, the server code "server-auth-code", the achievement list "[]" and empty score replies.
    static void Define();

    static void SetPermission(int32_t permission, bool held);
    static bool HoldsPermission(int32_t permission);
    // What a request answers; a grant also makes the permission held as the reply arrives.
    static void SetPermissionGrant(int32_t permission, bool granted);
    static void SetServerAuthCode(std::string code);
    static void SetUnlockResult(bool success);
    static void SetSubmitResult(bool success);
    // The reply text of XUSocialGPGSLoadAchievements.
    static void SetAchievementsReply(std::string text);
    // The reply text of XUSocialGPGSLoadScores for one leaderboard type.
    static void SetScoresReply(int32_t leaderboardType, std::string text);
};

}  // namespace Android::XUBridge
