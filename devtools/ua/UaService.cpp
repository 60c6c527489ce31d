// Override queries over the switches (off at every start) and the stored surface parameters.
#include "devtools/ua/UaService.h"

#include <array>
#include <string>
#include <vector>

#include "core/enums/EnumNames.h"
#include "devtools/ua/SurfacePictureTypeUA.h"
#include "devtools/ua/UaTapPositionsPresenter.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/scheduling/Scheduler.h"
#include "game/cafe/CafeService.h"
#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "game/levels/LevelService.h"
#include "game/progress/PlayerDataService.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/SprinkleType.h"

namespace {

// Holds the developer overrides and answers the game's queries about them. Switches, forced types
// and colours live in members and are lost with the service, while surface parameter values and
// the interface flag live in PlayerPrefs. A query writes its value first and then reports whether
// the override is on. Setters change the state before raising OnSettingsUpdated, so a subscriber
// that queries the service again sees the new value. Setters taking a label or an index first turn
// it into an enum value; the cheats bypass all this and act on the player data, coffee and level
// services.
bool Stored(bool enabled, const char* key, float defaultValue, float& value) {
    value = Engine::PlayerPrefs::GetFloat(key, defaultValue);
    return enabled;
}

constexpr std::string_view NotSetLabel = "Не задано";
constexpr int CheatAmount = 99999;

template <class E>
std::vector<std::string> LabelsAfterNotSet(std::span<const E> values) {
    // The "not set" label takes position 0, so the label of values[k] sits at k + 1; the label
    // setters rely on this shift.
    std::vector<std::string> labels{std::string(NotSetLabel)};
    for (E value : values) labels.push_back(Core::EnumName(value));
    return labels;
}

int PositionOf(std::span<const std::string> labels, std::string_view label) {
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i] == label) return static_cast<int>(i);
    }
    // No match gives -1, which callers can reject together with position 0 by testing i > 0.
    return -1;
}

// The name at index parsed as E; None when the index is outside the names or the name is no value.
template <class E>
E ParseChosen(std::span<const std::string_view> names, int index) {
    E value = E::None;
    // The order of the tests matters: a negative index is rejected before the cast to size_t would
    // make it huge, and both range tests run before names[index] is read.
    if (index < 0 || static_cast<size_t>(index) >= names.size() || !Core::TryParseEnum(names[index], value)) {
        return E::None;
    }
    return value;
}

template <class E>
std::vector<E> AllValues() {
    const auto values = Core::EnumValues<E>();
    return std::vector<E>(values.begin(), values.end());
}

}  // namespace

UaService::UaService() = default;

std::span<const std::string_view> UaService::PitcherNames() { return Core::EnumNames<PitcherType>(); }
std::span<const std::string_view> UaService::CharacterNames() { return Core::EnumNames<CharacterType>(); }

std::span<const ThemeType> UaService::AvailableThemes() {
    // The order here fixes the order of the labels, and label i is mapped back to element i - 1.
    // The array is static because the returned span only points into it.
    static constexpr std::array<ThemeType, 7> themes{ThemeType::First,  ThemeType::Second, ThemeType::Third,
                                                     ThemeType::Fourth, ThemeType::Fifth,  ThemeType::Six,
                                                     ThemeType::Seven};
    return themes;
}

std::span<const std::string> UaService::ThemesLabels() {
    // Built on the first call and kept for the whole run, so spans handed out earlier stay valid.
    static const std::vector<std::string> labels = LabelsAfterNotSet(AvailableThemes());
    return labels;
}

std::span<const std::string> UaService::SurfaceLabels() {
    // subspan(1) drops None, whose place at the front the "not set" label takes. Position i
    // therefore equals the enum value i as long as the values run from 0 without gaps, which
    // SetCustomSurfaceLabel depends on.
    static const std::vector<std::string> labels = LabelsAfterNotSet(Core::EnumValues<CoffeeSurfaceType>().subspan(1));
    return labels;
}

bool UaService::TryGetDistortionInner(float& value) const {
    // The default is returned only while the key is absent from the store; once a value has been
    // written, that value comes back even after the switch is turned off and on again.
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
    // The mask flag starts as true while its switch starts off, so a caller that ignores the
    // result would read true as a forced value.
    value = shouldShowMask;
    return isCustomMaskShowEnabled;
}

bool UaService::TryGetPitcherMovementType(PitcherMoveType& type) const {
    type = customPitcherMovementType;
    // This override has no switch of its own: None is the off state, so setting None is the way to
    // clear it. The other queries that compare with None work the same way.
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
    // A separate flag decides here, because themeType keeps the last forced theme after the
    // override is switched off.
    return isCustomThemeEnabled;
}

