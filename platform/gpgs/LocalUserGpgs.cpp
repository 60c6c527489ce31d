// Sign-in and the player's profile, read defensively on the Java library's thread.
#include "platform/gpgs/LocalUserGpgs.h"

#include <utility>

#include "core/errors/Exception.h"
#include "core/events/AtomicSharedPtr.h"
#include "platform/bridge/XUAndroidJavaCallback.h"
#include "platform/gpgs/GpgsJsonReading.h"

namespace Modules::Gpgs {

namespace {

// Signs the player in through static calls on one Java class and copies the player's profile into
// this object. The class is looked up once and kept in an atomic holder shared by all instances,
// since both the caller's thread and the Java callback thread reach it. Authenticate sends a proxy
// to Java, and its reply goes to OnAuthenticated, which reads the profile before it answers the
// caller.
Core::Detail::AtomicSharedPtr<Android::JavaClass>& BoundClass() {
    static Core::Detail::AtomicSharedPtr<Android::JavaClass> bound;
    return bound;
}

}  // namespace

std::shared_ptr<Android::JavaClass> LocalUserGpgs::LocalUserClass() {
    if (auto bound = BoundClass().Load()) return bound;
    auto found = Android::JavaClassLoader::FindClass(LocalUserClassName);
    // Stored only after the lookup returns, so one that throws leaves the holder empty and the
    // next call tries again. Two threads at first use may both look the class up; the later store
    // stays.
    BoundClass().Store(found);
    return found;
}

void LocalUserGpgs::ResetForTests() { BoundClass().Store(nullptr); }

bool LocalUserGpgs::authenticated() const {
    return LocalUserClass()->CallStatic(IsAuthenticatedMethodName, {}, "Z").AsBoolean();
}

bool LocalUserGpgs::underage() const { return LocalUserClass()->CallStatic(IsUnderAgeMethodName, {}, "Z").AsBoolean(); }

void LocalUserGpgs::Authenticate(Core::Delegate<void(bool)> callback) {
    // Needs an owning shared_ptr; on an object made without one this throws std::bad_weak_ptr.
    auto self = shared_from_this();
    auto proxy = XUAndroidJavaCallback::ProxyCallback(
        Core::Delegate<void(bool)>([self, callback](bool success) { self->OnAuthenticated(success, callback); }),
        -1.0f);
    LocalUserClass()->CallStatic(AuthenticateMethodName, {proxy}, "V");
}

void LocalUserGpgs::OnAuthenticated(bool success, const Core::Delegate<void(bool)>& callback) {
    if (success) {
        auto text = LocalUserClass()->CallStatic(GetCurrentPlayerJsonMethodName, {}, "Ljava/lang/String;").AsString();
        if (text && !text->empty()) {
            // A parse or conversion error ends here as a debug line and an empty optional, so the
            // old name and id stay and the callback below still runs.
            auto profile = Detail::ReadGuarded("the player profile",
                                               [&] { return nlohmann::json::parse(*text).get<NativeUserProfile>(); });
            if (profile) SetProfile(std::move(profile->displayName), std::move(profile->id));
        }
    }
    // Reports the sign-in alone: a success whose profile could not be read still gives true.
    if (callback) callback(success);
}

void LocalUserGpgs::Authenticate(Core::Delegate<void(bool, std::string)>) { throw Core::NotImplementedException(); }

void LocalUserGpgs::LoadFriends(Core::Delegate<void(bool)>) { throw Core::NotImplementedException(); }

Engine::SocialArray<Engine::IUserProfile> LocalUserGpgs::friends() const { throw Core::NotImplementedException(); }

}  // namespace Modules::Gpgs
