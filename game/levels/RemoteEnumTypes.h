// Runtime type descriptors of the enumerations the remote-configuration record holds, so that its properties can
// carry them in Objects; the gameplay ones live here until gameplay registers its enumerations itself.
#pragma once

#include <string>

#include "core/types/TypeOf.h"
#include "game/levels/FastLaunchType.h"
#include "gameplay/DistortionType.h"
#include "gameplay/PourHelpType.h"
#include "gameplay/StickControlType.h"

// Every member of the enum's name table, in declaration order; the game's enumerations have no namespace.
#define BREWDOCK_ENUM_FROM_NAMES_(Enum)                                                                       \
    BREWDOCK_ENUM(Enum, "", #Enum) {                                                                          \
        for (const auto& entry : Core::EnumEntries<Enum>()) type.Value(std::string(entry.name), entry.value); \
    }

BREWDOCK_ENUM_FROM_NAMES_(FastLaunchType)
BREWDOCK_ENUM_FROM_NAMES_(PourHelpType)
BREWDOCK_ENUM_FROM_NAMES_(StickControlType)
BREWDOCK_ENUM_FROM_NAMES_(DistortionType)

#undef BREWDOCK_ENUM_FROM_NAMES_
