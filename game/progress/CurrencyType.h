// The currencies of the meta game: the money paid for levels and videos and the stars earned on drawings.
#pragma once

#include "core/enums/EnumNames.h"

enum class CurrencyType {
    None = 0,
    Money = 1,
    Star = 2,
};

BREWDOCK_ENUM_MEMBERS(CurrencyType, None, Money, Star)
