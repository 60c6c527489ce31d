// The library's class com.xubridge.XUSocialGPGS.XULocalUserGPGS: sign-in, the signed-in flags and the player's
// profile JSON, plus the driver that scripts them.
#pragma once

#include <optional>
#include <string>

namespace Android::XUBridge {

class XULocalUserGPGSJava {
public:
    static constexpr const char* ClassName = "com.xubridge.XUSocialGPGS.XULocalUserGPGS";

    // Loads the class with fresh state: signed out, not underage, sign-in succeeds, profile text "".
    static void Define();

    // What sign-in answers; a success signs the player in as the reply arrives, a failure signs them out.
    static void SetSignInResult(bool success);
    static void SetSignedIn(bool signedIn);
    static bool IsSignedIn();
    static void SetUnderage(bool underage);
    // What XULocalUserGPGSGetCurrentPlayerJSON returns; nullopt returns a null String.
    static void SetProfileJson(std::optional<std::string> text);
};

}  // namespace Android::XUBridge
