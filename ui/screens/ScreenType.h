// The kinds of screen on the screen stack; the values are fixed.
#pragma once

#include "core/enums/EnumNames.h"

// Gives each kind of screen an explicit number, leaving 10 unused, and repeats the names in a
// macro for the enum-name support, so a new kind has to be entered in both lists.
enum class ScreenType {
    None = 0,
    Game = 1,
    Result = 2,
    Menu = 3,
    MatchFinish = 4,
    Collections = 5,
    Gift = 6,
    Gacha = 7,
    RateUs = 8,
    Gallery = 9,
    Gestures = 11,
    TextTutorial = 12,
    Settings = 13,
    Message = 14,
    DecorationUnlock = 15,
    ChestsRoom = 16,
    SingleChest = 17,
    SprinkleChoice = 18,
};

BREWDOCK_ENUM_MEMBERS(ScreenType, None, Game, Result, Menu, MatchFinish, Collections, Gift, Gacha, RateUs, Gallery,
                      Gestures, TextTutorial, Settings, Message, DecorationUnlock, ChestsRoom, SingleChest,
                      SprinkleChoice)
