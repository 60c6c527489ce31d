// The café's customers; level tables and the queue name them by these member names.
#pragma once

#include "core/enums/EnumNames.h"

// Gives each customer kind a fixed integer and a member name that code can look up; a Character
// holds None until it is initialized.
enum class CharacterType {
    None = 0,
    SchoolGirl = 1,
    BeachWoman = 2,
    Beardie = 3,
    Unicorn = 4,
    Baby = 5,
    Blondie = 6,
    Hipster = 7,
    Ugly = 8,
    LowPoly_girl = 9,
    LowPoly_soldier = 10,
    Police = 11,
    Corvessa_Dummy = 12,
    Corvessa_RobinHood = 13,
    Corvessa_Batman = 14,
    Corvessa_HarleyQuinn = 15,
    Corvessa_Lamberjack = 16,
    Corvessa_Vampire = 17,
    Corvessa_Casual_Female = 18,
};

// The members are listed by hand, so a new kind has to be added here as well.
BREWDOCK_ENUM_MEMBERS(CharacterType, None, SchoolGirl, BeachWoman, Beardie, Unicorn, Baby, Blondie, Hipster, Ugly,
                      LowPoly_girl, LowPoly_soldier, Police, Corvessa_Dummy, Corvessa_RobinHood, Corvessa_Batman,
                      Corvessa_HarleyQuinn, Corvessa_Lamberjack, Corvessa_Vampire, Corvessa_Casual_Female)
