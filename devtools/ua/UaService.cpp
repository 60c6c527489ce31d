// Override queries over the switches (off at every start) and the stored surface parameters.
#include "devtools/ua/UaService.h"

#include "engine/storage/PlayerPrefs.h"

namespace {

bool Stored(bool enabled, const char* key, float defaultValue, float& value) {
    value = Engine::PlayerPrefs::GetFloat(key, defaultValue);
    return enabled;
}

}  // namespace

UaService::UaService() = default;

bool UaService::TryGetDistortionInner(float& value) const {
    return Stored(isCustomDistortionInnerEnabled, DistortionInnerKey, 0.98f, value);
}
bool UaService::TryGetDistortionOuter(float& value) const {
    return Stored(isCustomDistortionOuterEnabled, DistortionOuterKey, 0.2f, value);
}
bool UaService::TryGetBrushScale(float& value) const {
    return Stored(isCustomBrushScaleEnabled, BrushScaleKey, 1.0f, value);
}
bool UaService::TryGetDistortionSpeed(float& value) const {
    return Stored(isCustomDistortionSpeedEnabled, DistortionSpeedKey, 4.0f, value);
}
bool UaService::TryGetDistortionRadius(float& value) const {
    return Stored(isCustomDistortionRadiusEnabled, DistortionRadiusKey, 4.0f, value);
}
bool UaService::TryGetDistortionTimeScale(float& value) const {
    return Stored(isCustomDistortionTimeScaleEnabled, DistortionTimeScaleKey, 110.0f, value);
}
bool UaService::TryGetLosePercent(float& value) const {
    return Stored(isCustomLosePercentEnabled, LosePercentKey, 0.1f, value);
}
bool UaService::TryGetPixelTransp(float& value) const {
    return Stored(isCustomPixelTranspEnabled, PixelTranspKey, 0.9f, value);
}

bool UaService::TryGetMaskActivity(bool& value) const {
    value = shouldShowMask;
    return isCustomMaskShowEnabled;
}

bool UaService::TryGetPitcherMovementType(PitcherMoveType& type) const {
    type = customPitcherMovementType;
    return type != PitcherMoveType::None;
}

bool UaService::TryGetCupType(CupType& type) const {
    type = customCupType;
    return type != CupType::None;
}

bool UaService::TryGetPitcherType(PitcherType& type) const {
    type = customPitcherType;
    return type != PitcherType::None;
}

bool UaService::TryGetChocolatePitcherType(PitcherType& type) const {
    type = customChocolatePitcherType;
    return type != PitcherType::None;
}

bool UaService::TryGetSurfacePictureType(SurfacePictureType& type) const {
    type = surfacePictureType;
    return type != SurfacePictureType::None;
}

bool UaService::TryGetCharacterType(CharacterType& type) const {
    type = customCharacterType;
    return type != CharacterType::None;
}

bool UaService::TryGetTheme(ThemeType& type) const {
    type = themeType;
    return isCustomThemeEnabled;
}

bool UaService::TryGetSurface(CoffeeSurfaceType& type) const {
    type = surfaceType;
    return isCustomSurfaceEnabled;
}

bool& UaService::SwitchOf(SurfaceParameter parameter) {
    switch (parameter) {
        case SurfaceParameter::DistortionOuter:
            return isCustomDistortionOuterEnabled;
        case SurfaceParameter::DistortionInner:
            return isCustomDistortionInnerEnabled;
        case SurfaceParameter::BrushScale:
            return isCustomBrushScaleEnabled;
        case SurfaceParameter::DistortionSpeed:
            return isCustomDistortionSpeedEnabled;
        case SurfaceParameter::DistortionRadius:
            return isCustomDistortionRadiusEnabled;
        case SurfaceParameter::DistortionTimeScale:
            return isCustomDistortionTimeScaleEnabled;
        case SurfaceParameter::LosePercent:
            return isCustomLosePercentEnabled;
        case SurfaceParameter::PixelTransp:
            break;
    }
    return isCustomPixelTranspEnabled;
}

const char* UaService::KeyOf(SurfaceParameter parameter) {
    switch (parameter) {
        case SurfaceParameter::DistortionOuter:
            return DistortionOuterKey;
        case SurfaceParameter::DistortionInner:
            return DistortionInnerKey;
        case SurfaceParameter::BrushScale:
            return BrushScaleKey;
        case SurfaceParameter::DistortionSpeed:
            return DistortionSpeedKey;
        case SurfaceParameter::DistortionRadius:
            return DistortionRadiusKey;
        case SurfaceParameter::DistortionTimeScale:
            return DistortionTimeScaleKey;
        case SurfaceParameter::LosePercent:
            return LosePercentKey;
        case SurfaceParameter::PixelTransp:
            break;
    }
    return PixelTranspKey;
}

void UaService::SetSurfaceParameterEnabled(SurfaceParameter parameter, bool enabled) {
    SwitchOf(parameter) = enabled;
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetSurfaceParameter(SurfaceParameter parameter, float value) {
    Engine::PlayerPrefs::SetFloat(KeyOf(parameter), value);
    if (SwitchOf(parameter)) OnSettingsUpdated.Raise(*this);
}

void UaService::SetCustomMaskShowEnabled(bool enabled) {
    isCustomMaskShowEnabled = enabled;
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetShouldShowMask(bool value) {
    shouldShowMask = value;
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetCustomSurfacePictureType(SurfacePictureType type) {
    surfacePictureType = type;
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetCustomCharacterType(CharacterType type) {
    customCharacterType = type;
    OnSettingsUpdated.Raise(*this);
}

// Switching off keeps the last forced value, as the menu's "not set" entry does.
void UaService::SetCustomTheme(ThemeType type) {
    isCustomThemeEnabled = type != ThemeType::None;
    if (isCustomThemeEnabled) themeType = type;
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetCustomCupType(CupType type) {
    customCupType = type;
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetCustomPitcherType(PitcherType type) {
    customPitcherType = type;
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetShowCafeObjects(bool show) {
    isShowCafeObjects = show;
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetCustomSurface(CoffeeSurfaceType type) {
    isCustomSurfaceEnabled = type != CoffeeSurfaceType::None;
    if (isCustomSurfaceEnabled) surfaceType = type;
    OnSettingsUpdated.Raise(*this);
}
