// The sound keys of the game; a key sounds only when the sounds manager has a config for it.
#pragma once

#include <string_view>

namespace SoundsKeys {
inline constexpr std::string_view Music = "music";
inline constexpr std::string_view Click = "click";
inline constexpr std::string_view LiquidSwitch = "liquid_switch";
inline constexpr std::string_view LiquidCoffee = "liquid_coffee";
inline constexpr std::string_view LiquidCoffeeLooped = "liquid_coffee_looped";
inline constexpr std::string_view LiquidColor = "liquid_color";
inline constexpr std::string_view LiquidMilk = "liquid_milk";
inline constexpr std::string_view LiquidHoney = "liquid_honey";
inline constexpr std::string_view BeesLoop = "bees_loop";
inline constexpr std::string_view InstrumentRespawn = "instrument_respawn";
inline constexpr std::string_view InstrumentDestroy = "instrument_destroy";
inline constexpr std::string_view StickSwitch = "stick_switch";
inline constexpr std::string_view StickMoveLoop = "stick_move_loop";
inline constexpr std::string_view DecorateFallDown = "decorate_fall_down";
inline constexpr std::string_view DecorateTubeRespawn = "decorate_tube_respawn";
inline constexpr std::string_view DecorateTubeActivation = "decorate_tube_activation";
inline constexpr std::string_view CupJumpIdle = "cup_jump_idle";
}  // namespace SoundsKeys
