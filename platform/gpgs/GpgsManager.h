// The process's one Play Games social facade, local user and saved-games store.
#pragma once

#include <memory>

#include "framework/PlatformInfo.h"
#include "platform/gpgs/ILocalUserGpgs.h"
#include "platform/gpgs/ISavedGamesGpgs.h"
#include "platform/gpgs/ISocialGpgs.h"

namespace Modules::Gpgs {

// Built on first use, from the main thread and without a lock; building calls nothing in Java. Testing
// IsGpgsAvailable, activating the facade and signing in are the caller's steps.
class GpgsManager {
public:
    // The manager for the build's store target.
    static GpgsManager& Instance();
    // True when the store target is Google Play, the XUGPGSSettings asset exists and enables the module.
    static bool IsGpgsAvailable();
    static std::shared_ptr<ISocialGpgs> SocialGpgs() { return Instance().socialGpgs; }
    static std::shared_ptr<ILocalUserGpgs> LocalUserGpgs() { return Instance().localUserGpgs; }
    static std::shared_ptr<ISavedGamesGpgs> SavedGamesGpgs() { return Instance().savedGamesGpgs; }

    // A manager for a store target: on Google Play the real facade (with the settings asset when it exists),
    // local user and saved games; on any other target the dummies.
    static std::unique_ptr<GpgsManager> Create(General::AndroidTarget target);
    static void ResetForTests();

    std::shared_ptr<ISocialGpgs> socialGpgs;
    std::shared_ptr<ILocalUserGpgs> localUserGpgs;
    std::shared_ptr<ISavedGamesGpgs> savedGamesGpgs;
};

}  // namespace Modules::Gpgs
