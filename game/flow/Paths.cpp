// The effect and screen template tables.
#include "game/flow/Paths.h"

#include "core/errors/Exception.h"

namespace Paths {

// The table is built on the first call and kept as a function-local static, so every caller shares
// one constant map and no other file's static initialization can find it unbuilt.
const std::map<VfxType, std::string>& Vfx::vfx() {
    static const std::map<VfxType, std::string> table = {
        {VfxType::ConfettiUi, "Templates/Vfx/VFX_Confetti_sphere_ui"},
        {VfxType::CupSteamInGame, "Templates/Vfx/FX_Coffee_steam_in_game"},
        {VfxType::ConfettiKey, "Templates/Vfx/VFX_Confetti_key"},
        {VfxType::ShinesKey, "Templates/Vfx/Vfx_Shines"},
        {VfxType::ConfettiNewGallery, "Templates/Vfx/VFX_Confetti_new_gallery_pictures"},
        {VfxType::Poof, "Templates/Vfx/Vfx_poof"},
    };
    return table;
}

// Returns a reference into the shared table, not a copy; it stays valid because the map is
// constant and lives until the program's statics are destroyed.
const std::string& Vfx::GetVfxPath(VfxType type) {
    const auto& table = vfx();
    auto found = table.find(type);
    // A type without an entry throws instead of yielding an empty path, so a new VfxType needs its
    // row above before it is requested.
    if (found == table.end()) throw Core::KeyNotFoundException();
    return found->second;
}

// Built once on first use, like the effect table. The keys are the ScreenType values, so the order
// of the rows has no effect on lookups.
const std::map<ScreenType, std::string>& Gui::ScreensTypes() {
    static const std::map<ScreenType, std::string> table = {
        {ScreenType::Game, "Templates/Gui/Screens/Gui_Screens_game"},
        {ScreenType::Result, "Templates/Gui/Screens/Gui_Screens_result"},
        {ScreenType::Menu, "Templates/Gui/Screens/Gui_Screens_menu"},
        {ScreenType::MatchFinish, "Templates/Gui/Screens/Gui_Screens_match_finish"},
        {ScreenType::Collections, "Templates/Gui/Screens/Gui_Screens_collections"},
        {ScreenType::Gacha, "Templates/Gui/Screens/Gui_Screens_gacha"},
        {ScreenType::RateUs, "Templates/Gui/Screens/Gui_Screens_rate_us_feedback"},
        {ScreenType::Gallery, "Templates/Gui/Screens/Gui_Screens_gallery"},
        {ScreenType::Gestures, "Templates/Gui/Screens/Gui_Screens_gestures"},
        {ScreenType::TextTutorial, "Templates/Gui/Screens/Gui_Screens_text_tutorial"},
        {ScreenType::Settings, "Templates/Gui/Screens/Gui_Screens_settings"},
        {ScreenType::Message, "Templates/Gui/Screens/Gui_Screens_message"},
        {ScreenType::DecorationUnlock, "Templates/Gui/Screens/Gui_Screens_decoration_unlock"},
        {ScreenType::ChestsRoom, "Templates/Gui/Screens/Gui_Screens_chests_room"},
        {ScreenType::SingleChest, "Templates/Gui/Screens/Gui_Screens_single_chest"},
        {ScreenType::SprinkleChoice, "Templates/Gui/Screens/Gui_Screens_sprinkle_choice"},
    };
    return table;
}

// For example, ScreenType::Menu gives "Templates/Gui/Screens/Gui_Screens_menu". A type missing
// from the table throws KeyNotFoundException, so callers never receive a placeholder.
const std::string& Gui::GetScreenPathByType(ScreenType type) {
    const auto& table = ScreensTypes();
    auto found = table.find(type);
    if (found == table.end()) throw Core::KeyNotFoundException();
    return found->second;
}

}  // namespace Paths
