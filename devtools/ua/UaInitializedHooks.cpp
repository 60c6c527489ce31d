// Applying the camera and interface overrides from the end of start-up on.
#include "devtools/ua/UaInitializedHooks.h"

#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "gameplay/LayerManager.h"

namespace {

// Puts the UA overrides on the camera and the interface canvas in two stages. Enabling a hook
// subscribes it to the game's initialised event; when that fires, Listen starts the settings
// subscription and OnGameInitialized applies the current state once. Later changes reach
// OnSettingsChanged, where the camera is set either from the override or from the colour and mask
// backed up at start-up.
int Bit(int layer) { return layer >= 0 ? 1 << layer : 0; }

}  // namespace

void UaStartUpHook::OnEnable() {
    initialized = GameManager::OnInitialized.SubscribeScoped([self = Engine::Ref<UaStartUpHook>(this)](GameManager&) {
        auto hook = self.Get();
        if (!hook || !hook->Listen()) return;
        if (auto ua = Services::Ua()) hook->OnGameInitialized(*ua);
    });
}

void UaCameraBackgroundColor::OnGameInitialized(UaService& service) {
    targetCamera = GetComponent<Engine::Camera>();
    if (!targetCamera) return;
    // Both backups must be read before the setters below, or switching the override off would
    // bring back the override itself.
    colorBackup = targetCamera->backgroundColor();
    cullingMaskBackup = targetCamera->cullingMask();
    Engine::Color color;
    if (service.TryGetCafeColor(color)) {
        targetCamera->SetBackgroundColor(color);
        targetCamera->SetCullingMask(Bit(LayerManager::ResultLayer()));
    }
    if (!service.IsShowCharacterOnBackground()) {
        // A layer of -1 gives bit 0, and ~0 then leaves the mask as it was.
        targetCamera->SetCullingMask(targetCamera->cullingMask() & ~Bit(LayerManager::CharacterLayer()));
    }
}

void UaCameraBackgroundColor::OnSettingsChanged(UaService& service) {
    if (!targetCamera) return;
    const int character = Bit(LayerManager::CharacterLayer());
    const bool withCharacter = service.IsShowCharacterOnBackground();
    Engine::Color color;
    if (service.TryGetCafeColor(color)) {
        targetCamera->SetBackgroundColor(color);
        targetCamera->SetCullingMask(Bit(LayerManager::ResultLayer()) | (withCharacter ? character : 0));
    } else {
        targetCamera->SetBackgroundColor(colorBackup);
        // With backup 0b0111 and character bit 0b0100, showing gives 0b0111 and hiding gives
        // 0b0011.
        targetCamera->SetCullingMask(withCharacter ? (cullingMaskBackup | character)
                                                   : (cullingMaskBackup & ~character));
    }
}

void UaGuiRootSwitch::OnSettingsChanged(UaService& service) {
    if (guiRoot) guiRoot->SetEnabled(service.IsGuiEnabled());
}
