// The player signed in on this device: sign-in, friends and the platform's flags about them.
#pragma once

#include <string>

#include "core/events/Delegate.h"
#include "engine/social/IUserProfile.h"
#include "engine/social/SocialTypes.h"

namespace Engine {

// Virtual over IUserProfile, so a platform's local user can reuse its own profile class for the profile part.
class ILocalUser : public virtual IUserProfile {
public:
    virtual void Authenticate(Core::Delegate<void(bool)> callback) = 0;
    // The callback also receives the platform's error text.
    virtual void Authenticate(Core::Delegate<void(bool, std::string)> callback) = 0;
    virtual void LoadFriends(Core::Delegate<void(bool)> callback) = 0;
    virtual SocialArray<IUserProfile> friends() const = 0;
    virtual bool authenticated() const = 0;
    virtual bool underage() const = 0;
};

}  // namespace Engine
