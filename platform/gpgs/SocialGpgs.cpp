// Set-up, sign-out, permissions and the server authorisation code, each one bridged call.
#include "platform/gpgs/SocialGpgs.h"

#include <utility>

#include "engine/social/Social.h"
#include "framework/helpers/CustomDebug.h"
#include "platform/bridge/XUAndroidJavaCallback.h"
#include "platform/bridge/XUAndroidJavaSingletone.h"

namespace Modules::Gpgs {

namespace {

using Bridge = XUAndroidJavaSingletone<SocialGpgs::XUSocialGPGS>;

// Missing settings and an empty id both become none, so a later webClientId.has_value() covers
// both cases: IsRequestedAuthCode reports it and GetServerAuthCode skips Java on it.
std::optional<std::string> WebClientIdOf(const IGpgsSettings* settings) {
    if (!settings) return std::nullopt;
    std::string id = settings->WebClientId();
    if (id.empty()) return std::nullopt;
    return id;
}

}  // namespace

// settings is read during construction and the pointer is not kept, so the object need not outlive
// this call, and a later change to it is not noticed.
SocialGpgs::SocialGpgs(std::shared_ptr<ILocalUserGpgs> localUser, const IGpgsSettings* settings)
    : webClientId(WebClientIdOf(settings)), user(std::move(localUser)) {}

void SocialGpgs::Activate() {
    General::CustomDebug::Log("Activate social for Android");
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns this object, so
    // activation can't move into the constructor.
    Engine::Social::SetActive(shared_from_this());
    // One argument is passed in either case, a null standing for no id, so the Java method is
    // called with the same number of arguments.
    Bridge::CallStatic(InitMethodName, {webClientId ? Android::JavaValue(*webClientId) : Android::JavaValue()});
}

void SocialGpgs::SignOut() { Bridge::CallStatic(SignOutMethodName); }

std::string SocialGpgs::GetServerAuthCode() {
    if (!webClientId) return "";
    return Bridge::CallStatic<std::string>(GetServerAuthCodeMethodName);
}

bool SocialGpgs::HasPermission(GooglePermission permission) {
    // The permission travels as its enum number, here and in RequestPermission, so renumbering
    // GooglePermission changes what Java is asked.
    return Bridge::CallStatic<bool>(HasPermissionMethodName, {static_cast<int32_t>(permission)});
}

void SocialGpgs::RequestPermission(GooglePermission permission, Core::Delegate<void(bool)> callback) {
    auto proxy = XUAndroidJavaCallback::ProxyCallback(std::move(callback), -1.0f);
    Bridge::CallStatic(RequestPermissionMethodName, {static_cast<int32_t>(permission), proxy});
}

void SocialGpgs::LoadUsers(const std::vector<std::string>&,
                           Core::Delegate<void(Engine::SocialArray<Engine::IUserProfile>)>) {}

void SocialGpgs::Authenticate(Engine::ILocalUser&, Core::Delegate<void(bool)>) {}

void SocialGpgs::Authenticate(Engine::ILocalUser&, Core::Delegate<void(bool, std::string)>) {}

void SocialGpgs::LoadFriends(Engine::ILocalUser&, Core::Delegate<void(bool)>) {}

}  // namespace Modules::Gpgs
