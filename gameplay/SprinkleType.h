// The toppings; stored in saved progress by number.
#pragma once

#include "core/enums/EnumNames.h"

// Numbers the toppings explicitly, 1 to 6 and 50 to 55; because saves hold these numbers, an
// existing one must not be changed or reused.
enum class SprinkleType {
    None = 0,
    Cinnamon = 1,
    Colored = 2,
    Marshmallows = 3,
    Leaves = 4,
    Stars = 5,
    Berries = 6,
    Donut = 50,
    Oreo = 51,
    Tubes = 52,
    Spiders = 53,
    webCookie = 54,
    CookieCouple = 55,
};

// Repeats the enumerators by hand, so a new topping has to be added here too.
BREWDOCK_ENUM_MEMBERS(SprinkleType, None, Cinnamon, Colored, Marshmallows, Leaves, Stars, Berries, Donut, Oreo, Tubes,
                      Spiders, webCookie, CookieCouple)
