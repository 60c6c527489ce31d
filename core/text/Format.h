// Composite formatting as the runtime's string.Format: "{index[,alignment][:format]}" holes filled with argument text.
//
// Format("{0} has {1,5:F1} points", name, score) -> "Bea has  12.5 points". "{{" and "}}" write braces.
// A malformed hole, a lone '}' or a '{' inside an item format throws FormatException
// "Input string was not in a correct format."; an index past the arguments throws FormatException
// "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.".
// Alignment pads with spaces to at least |alignment| characters (code points), on the left when positive and on
// the right when negative. Arguments are converted by ToText (core/text/ToText.h), so other layers extend it by
// declaring ToText for their types.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/enums/EnumNames.h"
#include "core/text/ToText.h"

namespace Core {

// One argument seen through its text conversion; valid only while the argument lives.
struct FormatArg {
    const void* value;
    void (*append)(std::string& out, const void* value, std::string_view format);
};

namespace Detail {

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
void AppendArgText(std::string& out, const T& value, std::string_view format) {
    if constexpr (IsOptional<T>::value) {
        if (value) AppendArgText(out, *value, format);
    } else if constexpr (std::is_null_pointer_v<T>) {
        // a null argument formats as ""
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        if (value) out += value;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(value);
    } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float> ||
                         (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)) {
        AppendNumber(out, value, format);  // no temporary string for the common numeric case
    } else if constexpr (requires { ToText(value, format); }) {
        out += ToText(value, format);
    } else if constexpr (requires { ToText(value); }) {
        out += ToText(value);
    } else if constexpr (requires { value.ToString(); }) {
        out += value.ToString();
    } else {
        static_assert(sizeof(T) == 0,
                      "No text form: declare std::string ToText(const T&[, std::string_view format]) in the "
                      "type's namespace, or a name table (BREWDOCK_ENUM_NAMES) for an enum.");
    }
}

template <typename T>
void AppendErased(std::string& out, const void* value, std::string_view format) {
    AppendArgText(out, *static_cast<const T*>(value), format);
}

}  // namespace Detail

// The text of any value the way Format writes it: for generic code, where a qualified Core::ToText call would not
// see the ToText overloads that other layers declare beside their types.
template <typename T>
std::string TextOf(const T& value, std::string_view format = {}) {
    std::string out;
    Detail::AppendArgText(out, value, format);
    return out;
}

// One argument for AppendFormatArgs; it refers to value, which must outlive the call.
template <typename T>
FormatArg MakeFormatArg(const T& value) {
    return FormatArg{&value, &Detail::AppendErased<T>};
}

// The formatter behind Format, for callers that gather arguments themselves (a log call's argument list).
void AppendFormatArgs(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
void AppendFormat(std::string& out, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{MakeFormatArg(args)...};
    AppendFormatArgs(out, format, list);
}

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    std::string out;
    AppendFormat(out, format, args...);
    return out;
}

}  // namespace Core
