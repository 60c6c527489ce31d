// Enum member names as the design's runtime knows them: a constexpr table declared next to each enum.
//
// Declaring a table (at namespace scope, in the enum's own namespace, right after the enum; for an enum nested in
// a class, after the class in the class's namespace):
//     enum class GameStateType { None = 0, Menu = 1, LaunchLevel = 2 };
//     BREWDOCK_ENUM_MEMBERS(GameStateType, None, Menu, LaunchLevel)        // names spelled as the members
//     BREWDOCK_ENUM_NAMES(CupType, {CupType::Castle, "\u0421astle"}, ...)  // any UTF-8 name text
//     BREWDOCK_ENUM_FLAGS(AdModule)  // [Flags]: combined values print "A, B"; adds | & ^ ~ |= &= ^=
// Each macro defines a constexpr function found by argument-dependent lookup; nothing runs at start-up. A table
// lists every member once in declaration order (duplicate names do not compile); several names may share a value.
// BREWDOCK_ENUM_MEMBERS takes up to 340 members; longer enums list their pairs with BREWDOCK_ENUM_NAMES.
//
// Using it (the runtime's Enum semantics):
//     EnumName(GameStateType::Menu) == "Menu"; EnumName(static_cast<GameStateType>(42)) == "42"
//     EnumName(AdModule::RewardedVideo | AdModule::Banner) == "RewardedVideo, Banner"
//     TryParseEnum("Menu", state) / ("menu", state, true) / ("7", state) (a number parses even when undefined)
//     / ("A, B", flags) (names joined by commas are OR-ed, as the runtime does for every enum)
//     EnumValues<T>(), EnumNames<T>() in declaration order; IsDefined(value); HasFlag(value, flag).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/errors/Exception.h"
#include "core/text/NumberFormat.h"
#include "core/text/NumberParse.h"
#include "core/text/StringCompare.h"

namespace Core {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;  // UTF-8, exactly as the runtime spells the member
};

// An enum whose name table is visible (declared with one of the macros below).
template <typename E>
concept HasEnumNames = std::is_enum_v<E> && requires(E value) {
    BrewdockEnumTable(value);
};

template <typename E>
requires std::is_enum_v<E>
constexpr std::underlying_type_t<E> ToUnderlying(E value) noexcept {
    return static_cast<std::underlying_type_t<E>>(value);
}

namespace Detail {

// The value's bits widened the way the runtime orders enum values (sign-extended, then unsigned).
template <typename E>
constexpr uint64_t EnumBits(E value) noexcept {
    return static_cast<uint64_t>(static_cast<std::underlying_type_t<E>>(value));
}

template <typename E>
constexpr E EnumFromBits(uint64_t bits) noexcept {
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(bits));
}

template <typename Table>
constexpr bool NamesAreUniqueAndNonEmpty(const Table& table) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].name.empty()) return false;
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            if (table[i].name == table[j].name) return false;
        }
    }
    return true;
}

template <typename E>
struct EnumInfo {
    static constexpr auto table = BrewdockEnumTable(E{});
    static constexpr std::size_t count = table.size();
    static constexpr bool isFlags = requires(E value) { BrewdockEnumIsFlags(value); };

    static_assert(NamesAreUniqueAndNonEmpty(table), "an enum name table lists an empty or repeated name");

    static constexpr std::array<E, count> values = [] {
        std::array<E, count> result{};
        for (std::size_t i = 0; i < count; ++i) result[i] = table[i].value;
        return result;
    }();

    static constexpr std::array<std::string_view, count> names = [] {
        std::array<std::string_view, count> result{};
        for (std::size_t i = 0; i < count; ++i) result[i] = table[i].name;
        return result;
    }();

    // Table indexes by ascending value, declaration order among equals: the order flag names are written in.
    static constexpr std::array<std::size_t, count> ascending = [] {
        std::array<std::size_t, count> order{};
        for (std::size_t i = 0; i < count; ++i) order[i] = i;
        for (std::size_t i = 1; i < count; ++i) {
            const std::size_t moving = order[i];
            std::size_t j = i;
            while (j > 0 && EnumBits(table[order[j - 1]].value) > EnumBits(table[moving].value)) {
                order[j] = order[j - 1];
                --j;
            }
            order[j] = moving;
        }
        return order;
    }();
};

