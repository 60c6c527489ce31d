// Making the simulator's modules and starting their simulated loads.
#include "ads/simulator/EditorAdvertisingServiceImplementor.h"

#include "ads/simulator/AdvertisingEditorModuleImplementors.h"

namespace Modules::Advertising {

namespace {
// Makes one module for each kind it knows in the settings and keeps it in two lists: as IEventAds
// for those who ask for the modules, and as IAdsInitializer for starting it. The constructor fills
// both lists through Add, so they hold the same objects in the same order, and Initialize later
// walks the second one.
template <class Module>
void Add(EditorAdvertisingServiceImplementor* service, const Engine::Ref<AdvertisingEditorSettings>& settings,
         std::vector<std::shared_ptr<IEventAds>>& modules, std::vector<std::shared_ptr<IAdsInitializer>>& starts) {
    auto module = std::make_shared<Module>(service, settings);
    modules.push_back(module);
    starts.push_back(module);
}
}  // namespace

EditorAdvertisingServiceImplementor::EditorAdvertisingServiceImplementor(
    Engine::Ref<AdvertisingEditorSettings> settings)
    : advertisingEditorSettings(std::move(settings)) {
    // Without settings both lists stay empty, and Initialize then does no more than raise its
    // event.
    if (!advertisingEditorSettings) return;
    for (AdModule kind : advertisingEditorSettings->SupportedModules()) {
        switch (kind) {
            case AdModule::Banner:
                // The module receives this while the lists are still being filled, so its
                // constructor must not rely on them.
                Add<AdvertisingEditorBannerModuleImplementor>(this, advertisingEditorSettings, supportedAdsModules,
                                                              initializers);
                break;
            case AdModule::Interstitial:
                Add<AdvertisingEditorInterstitialModuleImplementor>(this, advertisingEditorSettings,
                                                                    supportedAdsModules, initializers);
                break;
            case AdModule::RewardedVideo:
                Add<AdvertisingEditorRewardedVideoModuleImplementor>(this, advertisingEditorSettings,
                                                                     supportedAdsModules, initializers);
                break;
            // Other kinds are skipped and leave no gap in the lists.
            default:
                break;
        }
    }
}

void EditorAdvertisingServiceImplementor::Initialize() {
    // Success is reported unconditionally, even when no module was made.
    OnServiceInitialized.Raise(this, General::ServicesInitialization::InitializationStatus::Success);
    for (const auto& initializer : initializers) initializer->Initialize();
}

}  // namespace Modules::Advertising
