// The player signed in to Play Games on this device, through the Java class XULocalUserGPGS called directly.
#pragma once

#include <memory>
#include <string>

#include "android/java/JavaClass.h"
#include "core/events/Delegate.h"
#include "platform/gpgs/ILocalUserGpgs.h"
#include "platform/gpgs/UserProfileGpgs.h"

namespace Modules::Gpgs {

// Made with std::make_shared: a sign-in keeps the user alive until Java answers. Its Java calls do not attach
// the calling thread, so they are made from the main thread or a Java callback thread.
class LocalUserGpgs : public UserProfileGpgs,
                      public ILocalUserGpgs,
                      public std::enable_shared_from_this<LocalUserGpgs> {
public:
    static constexpr const char* LocalUserClassName = "com.xubridge.XUSocialGPGS.XULocalUserGPGS";
    static constexpr const char* AuthenticateMethodName = "XULocalUserGPGSAuthenticate";
    static constexpr const char* IsAuthenticatedMethodName = "XULocalUserGPGSIsAuthenticated";
    static constexpr const char* IsUnderAgeMethodName = "XULocalUserGPGSIsUnderage";
    static constexpr const char* GetCurrentPlayerJsonMethodName = "XULocalUserGPGSGetCurrentPlayerJSON";

    // The Java class, looked up at first use; a missing class throws Android::JavaException and is looked up
    // again next time.
    static std::shared_ptr<Android::JavaClass> LocalUserClass();
    // Forgets the looked-up class (the Java side is reloaded between tests).
    static void ResetForTests();

    // Asked of Java at each read.
    bool authenticated() const override;
    bool underage() const override;

    // Signs in; the reply runs on the Java library's thread, where a success first reads the player's profile
    // (userName from its displayName, id from its id; an empty profile text changes neither), then the callback
    // (when given) receives the success flag.
    void Authenticate(Core::Delegate<void(bool)> callback) override;
    // Not implemented: Core::NotImplementedException.
    void Authenticate(Core::Delegate<void(bool, std::string)> callback) override;
    void LoadFriends(Core::Delegate<void(bool)> callback) override;
    Engine::SocialArray<Engine::IUserProfile> friends() const override;

private:
    void OnAuthenticated(bool success, const Core::Delegate<void(bool)>& callback);
};

}  // namespace Modules::Gpgs
