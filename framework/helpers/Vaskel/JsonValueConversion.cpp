// Conversions between the runtime's convertible kinds, with its rounding, range and failure rules.
#include "framework/helpers/Vaskel/JsonValueConversion.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/errors/Exception.h"
#include "core/text/NumberFormat.h"
#include "core/text/NumberParse.h"
#include "core/text/StringCompare.h"
#include "framework/helpers/Vaskel/JsonText.h"

namespace Vaskel::Detail {

namespace {

using Core::KnownTypes;
using Core::Object;
using Core::Type;

// Converts a boxed value to another basic type in two steps: Read unboxes the source into a
// Convertible, then a function chosen by the target type turns that into the result. ChangeType
// drives both, after settling null, an unchanged type and float to text by itself. ToSingle and
// ToInt16 wrap it and give zero for null. Failures leave as exceptions, and nothing is kept
// between calls.
enum class Kind { None, Boolean, Char, Signed, Unsigned, Floating, String };

// A convertible value in its widest form.
struct Convertible {
    // Says which field below holds the value; the others keep their defaults. None marks a source
    // type that has no conversion.
    Kind kind = Kind::None;
    bool boolean = false;
    std::int64_t signedValue = 0;
    // Also holds the code unit when kind is Char, which lets ToInteger check both kinds in one
    // branch.
    std::uint64_t unsignedValue = 0;
    double floating = 0.0;
    std::string text;
};

// Compares the exact runtime type so that each Unbox names the matching C++ type. A type outside
// the list falls through with kind None, which ChangeType turns into an exception. ChangeType has
// dealt with null before it calls this.
Convertible Read(const Object& value) {
    const Type* type = value.GetType();
    Convertible read;
    if (type == KnownTypes::String()) {
        read.kind = Kind::String;
        read.text = value.Unbox<std::string>();
    } else if (type == KnownTypes::Boolean()) {
        read.kind = Kind::Boolean;
        read.boolean = value.Unbox<bool>();
    } else if (type == KnownTypes::Char()) {
        read.kind = Kind::Char;
        read.unsignedValue = value.Unbox<char16_t>();
    } else if (type == KnownTypes::SByte()) {
        read.kind = Kind::Signed;
        read.signedValue = value.Unbox<std::int8_t>();
    } else if (type == KnownTypes::Int16()) {
        read.kind = Kind::Signed;
        read.signedValue = value.Unbox<std::int16_t>();
    } else if (type == KnownTypes::Int32()) {
        read.kind = Kind::Signed;
        read.signedValue = value.Unbox<std::int32_t>();
    } else if (type == KnownTypes::Int64()) {
        read.kind = Kind::Signed;
        read.signedValue = value.Unbox<std::int64_t>();
    } else if (type == KnownTypes::Byte()) {
        read.kind = Kind::Unsigned;
        read.unsignedValue = value.Unbox<std::uint8_t>();
    } else if (type == KnownTypes::UInt16()) {
        read.kind = Kind::Unsigned;
        read.unsignedValue = value.Unbox<std::uint16_t>();
    } else if (type == KnownTypes::UInt32()) {
        read.kind = Kind::Unsigned;
        read.unsignedValue = value.Unbox<std::uint32_t>();
    } else if (type == KnownTypes::UInt64()) {
        read.kind = Kind::Unsigned;
        read.unsignedValue = value.Unbox<std::uint64_t>();
    } else if (type == KnownTypes::Single()) {
        read.kind = Kind::Floating;
        // Widening float to double is exact, so the numeric targets lose nothing by sharing the
        // Floating kind.
        read.floating = value.Unbox<float>();
    } else if (type == KnownTypes::Double()) {
        read.kind = Kind::Floating;
        read.floating = value.Unbox<double>();
    }
    return read;
}

[[noreturn]] void ThrowInvalidCast(const Type* from, const Type* to) {
    throw Core::InvalidCastException("Invalid cast from '" + from->FullName() + "' to '" + to->FullName() + "'.");
}

[[noreturn]] void ThrowOverflow(int bitWidth, bool isSigned) {
    throw Core::OverflowException(Core::Detail::OverflowMessage(bitWidth, isSigned));
}

// Convert.ToIntNN of a double: rounded half to even, then range-checked.
template <class T>
T RoundToInteger(double value) {
    // nearbyint follows the current rounding mode, by default half to even: 2.5 becomes 2 and 3.5
    // becomes 4.
    const double rounded = std::nearbyint(value);
    constexpr int width = static_cast<int>(sizeof(T) * 8);
    // The bounds as doubles: min is exact, max + 1 is a power of two and so exact too.
    const double lowest = static_cast<double>(std::numeric_limits<T>::min());
    // For int8_t this is 2^7 = 128: 127.4 rounds to 127 and passes, while 127.5 rounds to 128 and
    // overflows. Comparing with max would not work for 64 bits, because 2^63 - 1 as a double
    // becomes 2^63.
    const double pastMax = std::ldexp(1.0, std::is_signed_v<T> ? width - 1 : width);
    // NaN makes both comparisons false, so it needs its own test. The check has to come before the
    // cast, since casting an out-of-range double to an integer is undefined.
    if (std::isnan(rounded) || rounded < lowest || rounded >= pastMax) ThrowOverflow(width, std::is_signed_v<T>);
    return static_cast<T>(rounded);
}

// Checks the widest form against T's range before narrowing, so 300 to uint8_t throws instead of
// wrapping to 44. from and to are needed just for the message of the invalid cast at the end.
template <class T>
T ToInteger(const Convertible& value, const Type* from, const Type* to) {
    constexpr int width = static_cast<int>(sizeof(T) * 8);
    constexpr bool isSigned = std::is_signed_v<T>;
    switch (value.kind) {
        case Kind::Boolean:
            return static_cast<T>(value.boolean ? 1 : 0);
        case Kind::Char:
        case Kind::Unsigned:
            // The maximum of T is never negative, so it can be compared as unsigned without
            // changing its value.
            if (value.unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                ThrowOverflow(width, isSigned);
            return static_cast<T>(value.unsignedValue);
        case Kind::Signed:
            if constexpr (isSigned) {
                if (value.signedValue < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    value.signedValue > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                    ThrowOverflow(width, isSigned);
            } else {
                // The sign test must come first: -1 cast to 64-bit unsigned is 2^64 - 1, which
                // would pass the second test when T is uint64_t.
                if (value.signedValue < 0 ||
                    static_cast<std::uint64_t>(value.signedValue) > std::numeric_limits<T>::max())
                    ThrowOverflow(width, isSigned);
            }
            return static_cast<T>(value.signedValue);
        case Kind::Floating:
            return RoundToInteger<T>(value.floating);
        case Kind::String:
            return Core::ParseInteger<T>(value.text);
        case Kind::None:
            break;
    }
    ThrowInvalidCast(from, to);
}

// Char has no route to floating point and ends in the same exception as None. Integers beyond 2^53
// may be rounded: 2^53 + 1 has no double of its own.
double ToDouble(const Convertible& value, const Type* from, const Type* to) {
    switch (value.kind) {
        case Kind::Boolean:
            return value.boolean ? 1.0 : 0.0;
        case Kind::Signed:
            return static_cast<double>(value.signedValue);
        case Kind::Unsigned:
            return static_cast<double>(value.unsignedValue);
        case Kind::Floating:
            return value.floating;
        case Kind::String:
            return Core::ParseDouble(value.text);
        case Kind::Char:
        case Kind::None:
            break;
    }
    ThrowInvalidCast(from, to);
}

float ToFloat(const Convertible& value, const Type* from, const Type* to) {
    // Text is read straight to float so that it is rounded once.
    if (value.kind == Kind::String) return Core::ParseFloat(value.text);
    return static_cast<float>(ToDouble(value, from, to));
}

bool ToBoolean(const Convertible& value, const Type* from, const Type* to) {
    switch (value.kind) {
        case Kind::Boolean:
            return value.boolean;
        case Kind::Signed:
            return value.signedValue != 0;
        case Kind::Unsigned:
            return value.unsignedValue != 0;
        case Kind::Floating:
            // NaN is unequal to zero and so gives true; -0.0 equals zero and gives false.
            return value.floating != 0.0;
        case Kind::String: {
            // Trimming moves a view, so the exception below can still quote the whole text. " TRUE
            // " gives true, while "1" throws although the number 1 converts.
            std::string_view text = value.text;
            while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
            while (!text.empty() && IsWhiteSpace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
            if (Core::EqualsOrdinalIgnoreCase(text, "True")) return true;
            if (Core::EqualsOrdinalIgnoreCase(text, "False")) return false;
            throw Core::FormatException("String '" + value.text + "' was not recognized as a valid Boolean.");
        }
        case Kind::Char:
        case Kind::None:
            break;
    }
    ThrowInvalidCast(from, to);
}

char16_t ToChar(const Convertible& value, const Type* from, const Type* to) {
    switch (value.kind) {
        case Kind::Char:
            return static_cast<char16_t>(value.unsignedValue);
        case Kind::Signed:
        case Kind::Unsigned: {
            // The range is tested on the field that kind selects; the other one is still 0 and
            // would pass for any input. A signed -1 or 65536 throws, and 65 gives 'A'.
            const bool inRange = value.kind == Kind::Signed ? value.signedValue >= 0 && value.signedValue <= 0xFFFF
                                                            : value.unsignedValue <= 0xFFFF;
            if (!inRange) throw Core::OverflowException("Value was either too large or too small for a character.");
            return static_cast<char16_t>(value.kind == Kind::Signed ? value.signedValue : value.unsignedValue);
        }
        case Kind::String: {
            // The length is counted in UTF-16 units, not bytes. A two-byte letter such as U+00E9
            // is one unit and passes; U+1F600 is a surrogate pair and fails, as does empty text.
            const std::u16string units = Utf8ToUtf16(value.text);
            if (units.size() != 1) throw Core::FormatException("String must be exactly one character long.");
            return units[0];
        }
        case Kind::Boolean:
        case Kind::Floating:
        case Kind::None:
            break;
    }
    ThrowInvalidCast(from, to);
}

// Takes no from and to because it refuses no kind. A string falls through to the end and comes
// back unchanged; None does not get here, since ChangeType rejects it first.
std::string ToText(const Convertible& value) {
    switch (value.kind) {
        case Kind::Boolean:
            return value.boolean ? "True" : "False";
        case Kind::Char: {
            std::string text;
            AppendUtf8(text, static_cast<char32_t>(value.unsignedValue));
            return text;
        }
        case Kind::Signed:
            return Core::FormatNumber(value.signedValue, "");
        case Kind::Unsigned:
            return Core::FormatNumber(value.unsignedValue, "");
        case Kind::Floating:
            return Core::FormatDouble(value.floating);
        case Kind::String:
        case Kind::None:
            break;
    }
    return value.text;
}

}  // namespace

// The order of the tests matters. Null is settled before its type is asked for, and the unchanged
// type before Read, so a type that Read does not know still passes when the target is that type or
// object.
Object ChangeType(const Object& value, const Type* target) {
    if (!target) throw Core::ArgumentNullException("conversionType");
    if (!value) {
        // Any other target accepts null and gives an empty Object, so null to string stays null
        // and does not become empty text.
        if (target->IsValueType()) throw Core::InvalidCastException("Null object cannot be converted to a value type.");
        return Object();
    }
    const Type* from = value.GetType();
    if (from == target || target == KnownTypes::Object()) return value;
    // A float's text is its own shortest form, not that of the double it widens to.
    if (from == KnownTypes::Single() && target == KnownTypes::String())
        return Object::Box(Core::FormatFloat(value.Unbox<float>()));
    const Convertible read = Read(value);
    // This test precedes the choice of target, so an unconvertible source gets this message
    // whatever the target is.
    if (read.kind == Kind::None) throw Core::InvalidCastException("Object must implement IConvertible.");
    if (target == KnownTypes::String()) return Object::Box(ToText(read));
    if (target == KnownTypes::Boolean()) return Object::Box(ToBoolean(read, from, target));
    if (target == KnownTypes::Char()) return Object::Box(ToChar(read, from, target));
    if (target == KnownTypes::Single()) return Object::Box(ToFloat(read, from, target));
    if (target == KnownTypes::Double()) return Object::Box(ToDouble(read, from, target));
    // The template argument fixes the C++ type that is boxed. It must match the target, as ToInt16
    // relies on it when it unboxes the result.
    if (target == KnownTypes::SByte()) return Object::Box(ToInteger<std::int8_t>(read, from, target));
    if (target == KnownTypes::Byte()) return Object::Box(ToInteger<std::uint8_t>(read, from, target));
    if (target == KnownTypes::Int16()) return Object::Box(ToInteger<std::int16_t>(read, from, target));
    if (target == KnownTypes::UInt16()) return Object::Box(ToInteger<std::uint16_t>(read, from, target));
    if (target == KnownTypes::Int32()) return Object::Box(ToInteger<std::int32_t>(read, from, target));
    if (target == KnownTypes::UInt32()) return Object::Box(ToInteger<std::uint32_t>(read, from, target));
    if (target == KnownTypes::Int64()) return Object::Box(ToInteger<std::int64_t>(read, from, target));
    if (target == KnownTypes::UInt64()) return Object::Box(ToInteger<std::uint64_t>(read, from, target));
    // Reached when the source is convertible but the target is none of the types above, such as a
    // number to a registered class.
    ThrowInvalidCast(from, target);
}

// Null is answered here because ChangeType throws when asked to turn null into a value type.
float ToSingle(const Object& value) {
    if (!value) return 0.0f;
    return ChangeType(value, KnownTypes::Single()).Unbox<float>();
}

// Takes the same null shortcut as ToSingle, then the integer rules: a boxed double 2.5 gives 2,
// and 40000 throws an OverflowException.
std::int16_t ToInt16(const Object& value) {
    if (!value) return 0;
    return ChangeType(value, KnownTypes::Int16()).Unbox<std::int16_t>();
}

// As gives null both for a null value and for another type, so the second test tells them apart
// and keeps GetType for a value that exists.
std::shared_ptr<const JsonDictionary> AsJsonDictionary(const Object& value) {
    auto dictionary = value.As<JsonDictionary>();
    if (!dictionary) {
        if (!value) throw Core::InvalidCastException("Null object cannot be converted to a dictionary.");
        Core::detail::ThrowInvalidCast(value.GetType(), Core::TypeOf<JsonDictionary>());
    }
    return dictionary;
}

}  // namespace Vaskel::Detail
