// The local user off the Google Play target: nobody, offline, and every sign-in fails at once.
#pragma once

#include "platform/gpgs/ILocalUserGpgs.h"

namespace Modules::Gpgs {

// Callbacks are answered at once on the calling thread; a missing callback is skipped.
class LocalUserGpgsDummy : public ILocalUserGpgs {
public:
    std::string userName() const override { return ""; }
    std::string id() const override { return ""; }
    bool isFriend() const override { return false; }
    Engine::UserState state() const override { return Engine::UserState::Offline; }
    Engine::Ref<Engine::Texture2D> image() const override { return {}; }

    void Authenticate(Core::Delegate<void(bool)> callback) override {
        if (callback) callback(false);
    }
    void Authenticate(Core::Delegate<void(bool, std::string)> callback) override {
        if (callback) callback(false, "");
    }
    void LoadFriends(Core::Delegate<void(bool)> callback) override {
        if (callback) callback(false);
    }
    Engine::SocialArray<Engine::IUserProfile> friends() const override { return std::nullopt; }
    bool authenticated() const override { return false; }
    bool underage() const override { return false; }
};

}  // namespace Modules::Gpgs