template <typename E>
std::string EnumNumberText(E value) {
    return FormatNumber(ToUnderlying(value), {});
}

// Flag names for a combination, "Interstitial, Banner"; false when some set bit has no name.
template <typename E>
bool AppendFlagNames(std::string& out, E value) {
    using Info = EnumInfo<E>;
    uint64_t remaining = EnumBits(value);
    std::array<bool, Info::count> used{};
    for (std::size_t k = Info::count; k-- > 0;) {
        const uint64_t bits = EnumBits(Info::table[Info::ascending[k]].value);
        if (bits != 0 && (remaining & bits) == bits) {
            remaining -= bits;
            used[k] = true;
        }
    }
    if (remaining != 0) return false;
    bool first = true;
    for (std::size_t k = 0; k < Info::count; ++k) {
        if (!used[k]) continue;
        if (!first) out += ", ";
        out += Info::table[Info::ascending[k]].name;
        first = false;
    }
    return true;
}

template <typename E>
std::string FlagsText(E value) {
    using Info = EnumInfo<E>;
    for (const auto& entry : Info::table) {
        if (entry.value == value) return std::string(entry.name);
    }
    std::string text;
    if (EnumBits(value) != 0 && AppendFlagNames(text, value)) return text;
    return EnumNumberText(value);
}

enum class EnumParseStatus { Ok, Empty, NotFound, Overflow };

template <typename E>
EnumParseStatus ParseEnumText(std::string_view text, bool ignoreCase, E& result) {
    using Info = EnumInfo<E>;
    using U = std::underlying_type_t<E>;
    result = E{};
    std::size_t start = 0;
    while (start < text.size() && IsAsciiWhiteSpace(text[start])) ++start;
    text.remove_prefix(start);
    if (text.empty()) return EnumParseStatus::Empty;

    const char first = text[0];
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        U number{};
        const NumberParseStatus status =
            TryParseInteger(text, NumberStyles::AllowLeadingSign | NumberStyles::AllowTrailingWhite, number);
        if (status == NumberParseStatus::Ok) {
            result = static_cast<E>(number);
            return EnumParseStatus::Ok;
        }
        if (status == NumberParseStatus::Overflow) return EnumParseStatus::Overflow;
        // Not a number after all: try it as names.
    }

    uint64_t bits = 0;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = TrimAsciiWhiteSpace(text.substr(0, comma));
        bool found = false;
        for (const auto& entry : Info::table) {
            if (ignoreCase ? EqualsOrdinalIgnoreCase(piece, entry.name) : piece == entry.name) {
                bits |= EnumBits(entry.value);
                found = true;
                break;
            }
        }
        if (!found) return EnumParseStatus::NotFound;
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        if (text.empty()) return EnumParseStatus::NotFound;  // a trailing separator
    }
    result = EnumFromBits<E>(bits);
    return EnumParseStatus::Ok;
}

}  // namespace Detail

template <HasEnumNames E>
constexpr std::size_t EnumCount() noexcept {
    return Detail::EnumInfo<E>::count;
}

// Every member in declaration order.
template <HasEnumNames E>
constexpr std::span<const E> EnumValues() noexcept {
    return Detail::EnumInfo<E>::values;
}

template <HasEnumNames E>
constexpr std::span<const std::string_view> EnumNames() noexcept {
    return Detail::EnumInfo<E>::names;
}

template <HasEnumNames E>
constexpr std::span<const EnumEntry<E>> EnumEntries() noexcept {
    return Detail::EnumInfo<E>::table;
}

template <HasEnumNames E>
constexpr bool IsFlagsEnum() noexcept {
    return Detail::EnumInfo<E>::isFlags;
}

// Enum.IsDefined: the value is exactly one member (a combination of flags is not).
template <HasEnumNames E>
constexpr bool IsDefined(E value) noexcept {
    for (const auto& entry : Detail::EnumInfo<E>::table) {
        if (entry.value == value) return true;
    }
    return false;
}