bool UaService::TryGetSurface(CoffeeSurfaceType& type) const {
    type = surfaceType;
    return isCustomSurfaceEnabled;
}

// Returns a reference, so the same lookup serves for reading and for writing the flag. Each
// parameter must be paired here with the same parameter's key in KeyOf, or a switch would govern
// another parameter's value.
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
            // PixelTransp leaves the switch and is answered by the final return, which also gives
            // the function a result on every path.
            break;
    }
    return isCustomPixelTranspEnabled;
}

// Gives the setter the key that the matching TryGet method reads; the two must agree for a written
// value to be found again.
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
    // The value is stored even while the switch is off, but then no query would report it, so no
    // event is needed. Storing 0.5 for BrushScale while off raises nothing; switching it on later
    // raises the event, and TryGetBrushScale then answers true with 0.5.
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
    // After Third and then None the flag is false but themeType is still Third, so TryGetTheme
    // writes Third and answers false.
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
    // Works as SetCustomTheme does: None clears only the flag, and the last surface stays in
    // surfaceType.
    isCustomSurfaceEnabled = type != CoffeeSurfaceType::None;
    if (isCustomSurfaceEnabled) surfaceType = type;
    OnSettingsUpdated.Raise(*this);
}

// Copies the colour out whether or not the slot is on, so a caller must test the result before
// using it.
bool UaService::Answer(const ColorSlot& slot, Engine::Color& color) {
    color = slot.color;
    return slot.enabled;
}

bool UaService::TryGetCafeColor(Engine::Color& color) const { return Answer(cafeBackground, color); }
bool UaService::TryGetWallsColor(Engine::Color& color) const { return Answer(wall, color); }
bool UaService::TryGetBackgroundStreet(Engine::Color& color) const { return Answer(backgroundStreet, color); }
bool UaService::TryGetFloorColor(Engine::Color& color) const { return Answer(floor, color); }
bool UaService::TryGetCeilingColor(Engine::Color& color) const { return Answer(ceiling, color); }
bool UaService::TryGetCharacterBabyColor(Engine::Color& color) const { return Answer(characterBaby, color); }
bool UaService::TryGetUaGraphicColor(Engine::Color& color) const { return Answer(customGraphic, color); }

// A missing key reads as 1, so the interface stays on until SetGuiEnabled(false) stores 0.
bool UaService::IsGuiEnabled() const { return Engine::PlayerPrefs::GetInt(IsGuiEnabledKey, 1) == 1; }

// Maps a colour choice to the slot that the matching TryGet method reads, so both setters act on
// what the queries see. Street is answered by the final return.
UaService::ColorSlot& UaService::SlotOf(ColorOverride which) {
    switch (which) {
        case ColorOverride::CafeBackground:
            return cafeBackground;
        case ColorOverride::Graphic:
            return customGraphic;
        case ColorOverride::CharacterBaby:
            return characterBaby;
        case ColorOverride::Floor:
            return floor;
        case ColorOverride::Ceiling:
            return ceiling;
        case ColorOverride::Wall:
            return wall;
        case ColorOverride::Street:
            break;
    }
    return backgroundStreet;
}

