// Every engine resource path the game loads by name: data assets, templates, effects, sounds and screens.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/presentation/VfxType.h"
#include "ui/screens/ScreenType.h"

namespace Paths {

// The templates folder of the engine's resources; every template path below begins with it.
inline constexpr std::string_view TemplatesRoot = "Templates/";

namespace Data {
inline constexpr std::string_view CafeUgpradeDataPath = "Data/CafeUpgrade/Data_CafeUpgrade";
inline constexpr std::string_view CupDataPath = "Data/CupData/Data_Cup";
inline constexpr std::string_view CharactersDataPath = "Data/Characters/Data_Characters";
inline constexpr std::string_view LevelsDataPath = "Data/Levels/Data_Levels";
inline constexpr std::string_view CoffeeSurfaceDataPath = "Data/CoffeeSurface/Data_CoffeeSurface";
inline constexpr std::string_view ScalesDataPath = "Data/Scales/Data_Scales";
inline constexpr std::string_view PitchersDataPath = "Data/Pitchers/Data_Pitchers";
inline constexpr std::string_view CollectionsDataPath = "Data/Collections/Data_Collections";
inline constexpr std::string_view ThemesDataPath = "Data/Themes/Data_Themes";
inline constexpr std::string_view LiquidDataPath = "Data/Liquid/Data_Liquid";
inline constexpr std::string_view RateUsDataPath = "Data/RateUs/Data_RateUs";
inline constexpr std::string_view SprinkleDataPath = "Data/Sprinkle/Data_Sprinkle";
inline constexpr std::string_view FloatingMessage = "Data/FloatingMessage/Data_FloatingMessages";
inline constexpr std::string_view KeysDataPath = "Data/Keys/Data_Keys";
inline constexpr std::string_view ChestsDataPath = "Data/Chests/Data_Chests";
// The folder of the per-picture mask assets, each named "Picture_" + the picture's member name.
inline constexpr std::string_view PicturesDataPath = "Data/CoffeeSurface/Pictures";
}  // namespace Data

namespace Cafe {
inline constexpr std::string_view CafeSpacePath = "Templates/Cafe/Cafe_space";
inline constexpr std::string_view TrayPath = "Templates/Cafe/Tray";
inline constexpr std::string_view KeyPath = "Templates/Cafe/Key";
}  // namespace Cafe

namespace Coffee {
inline constexpr std::string_view CoffeeSurface = "Templates/Coffee/Surface/Coffee_Surface";
inline constexpr std::string_view CoffeeSurfacePreview = "Templates/Coffee/Surface/Coffee_Surface_Preview";
inline constexpr std::string_view CoffeeSurfaceTakeable = "Templates/Coffee/Surface/Coffee_Surface_takeable";
inline constexpr std::string_view CoffeeStand = "Templates/Coffee/Surface/Coffee_stand";
inline constexpr std::string_view CoffeeDecorator = "Templates/Coffee/Surface/Coffee_decorator";
inline constexpr std::string_view CoffeeAim = "Templates/Coffee/Surface/Coffee_aim";
}  // namespace Coffee

namespace ScreenShot {
inline constexpr std::string_view ScreenShotCamera = "Templates/ScreenShot/ScreenShotCamera";
}

namespace Ua {
inline constexpr std::string_view Cross = "Templates/Ua/Ua_cross";
}

namespace Common {
inline constexpr std::string_view LiquidButton = "Templates/Gui/LiquidButton/GUI_LiquidButton";
}

namespace Sounds {
inline constexpr std::string_view SoundsManager = "Templates/Sounds/SoundsManager";
}

namespace Vfx {
inline constexpr std::string_view CupSteam = "Templates/Vfx/FX_Coffee_steam";
inline constexpr std::string_view CupShine = "Templates/Vfx/VFX_Shine_00";
inline constexpr std::string_view UpgradeCloud = "Templates/Vfx/VFX_Cannon_shot_00";
inline constexpr std::string_view StarsConfetti = "Templates/Vfx/VFX_Confetti_Stars";

// The effect template of each kind (None has none).
const std::map<VfxType, std::string>& vfx();
// The template path of an effect kind; a kind without an entry is KeyNotFoundException.
const std::string& GetVfxPath(VfxType type);
}  // namespace Vfx

namespace Gui {
inline constexpr std::string_view FloatingMessage = "Templates/Gui/Message/FloatingMessage";
inline constexpr std::string_view OrderMessage = "Templates/Gui/Message/Gui_Message_order_message";

// The template of every screen kind but None and Gift.
const std::map<ScreenType, std::string>& ScreensTypes();
// A kind without a template is KeyNotFoundException.
const std::string& GetScreenPathByType(ScreenType type);
}  // namespace Gui

}  // namespace Paths