// Enum.GetName: the member's name, or an empty view when the value is not a member.
template <HasEnumNames E>
constexpr std::string_view GetEnumName(E value) noexcept {
    for (const auto& entry : Detail::EnumInfo<E>::table) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

// value.ToString(): the member's name (the first declared when names share a value); for a flags enum a
// combination of members as "A, B" in ascending value order; otherwise the number, "42".
template <HasEnumNames E>
std::string EnumName(E value) {
    if constexpr (Detail::EnumInfo<E>::isFlags) {
        return Detail::FlagsText(value);
    } else {
        const std::string_view name = GetEnumName(value);
        return name.empty() ? Detail::EnumNumberText(value) : std::string(name);
    }
}

// value.ToString(format): "G" as EnumName, "D" the number, "X" hex of the underlying width ("0000002A" for an int
// enum), "F" as a flags enum even without BREWDOCK_ENUM_FLAGS. Any other format throws FormatException
// "Format String can be only 'G', 'g', 'X', 'x', 'F', 'f', 'D' or 'd'.".
template <HasEnumNames E>
std::string EnumToString(E value, std::string_view format) {
    if (format.empty()) return EnumName(value);
    if (format.size() == 1) {
        switch (format[0]) {
            case 'G':
            case 'g':
                return EnumName(value);
            case 'D':
            case 'd':
                return Detail::EnumNumberText(value);
            case 'X':
            case 'x': {
                constexpr char width[] = {'X', static_cast<char>('0' + sizeof(E) * 2 / 10),
                                          static_cast<char>('0' + sizeof(E) * 2 % 10)};
                return FormatNumber(ToUnderlying(value), std::string_view(width, 3));
            }
            case 'F':
            case 'f':
                return Detail::FlagsText(value);
            default:
                break;
        }
    }
    throw FormatException("Format String can be only 'G', 'g', 'X', 'x', 'F', 'f', 'D' or 'd'.");
}

// Enum.TryParse: a member name (optionally ignoring case), names joined by commas (OR-ed), or a number of the
// underlying type in decimal (kept even when no member has it). Surrounding white space is ignored.
template <HasEnumNames E>
bool TryParseEnum(std::string_view text, E& result, bool ignoreCase = false) {
    return Detail::ParseEnumText(text, ignoreCase, result) == Detail::EnumParseStatus::Ok;
}

// Enum.Parse: as TryParseEnum, throwing ArgumentException "Requested value '<text>' was not found.",
// ArgumentException "Must specify valid information for parsing in the string." (parameter "value") for empty
// text, or OverflowException for a number outside the underlying type.
template <HasEnumNames E>
E ParseEnum(std::string_view text, bool ignoreCase = false) {
    E result{};
    switch (Detail::ParseEnumText(text, ignoreCase, result)) {
        case Detail::EnumParseStatus::Ok:
            return result;
        case Detail::EnumParseStatus::Empty:
            throw ArgumentException("Must specify valid information for parsing in the string.", "value");
        case Detail::EnumParseStatus::Overflow:
            throw OverflowException(
                Detail::OverflowMessage(static_cast<int>(sizeof(E) * 8), std::is_signed_v<std::underlying_type_t<E>>));
        case Detail::EnumParseStatus::NotFound:
        default:
            throw ArgumentException("Requested value '" + std::string(text) + "' was not found.");
    }
}

// Enum.HasFlag: every bit of flag is set in value (true for a zero flag). Works for any enum.
template <typename E>
requires std::is_enum_v<E>
constexpr bool HasFlag(E value, E flag) noexcept {
    return (Detail::EnumBits(value) & Detail::EnumBits(flag)) == Detail::EnumBits(flag);
}

template <HasEnumNames E>
std::string ToText(E value, std::string_view format = {}) {
    return EnumToString(value, format);
}

}  // namespace Core

// ---- Declaration macros ----

#define BREWDOCK_ENUM_NAMES(Type, ...)                                  \
    [[maybe_unused]] constexpr auto BrewdockEnumTable(Type) noexcept {  \
        return ::std::to_array<::Core::EnumEntry<Type>>({__VA_ARGS__}); \
    }

