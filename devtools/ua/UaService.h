// The user-acquisition override service: answers, for each choice the game makes, whether a developer tool has
// forced it and with what. Nothing in the shipped game sets an override, so every query answers false with its
// default until a developer tool calls a setter.
#pragma once

#include <string>

#include "core/events/Event.h"
#include "game/cafe/CharacterType.h"
#include "gameplay/CoffeeSurfaceType.h"
#include "gameplay/CupType.h"
#include "gameplay/PitcherMoveType.h"
#include "gameplay/PitcherType.h"
#include "gameplay/SurfacePictureType.h"
#include "gameplay/ThemeType.h"

class UaService {
public:
    // Keys of the surface parameters kept in the key-value store (they persist; the switches do not).
    static constexpr const char* DistortionOuterKey = "Ua_DistortionOuter";
    static constexpr const char* DistortionInnerKey = "Ua_DistortionInner";
    static constexpr const char* BrushScaleKey = "Ua_BrushScale";
    static constexpr const char* DistortionSpeedKey = "Ua_DistortionSpeed";
    static constexpr const char* DistortionRadiusKey = "Ua_DistortionRadius";
    static constexpr const char* DistortionTimeScaleKey = "Ua_DistortionTimeScale";
    static constexpr const char* LosePercentKey = "Ua_LosePercent";
    static constexpr const char* PixelTranspKey = "Ua_PixelTransp";

    UaService();
    UaService(const UaService&) = delete;
    UaService& operator=(const UaService&) = delete;

    // Raised with the service after an override changes; subscribers re-read what they care about.
    Core::Event<UaService&> OnSettingsUpdated;

    // Each writes its value in every case and answers whether the override is on; callers use the value only
    // when it is. The surface parameters read the store each time (defaults 0.98, 0.2, 1, 4, 4, 110, 0.1, 0.9).
    bool TryGetDistortionInner(float& value) const;
    bool TryGetDistortionOuter(float& value) const;
    bool TryGetBrushScale(float& value) const;
    bool TryGetDistortionSpeed(float& value) const;
    bool TryGetDistortionRadius(float& value) const;
    bool TryGetDistortionTimeScale(float& value) const;
    bool TryGetLosePercent(float& value) const;
    bool TryGetPixelTransp(float& value) const;
    bool TryGetMaskActivity(bool& shouldShowMask) const;
    // True when a forced value other than None is set.
    bool TryGetPitcherMovementType(PitcherMoveType& type) const;
    bool TryGetCupType(CupType& type) const;
    bool TryGetPitcherType(PitcherType& type) const;
    bool TryGetChocolatePitcherType(PitcherType& type) const;
    bool TryGetSurfacePictureType(SurfacePictureType& type) const;
    bool TryGetCharacterType(CharacterType& type) const;
    // True while the theme or surface override is switched on (None switches it off).
    bool TryGetTheme(ThemeType& type) const;
    bool TryGetSurface(CoffeeSurfaceType& type) const;

    // The forced picture, None when none is forced; the level service plays a level of this picture.
    SurfacePictureType customSurfacePictureType() const { return surfacePictureType; }

    // The surface parameters' switches and values, as a developer menu binds them. A switch stores its flag and
    // raises OnSettingsUpdated; a value is written to the store (saved with the next save) and raises only while
    // its switch is on.
    enum class SurfaceParameter {
        DistortionOuter,
        DistortionInner,
        BrushScale,
        DistortionSpeed,
        DistortionRadius,
        DistortionTimeScale,
        LosePercent,
        PixelTransp
    };
    void SetSurfaceParameterEnabled(SurfaceParameter parameter, bool enabled);
    void SetSurfaceParameter(SurfaceParameter parameter, float value);
    // The mask switch and the mask shown; each stores its flag and raises OnSettingsUpdated.
    void SetCustomMaskShowEnabled(bool enabled);
    void SetShouldShowMask(bool value);
    // Forcing a picture, customer, theme or surface (None forces nothing); each stores and raises OnSettingsUpdated.
    void SetCustomSurfacePictureType(SurfacePictureType type);
    void SetCustomCharacterType(CharacterType type);
    void SetCustomTheme(ThemeType type);
    void SetCustomSurface(CoffeeSurfaceType type);
    // The developer's cup and pitcher (None: no override), read by the coffee service; each setter stores and
    // raises OnSettingsUpdated.
    CupType CustomCupType() const { return customCupType; }
    void SetCustomCupType(CupType type);
    PitcherType CustomPitcherType() const { return customPitcherType; }
    void SetCustomPitcherType(PitcherType type);
    // Whether the café's furniture is shown (on at first); the setter stores and raises OnSettingsUpdated.
    bool IsShowCafeObjects() const { return isShowCafeObjects; }
    void SetShowCafeObjects(bool show);

private:
    bool& SwitchOf(SurfaceParameter parameter);
    static const char* KeyOf(SurfaceParameter parameter);

    bool isShowCafeObjects = true;
    bool isCustomMaskShowEnabled = false;
    bool shouldShowMask = true;
    bool isCustomThemeEnabled = false;
    ThemeType themeType = ThemeType::None;
    bool isCustomSurfaceEnabled = false;
    CoffeeSurfaceType surfaceType = CoffeeSurfaceType::None;
    CharacterType customCharacterType = CharacterType::None;
    SurfacePictureType surfacePictureType = SurfacePictureType::None;
    CupType customCupType = CupType::None;
    PitcherType customPitcherType = PitcherType::None;
    PitcherType customChocolatePitcherType = PitcherType::None;
    PitcherMoveType customPitcherMovementType = PitcherMoveType::None;
    bool isCustomDistortionOuterEnabled = false;
    bool isCustomDistortionInnerEnabled = false;
    bool isCustomBrushScaleEnabled = false;
    bool isCustomDistortionSpeedEnabled = false;
    bool isCustomDistortionRadiusEnabled = false;
    bool isCustomDistortionTimeScaleEnabled = false;
    bool isCustomLosePercentEnabled = false;
    bool isCustomPixelTranspEnabled = false;
};
