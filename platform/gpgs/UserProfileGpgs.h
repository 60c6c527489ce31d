// A Play Games player: name and id, always online, never a friend, no picture.
#pragma once

#include <mutex>
#include <string>

#include "platform/gpgs/IUserProfileGpgs.h"
#include "platform/gpgs/NativeUserProfile.h"

namespace Modules::Gpgs {

// Name and id are written by a sign-in reply on the Java library's thread and read anywhere, so they are kept
// under a lock of their own.
class UserProfileGpgs : public IUserProfileGpgs {
public:
    UserProfileGpgs() = default;
    // userName from the profile's displayName, id from its id.
    explicit UserProfileGpgs(const NativeUserProfile& profile);

    std::string userName() const override;
    void SetUserName(std::string value);
    std::string id() const override;
    void SetId(std::string value);
    bool isFriend() const override { return false; }
    Engine::UserState state() const override { return Engine::UserState::Online; }
    Engine::Ref<Engine::Texture2D> image() const override { return {}; }

protected:
    // Both at once, so a reader never sees the name of one profile with the id of another.
    void SetProfile(std::string newUserName, std::string newId);

private:
    mutable std::mutex mutex;
    std::string name;
    std::string identifier;
};

}  // namespace Modules::Gpgs
