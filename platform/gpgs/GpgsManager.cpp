// Building the three members for the store target.
#include "platform/gpgs/GpgsManager.h"

#include "platform/gpgs/LocalUserGpgs.h"
#include "platform/gpgs/LocalUserGpgsDummy.h"
#include "platform/gpgs/SavedGamesGpgs.h"
#include "platform/gpgs/SavedGamesGpgsDummy.h"
#include "platform/gpgs/SocialGpgs.h"
#include "platform/gpgs/SocialGpgsDummy.h"
#include "platform/gpgs/XUGPGSSettings.h"

namespace Modules::Gpgs {

namespace {

// Keeps one lazily built manager in a function-local static and fills its three members as a
// matched set: real objects for Google Play, dummies for other targets. The first Instance() call
// creates the set and later calls return the same object, until ResetForTests() empties the holder
// and the next call builds afresh.
std::unique_ptr<GpgsManager>& Stored() {
    static std::unique_ptr<GpgsManager> instance;
    return instance;
}

}  // namespace

GpgsManager& GpgsManager::Instance() {
    if (!Stored()) Stored() = Create(General::PlatformInfo::AndroidTarget);
    return *Stored();
}

bool GpgsManager::IsGpgsAvailable() {
    // Short-circuit order matters: the settings object is only fetched once DoesInstanceExist()
    // has said yes.
    return General::PlatformInfo::AndroidTarget == General::AndroidTarget::GooglePlay &&
           XUGPGSSettings::DoesInstanceExist() && XUGPGSSettings::Instance()->isGpgsEnabled;
}

std::unique_ptr<GpgsManager> GpgsManager::Create(General::AndroidTarget target) {
    auto manager = std::make_unique<GpgsManager>();
    if (target != General::AndroidTarget::GooglePlay) {
        manager->localUserGpgs = std::make_shared<LocalUserGpgsDummy>();
        manager->socialGpgs = std::make_shared<SocialGpgsDummy>();
        manager->savedGamesGpgs = std::make_shared<SavedGamesGpgsDummy>();
        return manager;
    }
    auto localUser = std::make_shared<Gpgs::LocalUserGpgs>();
    const IGpgsSettings* settings = XUGPGSSettings::DoesInstanceExist() ? XUGPGSSettings::Instance().Get() : nullptr;
    // The facade and the manager share this one local user, so a profile filled at sign-in shows
    // through both. Saved games take the facade, so it has to be built before them.
    auto social = std::make_shared<Gpgs::SocialGpgs>(localUser, settings);
    manager->localUserGpgs = localUser;
    manager->socialGpgs = social;
    manager->savedGamesGpgs = std::make_shared<Gpgs::SavedGamesGpgs>(social);
    return manager;
}

// References returned by Instance() dangle after this; shared pointers already handed out keep
// their objects.
void GpgsManager::ResetForTests() { Stored().reset(); }

}  // namespace Modules::Gpgs