#define BREWDOCK_ENUM_MEMBERS(Type, ...)                                                \
    [[maybe_unused]] constexpr auto BrewdockEnumTable(Type) noexcept {                  \
        return ::std::to_array<::Core::EnumEntry<Type>>(                                \
            {BREWDOCK_DETAIL_FOR_EACH(BREWDOCK_DETAIL_ENUM_ENTRY, Type, __VA_ARGS__)}); \
    }

#define BREWDOCK_ENUM_FLAGS(Type)                                                                                      \
    [[maybe_unused]] constexpr bool BrewdockEnumIsFlags(Type) noexcept { return true; }                                \
    [[maybe_unused]] constexpr Type operator|(Type a, Type b) noexcept {                                               \
        return static_cast<Type>(::Core::ToUnderlying(a) | ::Core::ToUnderlying(b));                                   \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Type operator&(Type a, Type b) noexcept {                                               \
        return static_cast<Type>(::Core::ToUnderlying(a) & ::Core::ToUnderlying(b));                                   \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Type operator^(Type a, Type b) noexcept {                                               \
        return static_cast<Type>(::Core::ToUnderlying(a) ^ ::Core::ToUnderlying(b));                                   \
    }                                                                                                                  \
    [[maybe_unused]] constexpr Type operator~(Type a) noexcept { return static_cast<Type>(~::Core::ToUnderlying(a)); } \
    [[maybe_unused]] constexpr Type& operator|=(Type& a, Type b) noexcept { return a = a | b; }                        \
    [[maybe_unused]] constexpr Type& operator&=(Type& a, Type b) noexcept { return a = a & b; }                        \
    [[maybe_unused]] constexpr Type& operator^=(Type& a, Type b) noexcept { return a = a ^ b; }

// A preprocessor loop over up to 340 members: each level of nested expansion multiplies the rescans by four.
#define BREWDOCK_DETAIL_ENUM_ENTRY(Type, member) ::Core::EnumEntry<Type>{Type::member, #member},
#define BREWDOCK_DETAIL_PARENS ()
#define BREWDOCK_DETAIL_EXPAND(...) \
    BREWDOCK_DETAIL_EXPAND4(BREWDOCK_DETAIL_EXPAND4(BREWDOCK_DETAIL_EXPAND4(BREWDOCK_DETAIL_EXPAND4(__VA_ARGS__))))
#define BREWDOCK_DETAIL_EXPAND4(...) \
    BREWDOCK_DETAIL_EXPAND3(BREWDOCK_DETAIL_EXPAND3(BREWDOCK_DETAIL_EXPAND3(BREWDOCK_DETAIL_EXPAND3(__VA_ARGS__))))
#define BREWDOCK_DETAIL_EXPAND3(...) \
    BREWDOCK_DETAIL_EXPAND2(BREWDOCK_DETAIL_EXPAND2(BREWDOCK_DETAIL_EXPAND2(BREWDOCK_DETAIL_EXPAND2(__VA_ARGS__))))
#define BREWDOCK_DETAIL_EXPAND2(...) \
    BREWDOCK_DETAIL_EXPAND1(BREWDOCK_DETAIL_EXPAND1(BREWDOCK_DETAIL_EXPAND1(BREWDOCK_DETAIL_EXPAND1(__VA_ARGS__))))
#define BREWDOCK_DETAIL_EXPAND1(...) __VA_ARGS__
#define BREWDOCK_DETAIL_FOR_EACH(macro, Type, ...) \
    __VA_OPT__(BREWDOCK_DETAIL_EXPAND(BREWDOCK_DETAIL_FOR_EACH_HELPER(macro, Type, __VA_ARGS__)))
#define BREWDOCK_DETAIL_FOR_EACH_HELPER(macro, Type, first, ...) \
    macro(Type, first) __VA_OPT__(BREWDOCK_DETAIL_FOR_EACH_AGAIN BREWDOCK_DETAIL_PARENS(macro, Type, __VA_ARGS__))
#define BREWDOCK_DETAIL_FOR_EACH_AGAIN() BREWDOCK_DETAIL_FOR_EACH_HELPER
