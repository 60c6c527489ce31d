// Profile fields under their lock.
#include "platform/gpgs/UserProfileGpgs.h"

#include <utility>

namespace Modules::Gpgs {

// Guards a player's name and id with one mutex, which each getter and setter holds for its whole
// body. Getters return copies, so no caller keeps a reference to text that another thread may
// replace.
UserProfileGpgs::UserProfileGpgs(const NativeUserProfile& profile)
    : name(profile.displayName), identifier(profile.id) {}

std::string UserProfileGpgs::userName() const {
    std::lock_guard lock(mutex);
    return name;
}

void UserProfileGpgs::SetUserName(std::string value) {
    std::lock_guard lock(mutex);
    name = std::move(value);
}

std::string UserProfileGpgs::id() const {
    std::lock_guard lock(mutex);
    return identifier;
}

void UserProfileGpgs::SetId(std::string value) {
    std::lock_guard lock(mutex);
    identifier = std::move(value);
}

// Writes the fields directly because SetUserName and SetId would lock the mutex again, and
// std::mutex is not recursive.
void UserProfileGpgs::SetProfile(std::string newUserName, std::string newId) {
    std::lock_guard lock(mutex);
    name = std::move(newUserName);
    identifier = std::move(newId);
}

}  // namespace Modules::Gpgs
