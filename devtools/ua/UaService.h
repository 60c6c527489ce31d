// The user-acquisition override service: answers, for each choice the game makes, whether a developer tool has
// forced it and with what. Nothing in the shipped game sets an override, so every query answers false with its
// default until a developer tool calls a setter.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/events/Event.h"
#include "devtools/uamenu/V1Bridge.h"
#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "game/cafe/CharacterType.h"
#include "gameplay/CoffeeSurfaceType.h"
#include "gameplay/CupType.h"
#include "gameplay/PitcherMoveType.h"
#include "gameplay/PitcherType.h"
#include "gameplay/SurfacePictureType.h"
#include "gameplay/ThemeType.h"

class UaTapPositionsPresenter;

// Created once by the game's service hub; its base takes the UA menu, to which it adds nothing.
class UaService : public UaMenu::V2::V1Bridge {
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
    static constexpr const char* IsGuiEnabledKey = "Ua_IsGuiEnabled";
    // The name of the scene object that carries the tap markers while they are on.
    static constexpr const char* TapPositionsPresenterName = "Ua_tap_positions_presenter";

    UaService();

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

    // The custom colours, each given in every case and answered by its switch.
    bool TryGetCafeColor(Engine::Color& color) const;
    bool TryGetWallsColor(Engine::Color& color) const;
    bool TryGetBackgroundStreet(Engine::Color& color) const;
    bool TryGetFloorColor(Engine::Color& color) const;
    bool TryGetCeilingColor(Engine::Color& color) const;
    bool TryGetCharacterBabyColor(Engine::Color& color) const;
    bool TryGetUaGraphicColor(Engine::Color& color) const;

    bool IsShowFinishPopup() const { return isShowFinishPopup; }                      // false at first; unread
    bool IsShowCharacterOnBackground() const { return isShowCharacterOnBackground; }  // true at first
    // "Ua_IsGuiEnabled" read on every call: true unless the store holds 0.
    bool IsGuiEnabled() const;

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

    // The tap markers: the first call shows them (a new "Ua_tap_positions_presenter" object), the next removes
    // them, whatever the value; each raises OnSettingsUpdated.
    void SetTapPositionsShown(bool value);
    bool IsTapPositionsShown() const { return static_cast<bool>(tapPositionsPresenter); }
    // Each stores its flag and raises OnSettingsUpdated.
    void SetShowFinishPopup(bool show);
    void SetShowCharacterOnBackground(bool show);
    void SetGuiEnabled(bool enabled);  // written to the store without an immediate save
    // The café's upgrade level index + 1 through the café service (which clamps it); raises OnSettingsUpdated.
    void SetCafeLevel(int index);
    // A picture by the name the UA tools show (SurfacePictureTypeUA); a name that is none of them throws the
    // parse's ArgumentException and leaves the override and the event untouched.
    void SetCustomSurfacePicture(std::string_view name);
    void SetCustomCupNumber(int number);
    void SetCustomPitcherMovementType(PitcherMoveType type);
    // By position in the chooser's name list; a position outside the list, or a name that is no value, forces
    // nothing (None). Choosing a customer outside the Menu state also restarts the level with it.
    void SetCustomPitcherIndex(int index);
    void SetCustomChocolatePitcherIndex(int index);
    void SetCustomCharacterIndex(int index);
    // By label: "Не задано" and a label that is not in the list switch the override off.
    void SetCustomThemeLabel(std::string_view label);
    void SetCustomSurfaceLabel(std::string_view label);

    // The name lists the choosers show: every value of the type, None first.
    static std::span<const std::string_view> PitcherNames();
    static std::span<const std::string_view> CharacterNames();
    // "Не задано", then "First" to "Seven"; label i (i >= 1) stands for AvailableThemes()[i - 1].
    static std::span<const std::string> ThemesLabels();
    static std::span<const ThemeType> AvailableThemes();
    // "Не задано", then the surfaces' names; label i stands for CoffeeSurfaceType i.
    static std::span<const std::string> SurfaceLabels();

    // The custom colours; a colour is stored with its alpha replaced by 1. Each raises OnSettingsUpdated.
    enum class ColorOverride { CafeBackground, Graphic, CharacterBaby, Floor, Ceiling, Wall, Street };
    void SetColorOverrideEnabled(ColorOverride which, bool enabled);
    void SetColorOverride(ColorOverride which, Engine::Color color);

    // Developer cheats; none raises OnSettingsUpdated. Clearing deletes every stored preference of the game.
    void CheatClearData();
    void CheatMoney();  // 99999
    void CheatStars();  // 99999
    // Every cup, pitcher (also as chocolate pitcher) and topping the game knows.
    void CheatUnlockAll();
    // Fill and Perfect act only while drawing; Win fills, paints perfectly and 0.2 s later finishes the level with
    // progress 1; Lose finishes it with progress 0 at once (the level service ignores both outside a level).
    void CheatFill();
    void CheatPerfect();
    void CheatWin();
    void CheatLose();
    static constexpr float WinFinishDelay = 0.2f;  // seconds of scaled time

    // For the UA menu's open-state event: stops the game's time while the menu is open.
    void DevContent_OnActiveStateChanged(bool isActive);

private:
    struct ColorSlot {
        bool enabled = false;
        Engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    };
    ColorSlot& SlotOf(ColorOverride which);
    static bool Answer(const ColorSlot& slot, Engine::Color& color);

    bool& SwitchOf(SurfaceParameter parameter);
    static const char* KeyOf(SurfaceParameter parameter);

    bool isShowFinishPopup = false;
    bool isShowCharacterOnBackground = true;
    bool isShowCafeObjects = true;
    ColorSlot customGraphic;
    bool isCustomMaskShowEnabled = false;
    bool shouldShowMask = true;
    bool isCustomThemeEnabled = false;
    ThemeType themeType = ThemeType::None;
    bool isCustomSurfaceEnabled = false;
    CoffeeSurfaceType surfaceType = CoffeeSurfaceType::None;
    ColorSlot cafeBackground;
    ColorSlot characterBaby;
    ColorSlot floor;
    ColorSlot backgroundStreet;
    ColorSlot wall;
    ColorSlot ceiling;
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
    Engine::Ref<UaTapPositionsPresenter> tapPositionsPresenter;
};
