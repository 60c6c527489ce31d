// The social class's methods over its shared state; every method notes itself in the device journal.
#include "android/xubridge/XUSocialGPGSJava.h"

#include <array>
#include <map>
#include <utility>

#include "android/java/JavaClass.h"
#include "android/java/JavaException.h"
#include "android/xubridge/XUBridgeCallbackInterface.h"
#include "android/xubridge/XUGPGSJavaDevice.h"
#include "android/xubridge/XUJavaClassState.h"
#include "android/xubridge/XULocalUserGPGSJava.h"

namespace Android::XUBridge {

namespace {

// Plays the social class: permissions, achievements, scores and the server code, all answered from
// state the driver sets. Each Java method notes its name in the shared journal, and those taking a
// callback answer through XUGPGSJavaDevice::Reply, so holding replies delays them as well.
// Permissions keep two sets of flags, what is held now and what a request would be granted, and a
// granted request copies its result into the first set on delivery. Sign-out reaches into
// XULocalUserGPGSJava, which owns the signed-in flag.
constexpr std::size_t PermissionCount = 3;

struct State {
    // Value initialisation makes these false, so a permission is not held until a request or the
    // driver sets it.
    std::array<bool, PermissionCount> held{};
    std::array<bool, PermissionCount> grant{true, true, true};
    std::string serverAuthCode = "server-auth-code";
    bool unlockResult = true;
    bool submitResult = true;
    std::string achievementsReply = "[]";
    // Keyed by leaderboard type, the first int argument of XUSocialGPGSLoadScores.
    std::map<int32_t, std::string> scoresReplies;
};

XUJavaClassState<State>& Shared() {
    static XUJavaClassState<State> state;
    return state;
}

// Turns a permission number into an array index, and has to run before any of the flag arrays is
// indexed. Numbers 0 to 2 pass; -1 and 3 throw IllegalArgumentException. The signed comparison
// comes before the cast, which would turn -1 into a huge index.
std::size_t PermissionIndex(const JavaValue& value) {
    int32_t permission = value.AsInt();
    if (permission < 0 || permission >= static_cast<int32_t>(PermissionCount)) {
        throw JavaException(IllegalArgumentException, "unknown permission " + std::to_string(permission));
    }
    return static_cast<std::size_t>(permission);
}

std::string Callback() { return ClassDescriptor(IXUBridgeCallbackName); }

JavaValue Noted(const char* method) {
    XUGPGSJavaDevice::Record(method);
    return JavaValue();
}

// A method whose one effect is its reply.
JavaValue Answered(const char* method, const JavaValue& callback, JavaValue reply) {
    // Noting the call before replying keeps the journal in order: calls made by the callback come
    // after the one that caused them.
    XUGPGSJavaDevice::Record(method);
    XUGPGSJavaDevice::Reply(callback.AsObject(), {std::move(reply)});
    return JavaValue();
}

void SetPermissionFlag(std::array<bool, PermissionCount> State::*flags, int32_t permission, bool value) {
    // Checked before the lock is taken, so a bad number throws without touching the state.
    std::size_t index = PermissionIndex(permission);
    Shared().Use([&](State& s) { (s.*flags)[index] = value; });
}

}  // namespace

void XUSocialGPGSJava::Define() {
    Shared().Reset();
    auto social = JavaClassLoader::DefineClass(ClassName);
    social->AddStaticMethod("XUSocialGPGSInit", "(Ljava/lang/String;)V",
                            [](const JavaArgs&) { return Noted("XUSocialGPGSInit"); });
    social->AddStaticMethod("XUSocialGPGSSignOut", "()V", [](const JavaArgs&) {
        // Takes effect at once, without a reply. A successful sign-in whose reply is still held
        // signs the player in again when it is delivered.
        XULocalUserGPGSJava::SetSignedIn(false);
        return Noted("XUSocialGPGSSignOut");
    });
    social->AddStaticMethod("XUSocialGPGSGetServerAuthCode", "()Ljava/lang/String;", [](const JavaArgs&) {
        Noted("XUSocialGPGSGetServerAuthCode");
        return JavaValue(Shared().Get(&State::serverAuthCode));
    });
    social->AddStaticMethod("XUSocialGPGSHasPermission", "(I)Z", [](const JavaArgs& args) {
        // Noted before the number is checked, so a call with an unknown permission throws but
        // still appears in the journal.
        Noted("XUSocialGPGSHasPermission");
        std::size_t index = PermissionIndex(args[0]);
        return JavaValue(Shared().Get(&State::held)[index]);
    });
    social->AddStaticMethod("XUSocialGPGSRequestPermission", "(I" + Callback() + ")V", [](const JavaArgs& args) {
        Noted("XUSocialGPGSRequestPermission");
        int32_t permission = args[0].AsInt();
        // The answer is read at the call, and an unknown number throws here, before any reply is
        // sent.
        bool granted = Shared().Get(&State::grant)[PermissionIndex(permission)];
        XUGPGSJavaDevice::Reply(args[1].AsObject(), {granted}, [permission, granted] {
            // A refusal leaves the held flag alone: if permission 1 is already held and its grant
            // is false, the callback gets false but HasPermission(1) stays true.
            if (granted) SetPermissionFlag(&State::held, permission, true);
        });
        return JavaValue();
    });
    social->AddStaticMethod(
        "XUSocialGPGSUnlockAchievement", "(Ljava/lang/String;" + Callback() + ")V", [](const JavaArgs& args) {
            // The achievement id in args[0] plays no part in the answer; one scripted result
            // serves them all.
            return Answered("XUSocialGPGSUnlockAchievement", args[1], Shared().Get(&State::unlockResult));
        });
    social->AddStaticMethod("XUSocialGPGSLoadAchievements", "(" + Callback() + ")V", [](const JavaArgs& args) {
        return Answered("XUSocialGPGSLoadAchievements", args[0], Shared().Get(&State::achievementsReply));
    });
    social->AddStaticMethod("XUSocialGPGSShowAchievementsUI", "()V",
                            [](const JavaArgs&) { return Noted("XUSocialGPGSShowAchievementsUI"); });
    social->AddStaticMethod("XUSocialGPGSSubmitScore", "(JLjava/lang/String;" + Callback() + ")V",
                            [](const JavaArgs& args) {
                                return Answered("XUSocialGPGSSubmitScore", args[2], Shared().Get(&State::submitResult));
                            });
    social->AddStaticMethod("XUSocialGPGSLoadScores", "(Ljava/lang/String;III" + Callback() + ")V",
                            [](const JavaArgs& args) {
                                // Only the type selects the reply. The leaderboard string and the
                                // other two ints are ignored, so requests that differ just in
                                // those get the same text.
                                int32_t type = args[1].AsInt();
                                std::string reply = Shared().Use([&](State& s) {
                                    auto found = s.scoresReplies.find(type);
                                    // A type with no scripted reply answers an empty string, and
                                    // find adds no entry for it. The text is copied out while the
                                    // lock is held.
                                    return found == s.scoresReplies.end() ? std::string() : found->second;
                                });
                                return Answered("XUSocialGPGSLoadScores", args[4], std::move(reply));
                            });
    social->AddStaticMethod("XUSocialGPGSShowLeaderboardUI", "()V",
                            [](const JavaArgs&) { return Noted("XUSocialGPGSShowLeaderboardUI"); });
}

// Sets the held flag directly, with no request, reply or journal entry.
void XUSocialGPGSJava::SetPermission(int32_t permission, bool held) {
    SetPermissionFlag(&State::held, permission, held);
}

bool XUSocialGPGSJava::HoldsPermission(int32_t permission) {
    return Shared().Get(&State::held)[PermissionIndex(permission)];
}

// Affects later requests only; it neither gives nor takes away a permission, and a request already
// waiting keeps the answer it read.
void XUSocialGPGSJava::SetPermissionGrant(int32_t permission, bool granted) {
    SetPermissionFlag(&State::grant, permission, granted);
}

void XUSocialGPGSJava::SetServerAuthCode(std::string code) { Shared().Set(&State::serverAuthCode, std::move(code)); }

void XUSocialGPGSJava::SetUnlockResult(bool success) { Shared().Set(&State::unlockResult, success); }

void XUSocialGPGSJava::SetSubmitResult(bool success) { Shared().Set(&State::submitResult, success); }

void XUSocialGPGSJava::SetAchievementsReply(std::string text) {
    Shared().Set(&State::achievementsReply, std::move(text));
}

void XUSocialGPGSJava::SetScoresReply(int32_t leaderboardType, std::string text) {
    // A second text for the same type replaces the first, and other types keep theirs.
    Shared().Use([&](State& s) { s.scoresReplies[leaderboardType] = std::move(text); });
}

}  // namespace Android::XUBridge
