// The hex forms and the colour-name table.
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

namespace {

// Turns a colour name or a '#' hex string into a Color. ParseRgba reduces both forms to one packed
// 32-bit value, and FromRgba splits that into floats, so the table and the hex branches must agree
// on the layout: red in the top byte, alpha in the lowest.
struct NamedColor {
    const char* name;
    uint32_t rgba;
};

// Names must be lower case, as the input is lowered before comparing. Some values differ from the
// Color constants: "green" is half as bright as Color::green.
constexpr std::array<NamedColor, 23> kNames{{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},    {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF},  {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF},  {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},  {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},  {"olive", 0x808000FF},   {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"aqua", 0x00FFFFFF},   {"magenta", 0xFF00FFFF},
}};

std::optional<uint32_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
    return std::nullopt;
}

// Empty input gives 0 and more than eight digits overflow; ParseRgba rejects both by length
// afterwards.
std::optional<uint32_t> ParseHex(std::string_view digits) {
    uint32_t value = 0;
    for (char c : digits) {
        auto digit = HexDigit(c);
        if (!digit) return std::nullopt;
        value = value * 16 + *digit;
    }
    return value;
}

Color FromRgba(uint32_t rgba) {
    auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

std::optional<uint32_t> ParseRgba(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        std::string lower(text);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const NamedColor& named : kNames) {
            if (lower == named.name) return named.rgba;
        }
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    auto value = ParseHex(digits);
    if (!value) return std::nullopt;
    switch (digits.size()) {
        case 3: {
            // Each digit doubles: "#F80" is "#FF8800".
            uint32_t r = (*value >> 8) & 0xF, g = (*value >> 4) & 0xF, b = *value & 0xF;
            // Multiplying by 17 repeats a hex digit: 8 becomes 136, which is 0x88. Alpha is set to
            // full.
            return (r * 17) << 24 | (g * 17) << 16 | (b * 17) << 8 | 0xFFu;
        }
        case 6:
            // Moves the digits up to make room for full alpha: FF8800 becomes FF8800FF.
            return *value << 8 | 0xFFu;
        case 8:
            return *value;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    auto rgba = ParseRgba(text);
    // Failure still overwrites color with transparent black, which "#00000000" also yields, so
    // only the return value tells them apart.
    color = rgba ? FromRgba(*rgba) : Color(0, 0, 0, 0);
    return rgba.has_value();
}

}  // namespace Engine
