// The places of the in-game video window; flags, so a layout can be asked for a set of places.
#pragma once

#include <string>

#include "core/types/TypeOf.h"

namespace CrossPromo {

enum class Placement { None = 0, InGame = 1, MainMenu = 2, StartLevel = 4, FinishLevel = 8, RewardedWindow = 16 };

BREWDOCK_ENUM(Placement, "CrossPromo", "Placement") {
    type.Value("None", Placement::None)
        .Value("InGame", Placement::InGame)
        .Value("MainMenu", Placement::MainMenu)
        .Value("StartLevel", Placement::StartLevel)
        .Value("FinishLevel", Placement::FinishLevel)
        .Value("RewardedWindow", Placement::RewardedWindow);
}

// The member's name ("MainMenu"), as the window names its ads; the number for a combination.
inline std::string PlacementName(Placement placement) {
    switch (placement) {
        case Placement::None:
            return "None";
        case Placement::InGame:
            return "InGame";
        case Placement::MainMenu:
            return "MainMenu";
        case Placement::StartLevel:
            return "StartLevel";
        case Placement::FinishLevel:
            return "FinishLevel";
        case Placement::RewardedWindow:
            return "RewardedWindow";
    }
    return std::to_string(static_cast<int>(placement));
}

}  // namespace CrossPromo
