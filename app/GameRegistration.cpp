/*
 * Fills the engine's tables with what the game needs before a scene can load: device runtime,
 * layers, shaders, data assets, interface and world templates, module services, engine-start hooks
 * and finally the start-up scene. RegisterGame is the single entry; main hands it to the engine
 * runtime together with the start-up scene's name. It keeps no state of its own, and the result
 * lives in the registries it calls. Order carries the meaning: the device side precedes the hooks
 * that call into it, shaders precede the assets that name them, and the scene's builder runs only
 * later, when the engine loads it.
 */
#include "app/GameRegistration.h"

#include "ads/advertising/AdvertisingServicesRegistration.h"
#include "ads/crosspromo/CrossPromoSettings.h"
#include "ads/crosspromo/InternalSettings.h"
#include "ads/crosspromo/abtest/CrossPromoAbTestData.h"
#include "ads/crosspromo/ui/CrossPromoTemplates.h"
#include "ads/max/MaxRegistration.h"
#include "ads/privacy/MaxPrivacyService.h"
#include "ads/privacy/PrivacyServicesRegistration.h"
#include "ads/simulator/AdvertisingEditorRegistration.h"
#include "android/AndroidRuntime.h"
#include "app/StartUpScene.h"
#include "devtools/colorschemes/ColorSchemeTemplates.h"
#include "devtools/devmenu/DevMenuRegistration.h"
#include "devtools/uamenu/UaMenuTemplates.h"
#include "devtools/uamenu/UaToolTemplates.h"
#include "engine/tween/TweenManager.h"
#include "framework/RequiredAbDataStorage.h"
#include "framework/helpers/TargetSettings.h"
#include "framework/initialization/InitQueueServiceClass.h"
#include "framework/initialization/InitializationQueueConfiguration.h"
#include "framework/scheduling/ThreadDispatcher.h"
#include "framework/storage/GUIDMapper.h"
#include "game/audio/SoundsManagerTemplate.h"
#include "game/cafe/CafeTemplates.h"
#include "game/cafe/characters/CharacterTemplates.h"
#include "game/flow/ProjectLayers.h"
#include "game/levels/KeyTemplate.h"
#include "game/presentation/FloatingMessageTemplate.h"
#include "game/presentation/VfxTemplates.h"
#include "gameplay/CoffeeSurfaceTemplate.h"
#include "gameplay/GameplayDataAssets.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/shaders/CoffeeShaders.h"
#include "platform/bridge/NativePlatformRegistration.h"
#include "platform/bridge/XUTextureManager.h"
#include "platform/device/AdvertisingIdentifierService.h"
#include "platform/device/DeviceServicesRegistration.h"
#include "telemetry/abtest/AbTestServicesRegistration.h"
#include "telemetry/adjust/AdjustRegistration.h"
#include "telemetry/analytics/AnalyticsServicesRegistration.h"
#include "telemetry/firebase/FirebaseRegistration.h"
#include "telemetry/sampling/SamplingServicesRegistration.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/GesturesScreen.h"
#include "ui/screens/InLevelScreenTemplates.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/MessageScreenTemplate.h"
#include "ui/screens/OrderMessageTemplate.h"
#include "ui/screens/RateUsFeedbackPopupScreen.h"
#include "ui/screens/ResultMenuTemplates.h"
#include "ui/screens/ResultScreen.h"
#include "ui/screens/SingleChestScreen.h"

// Runs straight through with no branch and no catch, so an exception from one step skips the steps
// after it, and the start-up scene, being last, would then not be registered.
void RegisterGame() {
    // The device side first: the engine-start methods below call into it.
    Android::Runtime::Install();
    RegisterProjectLayers();
    Engine::TweenManager::AttachToFrameLoop();
    // Kernels before the loaders: material assets name their shader and fail without it.
    RegisterCoffeeShaders();
    // Depends on the shader registration just above. A new material asset whose shader is not
    // registered by that point fails in the same way, so new shaders have to be added ahead of
    // this call.
    RegisterGameplayDataAssets();
    CoffeeSurfaceTemplate::Register();
    RateUsFeedbackPopupScreen::RegisterTemplate();
    GameplayTemplates::Register();
    InLevelScreenTemplates::Register();
    GameScreen::RegisterTemplate();
    GesturesScreen::RegisterTemplate();
    MenuScreen::RegisterTemplate();
    ResultScreen::RegisterTemplate();
    ResultMenuTemplates::Register();
    SingleChestScreen::RegisterTemplate();
    MessageScreenTemplate::Register();
    CafeTemplates::Register();
    KeyTemplate::Register();
    CharacterTemplates::Register();
    SoundsManagerTemplate::Register();
    VfxTemplates::Register();
    FloatingMessageTemplate::Register();
    OrderMessageTemplate::Register();
    // Registers the popup templates while no scene exists yet. BuildStartUpScene later calls
    // PopupTemplates::AssignTemplates on the popup manager it creates, which happens after this
    // function has returned.
    PopupTemplates::Register();
    UaMenuTemplates::Register();
    DevMenuRegistration::Register();
    // UaMenuTemplates registers in two steps, with the dev menu's registration between them; the
    // tools are the second step.
    UaMenuTemplates::RegisterTools();
    ColorSchemes::RegisterAssets();
    CrossPromoTemplates::Register();
    Modules::General::InitializationQueue::InitializationQueueConfiguration::RegisterAsset();
    // The framework's own start-up services; the modules add theirs below.
    Modules::General::InitializationQueue::ServiceClassRegistry::RegisterKnownServices();
    Modules::General::TargetSettings::RegisterAsset();
    Modules::General::RequiredAbDataStorage::RegisterAsset();
    CrossPromo::CrossPromoSettings::RegisterAsset();
    CrossPromo::InternalSettings::RegisterAsset();
    Modules::General::RegisterDeviceServices();
    Modules::Analytics::RegisterAnalyticsServices();
    Modules::AbTest::RegisterAbTestServices();
    CrossPromo::CrossPromoAbTestData::RegisterTestDataClass();
    Modules::Analytics::RegisterSamplingServices();
    Modules::Firebase::RegisterFirebaseAssets();
    Modules::Adjust::RegisterAdjustAssets();
    Modules::Advertising::RegisterAdvertisingServices();
    Modules::Max::RegisterMaxAssets();
    Modules::Privacy::RegisterPrivacyServices();
    Modules::Advertising::RegisterAdvertisingEditor();
    Modules::General::RegisterNativePlatformServices();

    // The methods that run at engine start, before the first scene, in this order.
    Modules::General::ThreadDispatcher::RegisterEngineStartHooks();
    // Registering a hook does not run it here. The hooks run later in the order they were
    // registered, so moving one of these lines changes which start-up work is already done when
    // the next hook runs.
    Modules::General::GUIDMapper::RegisterEngineStartHooks();
    Modules::General::AdvertisingIdentifierService::RegisterEngineStartHooks();
    XUTextureManager::RegisterEngineStartHooks();
    Modules::Privacy::MaxPrivacyService::RegisterEngineStartHooks();

    // Stores a builder under kStartUpSceneName, the same name main passes to the engine as the
    // first scene. Nothing is built at this point: the objects appear when the scene loads, by
    // which time the templates, assets and services above are in place and the engine-start hooks
    // have run.
    RegisterStartUpScene();
}
