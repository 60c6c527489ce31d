// The text of a value as the runtime's ToString() / ToString(format) gives it; the one conversion Format uses.
//
// To give a type of another layer a text form, declare in the type's own namespace (found by argument-dependent
// lookup, so no registration is needed):
//     std::string ToText(const Vector3& value);                            // ToString()
//     std::string ToText(const Vector3& value, std::string_view format);   // ToString(format), optional
// Format tries ToText(value, format), then ToText(value) (the format is ignored, as for an object that is not
// IFormattable), then a member value.ToString(); an empty std::optional (a null Nullable) gives "". Enums with a
// name table (core/enums/EnumNames.h) are covered. Generic code calls Core::TextOf(value[, format])
// (core/text/Format.h), which dispatches the same way; a qualified Core::ToText(x) cannot see other layers' overloads.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/text/NumberFormat.h"

namespace Core {

inline std::string ToText(std::string_view value, std::string_view = {}) { return std::string(value); }
inline std::string ToText(const char* value, std::string_view = {}) {
    return value ? std::string(value) : std::string();
}
inline std::string ToText(std::nullptr_t, std::string_view = {}) { return {}; }  // a null argument formats as ""
inline std::string ToText(char value, std::string_view = {}) { return std::string(1, value); }
inline std::string ToText(bool value, std::string_view = {}) { return FormatBool(value); }
inline std::string ToText(double value, std::string_view format = {}) { return FormatNumber(value, format); }
inline std::string ToText(float value, std::string_view format = {}) { return FormatNumber(value, format); }

template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string ToText(T value, std::string_view format = {}) {
    return FormatNumber(value, format);
}

}  // namespace Core
