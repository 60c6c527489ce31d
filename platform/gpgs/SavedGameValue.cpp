// The getters' conversions of stored values, as the runtime's Convert does them for boxed values.
#include "platform/gpgs/SavedGameValue.h"

#include <limits>

#include "core/errors/Exception.h"
#include "core/text/NumberFormat.h"
#include "core/text/NumberParse.h"
#include "core/text/Rounding.h"

namespace Modules::Gpgs {

namespace {

// The runtime's names of the plain kinds, for cast errors; nullptr for the other kinds.
const char* PlainName(const SavedGameValue& value) {
    // These are positions in the SavedGameValue variant, so a change to its order must be repeated
    // here. None (0), text (7) and nested JSON (8) reach the default, and the getters take that
    // nullptr as the sign to return their fallback.
    switch (value.index()) {
        case 1:
            return "Boolean";
        case 2:
            return "Single";
        case 3:
            return "Double";
        case 4:
            return "Int32";
        case 5:
            return "Int64";
        case 6:
            return "DateTime";
        default:
            return nullptr;
    }
}

[[noreturn]] void ThrowInvalidCast(const char* from, const char* to) {
    throw Core::InvalidCastException(std::string("Invalid cast from '") + from + "' to '" + to + "'.");
}

// A boolean or number as a double; a date-time cannot be one.
double NumberOf(const SavedGameValue& value, const char* target) {
    if (auto* flag = std::get_if<bool>(&value)) return *flag ? 1.0 : 0.0;
    if (auto* single = std::get_if<float>(&value)) return *single;
    if (auto* number = std::get_if<double>(&value)) return *number;
    if (auto* integer = std::get_if<int32_t>(&value)) return *integer;
    // Above 2^53 a double cannot hold every integer: 9007199254740993 becomes 9007199254740992.
    // Getters that need the exact value handle int64_t before calling this.
    if (auto* wide = std::get_if<int64_t>(&value)) return static_cast<double>(*wide);
    // Callers have already turned away the kinds without a plain name, so only a date-time gets
    // this far and the name is not null, which the message needs.
    ThrowInvalidCast(PlainName(value), target);
}

}  // namespace

bool SavedGameValueAsBool(const SavedGameValue& value, bool fallback) {
    // Must come first: it takes out none, text and nested JSON, which NumberOf cannot name in its
    // error.
    if (!PlainName(value)) return fallback;
    if (auto* flag = std::get_if<bool>(&value)) return *flag;
    if (auto* wide = std::get_if<int64_t>(&value)) return *wide != 0;
    // Any nonzero number is true, so 0.5 is true, and so is NaN, since it compares unequal to
    // zero.
    return NumberOf(value, "Boolean") != 0.0;
}

float SavedGameValueAsFloat(const SavedGameValue& value, float fallback) {
    if (!PlainName(value)) return fallback;
    if (auto* single = std::get_if<float>(&value)) return *single;
    // Converted in one step, because going through a double first could round twice and give a
    // different float.
    if (auto* wide = std::get_if<int64_t>(&value)) return static_cast<float>(*wide);
    // A float that was saved and loaded is a double by now; narrowing 0.1 gives 0.1f again.
    return static_cast<float>(NumberOf(value, "Single"));
}

double SavedGameValueAsDouble(const SavedGameValue& value, double fallback) {
    if (!PlainName(value)) return fallback;
    // A float still in memory is widened as it is, so 0.1f reads as about 0.100000001; after a
    // save and load the same key gives 0.1.
    return NumberOf(value, "Double");
}

int32_t SavedGameValueAsInt(const SavedGameValue& value, int32_t fallback) {
    if (!PlainName(value)) return fallback;
    if (auto* integer = std::get_if<int32_t>(&value)) return *integer;
    if (auto* wide = std::get_if<int64_t>(&value)) {
        // The usual path after a load, where integers are 64-bit. The range is tested on the
        // integer itself, so 2147483647 passes and 2147483648 throws.
        if (*wide < std::numeric_limits<int32_t>::min() || *wide > std::numeric_limits<int32_t>::max()) {
            throw Core::OverflowException(Core::Detail::OverflowMessage(32, true));
        }
        return static_cast<int32_t>(*wide);
    }
    if (auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    // Doubles and floats are rounded half to even here, so 2.5 gives 2 and 3.5 gives 4. A
    // date-time throws inside NumberOf before any rounding.
    return Core::ConvertToInt32(NumberOf(value, "Int32"));
}

Core::DateTime SavedGameValueAsDateTime(const SavedGameValue& value, Core::DateTime fallback) {
    if (!PlainName(value)) return fallback;
    if (auto* date = std::get_if<Core::DateTime>(&value)) return *date;
    // What is left is a boolean or a number, for example "Invalid cast from 'Int64' to
    // 'DateTime'."
    ThrowInvalidCast(PlainName(value), "DateTime");
}

std::optional<std::string> SavedGameValueAsString(const SavedGameValue& value, std::optional<std::string> fallback) {
    // No PlainName test here, since text is the requested type and every plain kind has a text
    // form; only none and nested JSON fall through to the fallback.
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (auto* flag = std::get_if<bool>(&value)) return Core::FormatBool(*flag);
    if (auto* single = std::get_if<float>(&value)) return Core::FormatFloat(*single);
    if (auto* number = std::get_if<double>(&value)) return Core::FormatDouble(*number);
    if (auto* integer = std::get_if<int32_t>(&value)) return Core::FormatNumber(*integer, "");
    if (auto* wide = std::get_if<int64_t>(&value)) return Core::FormatNumber(*wide, "");
    if (auto* date = std::get_if<Core::DateTime>(&value)) return date->ToString();
    return fallback;
}

}  // namespace Modules::Gpgs
