// The ad service "editor": placeholder ads for the development environment, one module per configured kind.
// It reports that no device supports it, so the advertising manager drops it before it starts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/advertising/IAdvertisingService.h"
#include "ads/simulator/AdvertisingEditorSettings.h"

namespace Modules::Advertising {

class IAdsInitializer;

class EditorAdvertisingServiceImplementor final : public IAdvertisingService {
public:
    // One module per kind of the settings' SupportedModules, in that order.
    explicit EditorAdvertisingServiceImplementor(Engine::Ref<AdvertisingEditorSettings> settings);

    bool IsSupportedByCurrentPlatform() const override { return false; }
    std::string ServiceName() const override { return "editor"; }
    const std::vector<std::shared_ptr<IEventAds>>& SupportedAdsModules() const override { return supportedAdsModules; }
    bool IsAsyncInitializationEnabled() const override { return true; }
    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    // Success first, then every module schedules its first simulated load.
    void Initialize() override;

private:
    Engine::Ref<AdvertisingEditorSettings> advertisingEditorSettings;
    std::vector<std::shared_ptr<IEventAds>> supportedAdsModules;
    std::vector<std::shared_ptr<IAdsInitializer>> initializers;
};

}  // namespace Modules::Advertising
