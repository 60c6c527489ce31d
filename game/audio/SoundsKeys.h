// The sound keys of the game; a key sounds only when the sounds manager has a config for it.
#pragma once

#include <string_view>

namespace SoundsKeys {
// Names the texts by which sounds are requested, shared by the callers and by the table that
// builds the manager's configs. The table joins the clips folder and the key, giving
// "Sounds/music" here, so the same text finds both the config and the clip. The manager looks keys
// up in a std::map, which matches them character by character. Its methods take std::string, so a
// view is converted explicitly, as PlayRandomSound does with Click. A new key also needs a row in
// the table, or no config is made for it.
inline constexpr std::string_view Music = "music";
// Limited to two players at once: a third request while two are active gets the newer one back.
inline constexpr std::string_view Click = "click";

// Customers: the greeting and reaction sounds chosen per customer kind.
inline constexpr std::string_view CustomerStrangeEmotionHello = "customer_strange_emotion_hello";
inline constexpr std::string_view CustomerGirlHello = "customer_girl_hello";
// The capital H is part of the key: lookup is case-sensitive and the clip path is built from this
// same text.
inline constexpr std::string_view CustomerBoyMotionHello = "customer_boy_motion_Hello";
inline constexpr std::string_view CustomerWomenHello = "customer_women_hello";
inline constexpr std::string_view CustomerManEmotionHello = "customer_man_emotion_hello";
inline constexpr std::string_view CustomerCorvessaHello = "customer_corvessa_hello";
inline constexpr std::string_view CustomerCorvessaStar1 = "customer_corvessa_star_1";
inline constexpr std::string_view CustomerCorvessaStar2 = "customer_corvessa_star_2";
inline constexpr std::string_view CustomerCorvessaStar3 = "customer_corvessa_star_3";
inline constexpr std::string_view Applause = "applause";
// The spelling "feemale" belongs to the key and its clip path, so the text cannot change here
// alone.
inline constexpr std::string_view CustomerFeemaleHello = "customer_feemale_hello";
inline constexpr std::string_view CustomerFeemaleStar1 = "customer_feemale_star_1";
inline constexpr std::string_view CustomerFeemaleStar2 = "customer_feemale_star_2";
inline constexpr std::string_view CustomerFeemaleStar3 = "customer_feemale_star_3";
inline constexpr std::string_view CustomerVampireHello = "customer_vampire_hello";
// The number stands before "star" here but after it in the other customers' keys, so one pattern
// cannot build them all.
inline constexpr std::string_view CustomerVampireStar1 = "customer_vampire_1_star";
inline constexpr std::string_view CustomerVampireStar2 = "customer_vampire_2_star";
inline constexpr std::string_view CustomerVampireStar3 = "customer_vampire_3_star";

// The level's road and the café.
inline constexpr std::string_view CustomerDraft = "customer_draft";
inline constexpr std::string_view CustomerEnter = "customer_enter";
inline constexpr std::string_view CustomerCupPutUp = "customer_cup_put_up";
inline constexpr std::string_view ZoomIn = "zoom_in";
inline constexpr std::string_view DesignComplete = "design_complete";

// Screens and rewards.
inline constexpr std::string_view PopupResult = "popup_result";
inline constexpr std::string_view CounterProgress = "counter_progress";
// Followed by the star's number 1, 2 or 3 in decimal: "star01".
inline constexpr std::string_view StarPrefix = "star0";
// A complete key, not one built from StarPrefix; at most three play at once.
inline constexpr std::string_view StarsCollect = "stars_collect";
inline constexpr std::string_view Money = "money";
inline constexpr std::string_view KeyCollect = "key_collect";
inline constexpr std::string_view ConfettiDrop = "confetti_drop";
inline constexpr std::string_view GiftOpen = "gift_open";
inline constexpr std::string_view ChestOpen = "chest_open";
inline constexpr std::string_view ChestRespawn = "chest_respawn";
inline constexpr std::string_view ShowRespawnObjects = "show_respawn_objects";

// The drawing.
inline constexpr std::string_view LiquidSwitch = "liquid_switch";
inline constexpr std::string_view LiquidCoffee = "liquid_coffee";
// Looped in the template's table, unlike liquid_coffee, though both use volume 0.7.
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
// Limited to one player, so a repeated request returns the one still active.
inline constexpr std::string_view CupJumpIdle = "cup_jump_idle";
}  // namespace SoundsKeys
