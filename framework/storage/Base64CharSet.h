// The standard Base64 alphabet (RFC 4648) with '=' padding, as lookup tables for the streaming codec.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Modules::Quarrin::Io::Base64::Base64CharSet {

inline constexpr int MaxSize = 64;
inline constexpr uint8_t PadCharacter = 61;  // '='
// 6-bit value -> character.
inline constexpr std::string_view EncodeLookup = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Input byte -> 6-bit value; 66 for every byte outside the alphabet ('=' included). Any entry of MaxSize or more
// marks an invalid character.
inline constexpr std::array<uint8_t, 256> DecodeLookup = [] {
    std::array<uint8_t, 256> table{};
    table.fill(66);
    for (int value = 0; value < MaxSize; ++value)
        table[static_cast<uint8_t>(EncodeLookup[value])] = static_cast<uint8_t>(value);
    return table;
}();

}  // namespace Modules::Quarrin::Io::Base64::Base64CharSet
