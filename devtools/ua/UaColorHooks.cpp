// The colour hooks: backup at creation, override while on, backup again when off or destroyed.
#include "devtools/ua/UaColorHooks.h"

#include "engine/render/Renderer.h"
#include "game/flow/Services.h"

namespace {

// All three hooks follow one cycle: Awake saves the object's own colour and then paints the
// service's colour if there is one, a settings change paints again or puts the saved colour back,
// and destruction puts it back for good. The service's TryGet calls both tell whether an override
// is on and supply its colour. The save must come before the first paint, or the custom colour
// would be kept as the object's own.
bool CafeColorOf(const UaService& service, CafeObjectType type, Engine::Color& color) {
    switch (type) {
        case CafeObjectType::Wall:
            return service.TryGetWallsColor(color);
        case CafeObjectType::Street:
            return service.TryGetBackgroundStreet(color);
        case CafeObjectType::Floor:
            return service.TryGetFloorColor(color);
        case CafeObjectType::Ceiling:
            return service.TryGetCeilingColor(color);
        case CafeObjectType::None:
            break;
    }
    return false;
}

// Gives an empty handle when the object has no renderer; the hooks test for that before they touch
// the material.
Engine::Ref<Engine::Material> OwnMaterial(const Engine::Component& hook) {
    auto renderer = hook.GetComponent<Engine::Renderer>();
    return renderer ? renderer->material() : Engine::Ref<Engine::Material>{};
}

}  // namespace

void UaCafeObjectColor::Awake() {
    Listen();
    material = OwnMaterial(*this);
    // Without a material the backups stay unfilled, and the same test in the other methods keeps
    // them from being written anywhere.
    if (!material) return;
    colorBackup = material->GetColor(ColorProperty);
    textureBackup = material->GetTexture(TextureProperty);
    // Nothing has been painted yet, so with the override off there is nothing to put back.
    if (auto ua = Services::Ua()) Apply(*ua, false);
}

void UaCafeObjectColor::OnSettingsChanged(UaService& service) {
    // An object of type None is never painted, so it needs no restoring either.
    if (cafeObjectType != CafeObjectType::None) Apply(service, true);
}

// Paints when the service has a colour for this type. Otherwise restoreWhenOff decides between
// putting the saved look back and leaving the material alone.
void UaCafeObjectColor::Apply(const UaService& service, bool restoreWhenOff) {
    if (!material) return;
    Engine::Color color;
    if (CafeColorOf(service, cafeObjectType, color)) {
        material->SetColor(ColorProperty, color);
        material->SetTexture(TextureProperty, {});
    } else if (restoreWhenOff) {
        // Painting changed both colour and texture, so both go back together.
        material->SetColor(ColorProperty, colorBackup);
        material->SetTexture(TextureProperty, textureBackup);
    }
}

void UaCafeObjectColor::OnDestroy() {
    if (!material) return;
    // Written whether or not an override is on; if none was, this repeats the saved values.
    material->SetColor(ColorProperty, colorBackup);
    material->SetTexture(TextureProperty, textureBackup);
}

void UaCharacterBabyColor::Awake() {
    Listen();
    material = OwnMaterial(*this);
    if (!material) return;
    colorBackup = material->GetColor(UaCafeObjectColor::ColorProperty);
    Engine::Color color;
    // With no service available yet, the object keeps its own colour until a settings change
    // arrives.
    if (auto ua = Services::Ua(); ua && ua->TryGetCharacterBabyColor(color)) {
        material->SetColor(UaCafeObjectColor::ColorProperty, color);
    }
}

void UaCharacterBabyColor::OnSettingsChanged(UaService& service) {
    if (!material) return;
    Engine::Color color;
    // The condition runs first and fills color, so the value is ready when the first branch reads
    // it; a false result selects the backup.
    material->SetColor(UaCafeObjectColor::ColorProperty, service.TryGetCharacterBabyColor(color) ? color : colorBackup);
}

void UaCharacterBabyColor::OnDestroy() {
    if (material) material->SetColor(UaCafeObjectColor::ColorProperty, colorBackup);
}

void UaGraphicColor::Awake() {
    graphic = GetComponent<Engine::UI::Graphic>();
    Listen();
    if (!graphic) return;
    colorBackup = graphic->color();
    Engine::Color color;
    if (auto ua = Services::Ua(); ua && ua->TryGetUaGraphicColor(color)) graphic->SetColor(color);
}

void UaGraphicColor::OnSettingsChanged(UaService& service) {
    if (!graphic) return;
    Engine::Color color;
    // Writes in both cases, so the hook need not remember whether the override was on before.
    graphic->SetColor(service.TryGetUaGraphicColor(color) ? color : colorBackup);
}

void UaGraphicColor::OnDestroy() {
    if (graphic) graphic->SetColor(colorBackup);
}