void UaService::SetColorOverrideEnabled(ColorOverride which, bool enabled) {
    // The switch and the colour are independent. Enabling a slot before any colour is set makes
    // its query answer true with the initial 0, 0, 0, 0, which has zero alpha.
    SlotOf(which).enabled = enabled;
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetColorOverride(ColorOverride which, Engine::Color color) {
    // The caller's alpha is dropped: (0.2, 0.4, 0.6, 0.3) is stored as (0.2, 0.4, 0.6, 1).
    color.a = 1.0f;
    SlotOf(which).color = color;
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetTapPositionsShown(bool) {
    // The presenter reference is itself the on/off state, and IsTapPositionsShown reads the same
    // reference.
    if (!tapPositionsPresenter) {
        tapPositionsPresenter =
            Engine::GameObject::Create(TapPositionsPresenterName)->AddComponent<UaTapPositionsPresenter>();
    } else {
        // The whole scene object is destroyed, not just the component, since it was created only
        // to carry the presenter. Clearing the reference afterwards makes the next call create a
        // new one.
        Engine::Object::Destroy(tapPositionsPresenter->gameObject());
        tapPositionsPresenter = {};
    }
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetShowFinishPopup(bool show) {
    isShowFinishPopup = show;
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetShowCharacterOnBackground(bool show) {
    isShowCharacterOnBackground = show;
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetGuiEnabled(bool enabled) {
    Engine::PlayerPrefs::SetInt(IsGuiEnabledKey, enabled ? 1 : 0);
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetCafeLevel(int index) {
    // The chooser counts from 0 and the café from 1, so index 0 asks for level 1. The event is
    // raised even when there is no café service.
    if (auto cafe = Services::Cafe()) cafe->SetCafeUpgradeLevel(index + 1);
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetCustomSurfacePicture(std::string_view name) {
    // Parsing comes first, so a name that throws leaves everything unchanged.
    const auto picture = Core::ParseEnum<SurfacePictureTypeUA>(name);
    // The picture is carried over by its number, so the two enums must keep equal numbers for the
    // same picture.
    SetCustomSurfacePictureType(static_cast<SurfacePictureType>(static_cast<int>(picture)));
}

// The number is the enum value itself, not a position in a name list.
void UaService::SetCustomCupNumber(int number) { SetCustomCupType(static_cast<CupType>(number)); }

void UaService::SetCustomPitcherMovementType(PitcherMoveType type) {
    customPitcherMovementType = type;
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetCustomPitcherIndex(int index) {
    // An index that cannot be parsed becomes None, so it clears the override instead of keeping
    // the old pitcher; the event comes from SetCustomPitcherType.
    SetCustomPitcherType(ParseChosen<PitcherType>(PitcherNames(), index));
}

void UaService::SetCustomChocolatePitcherIndex(int index) {
    customChocolatePitcherType = ParseChosen<PitcherType>(PitcherNames(), index);
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetCustomCharacterIndex(int index) {
    // The customer is stored before the state change below, so the level launched by it can
    // already query the new choice.
    SetCustomCharacterType(ParseChosen<CharacterType>(CharacterNames(), index));
    auto manager = GameManager::InstanceIfExist();
    // In the Menu state, or without a game manager, the choice is only stored and announced.
    if (manager && manager->CurrentGameStateType() != GameStateType::Menu) {
        manager->SetGameState(GameStateType::LaunchLevel);
    }
}

void UaService::SetCustomThemeLabel(std::string_view label) {
    const int i = PositionOf(ThemesLabels(), label);
    // Position 0 ("not set") and -1 (unknown label) both switch the override off and leave
    // themeType alone. "Second" is at position 2 and picks AvailableThemes()[1].
    isCustomThemeEnabled = i > 0;
    if (i > 0) themeType = AvailableThemes()[i - 1];
    OnSettingsUpdated.Raise(*this);
}

void UaService::SetCustomSurfaceLabel(std::string_view label) {
    const int i = PositionOf(SurfaceLabels(), label);
    isCustomSurfaceEnabled = i > 0;
    // The position is cast directly, without the - 1 used for themes, because SurfaceLabels puts
    // value i at position i.
    if (i > 0) surfaceType = static_cast<CoffeeSurfaceType>(i);
    OnSettingsUpdated.Raise(*this);
}

void UaService::CheatClearData() {
    if (auto player = Services::PlayerData()) player->ClearPlayerData();
}

void UaService::CheatMoney() {
    if (auto player = Services::PlayerData()) player->SetMoney(CheatAmount);
}

void UaService::CheatStars() {
    if (auto player = Services::PlayerData()) player->SetStars(CheatAmount);
}

void UaService::CheatUnlockAll() {
    auto player = Services::PlayerData();
    if (!player) return;
    player->UnlockCups(AllValues<CupType>());
    player->UnlockPitchers(AllValues<PitcherType>());
    // Chocolate pitchers are unlocked by a separate call but use the same PitcherType values as
    // the ordinary ones.
    player->UnlockChocolatePitchers(AllValues<PitcherType>());
    player->UnlockSprinkles(AllValues<SprinkleType>());
}

void UaService::CheatFill() {
    if (auto coffee = Services::Coffee()) coffee->FillCoffee();
}

void UaService::CheatPerfect() {
    if (auto coffee = Services::Coffee()) coffee->HackFillPerfectMasks();
}

void UaService::CheatWin() {
    CheatFill();
    CheatPerfect();
    auto manager = GameManager::InstanceIfExist();
    // The delayed call is registered under the game manager, or under this service when no manager
    // exists.
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(
        manager ? static_cast<const void*>(manager.Get()) : static_cast<const void*>(this),
        [] {
            // The level service is looked up when the delay ends, not captured now, so the
            // callback holds no pointer that could be stale and does nothing if the service has
            // gone.
            if (auto level = Services::Level()) level->FinishLevel(1.0f);
        },
        WinFinishDelay, false);
}

void UaService::CheatLose() {
    if (auto level = Services::Level()) level->FinishLevel(0.0f);
}

// Closing sets the scale to 1, not to whatever it was before opening. As the delay in CheatWin
// counts scaled time, a win triggered with the menu open finishes only after the menu is closed.
void UaService::DevContent_OnActiveStateChanged(bool isActive) { Engine::Time::SetTimeScale(isActive ? 0.0f : 1.0f); }
