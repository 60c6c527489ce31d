// Parsing, ordering and hashing of text-preserving version numbers.
#include "framework/helpers/ExtendedVersion.h"

#include <algorithm>
#include <cstddef>
#include <functional>

#include "core/errors/Exception.h"
#include "core/text/NumberParse.h"
#include "core/text/StringCompare.h"

namespace Modules::General {

namespace {

// Turns dotted text or plain numbers into parallel lists, one of values and one of part texts, and
// orders, compares and hashes versions from them. Both constructors fill the lists in step, so
// index i names the same part in each, and join the texts last. ParseVersion goes through the
// numeric constructor and so loses the original spelling, while the text constructor keeps it.
// Equality and hashing read only the texts; ordering reads values first and texts second.
std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += ExtendedVersion::VersionSeparator;
        text += parts[i];
    }
    return text;
}

}  // namespace

ExtendedVersion::ExtendedVersion(const std::vector<int32_t>& versionNumbers) {
    if (versionNumbers.empty()) throw Core::ArgumentException("At least one version number must be specified!");
    for (int32_t number : versionNumbers) {
        if (number < 0) {
            throw Core::ArgumentOutOfRangeException(
                "versionNumbers", "Negative version numbers like " + std::to_string(number) + " are not allowed!");
        }
        intRepresentation.push_back(number);
        splitStringRepresentation.push_back(std::to_string(number));
    }
    stringRepresentation = Join(splitStringRepresentation);
}

ExtendedVersion::ExtendedVersion(std::string_view version) {
    if (Core::TrimAsciiWhiteSpace(version).empty())
        throw Core::ArgumentException("Empty version string is not allowed!");
    // Only blank input is refused above; the white space itself is not cut off, because the parts
    // are taken from the untrimmed text.
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find(VersionSeparator, start);
        // A trailing dot still yields a last part: for "1." the second round starts at 2, the
        // text's length, where substr is valid and gives an empty part, which the parse then
        // refuses.
        const std::string_view part =
            version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        int32_t value = 0;
        if (!Core::TryParseInt32(part, value)) {
            throw Core::ArgumentException("Can't parse version " + std::string(part) + "!");
        }
        if (value < 0) {
            throw Core::ArgumentOutOfRangeException(
                "subversion", "Negative version numbers like " + std::string(part) + " are not allowed!");
        }
        intRepresentation.push_back(value);
        splitStringRepresentation.emplace_back(part);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    stringRepresentation = Join(splitStringRepresentation);
}

ExtendedVersion ExtendedVersion::ParseVersion(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find(VersionSeparator, start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // The count is checked before any part is parsed, so "1.x.3.4.5" fails for its length and not
    // for the "x".
    if (parts.size() < 2 || parts.size() > 4)
        throw Core::ArgumentException("Version string portion was too short or too long.", "input");
    std::vector<int32_t> values;
    for (std::string_view part : parts) {
        int32_t value = 0;
        const Core::NumberParseStatus status = Core::TryParseInteger(part, Core::NumberStyles::Integer, value);
        if (status == Core::NumberParseStatus::Format)
            throw Core::FormatException("Input string was not in a correct format.");
        if (status == Core::NumberParseStatus::Overflow)
            throw Core::OverflowException("Value was either too large or too small for an Int32.");
        if (value < 0)
            throw Core::ArgumentOutOfRangeException("version",
                                                    "Version's parameters must be greater than or equal to zero.");
        values.push_back(value);
    }
    // Passing values instead of text rebuilds each part in plain decimal: "1.02" becomes {1, 2}
    // and then "1.2".
    return ExtendedVersion(values);
}

std::optional<ExtendedVersion> ExtendedVersion::TryParseVersion(std::string_view text) {
    // Only Core::Exception counts as refused text; others, such as std::bad_alloc, still reach the
    // caller.
    try {
        return ParseVersion(text);
    } catch (const Core::Exception&) {
        return std::nullopt;
    }
}

// Comparing the texts is enough, as equal texts were parsed to equal values.
bool ExtendedVersion::Equals(const ExtendedVersion& other) const {
    return splitStringRepresentation == other.splitStringRepresentation;
}

bool ExtendedVersion::Equals(const Core::Object& other) const {
    const auto version = other.As<ExtendedVersion>();
    // An object of another type is simply unequal here, whereas CompareTo throws for it.
    return version != nullptr && Equals(*version);
}

int32_t ExtendedVersion::GetHashCode() const {
    // Unsigned arithmetic makes the wrap-around well defined. Addition ignores order, so "1.2" and
    // "2.1" share a hash although they are unequal.
    uint32_t sum = 0;
    for (const auto& part : splitStringRepresentation) sum += static_cast<uint32_t>(std::hash<std::string>()(part));
    return static_cast<int32_t>(sum);
}

int ExtendedVersion::CompareTo(const ExtendedVersion& other) const {
    const std::size_t shared = std::min(intRepresentation.size(), other.intRepresentation.size());
    for (std::size_t i = 0; i < shared; ++i) {
        if (intRepresentation[i] != other.intRepresentation[i]) {
            return intRepresentation[i] < other.intRepresentation[i] ? -1 : 1;
        }
        // std::string compares bytes as unsigned, a prefix first.
        const int texts = splitStringRepresentation[i].compare(other.splitStringRepresentation[i]);
        // Texts decide before any later part is looked at: "1.02.9" is below "1.2.0", since '0'
        // sorts before '2' in the second part. This keeps a result of 0 in agreement with Equals.
        if (texts != 0) return texts < 0 ? -1 : 1;
    }
    // All shared parts match here, so length decides: "1.2" is below "1.2.0".
    if (intRepresentation.size() == other.intRepresentation.size()) return 0;
    return intRepresentation.size() < other.intRepresentation.size() ? -1 : 1;
}

int ExtendedVersion::CompareTo(const Core::Object& other) const {
    if (!other.HasValue()) return 1;
    const auto version = other.As<ExtendedVersion>();
    if (version == nullptr) {
        throw Core::ArgumentException("Argument must be " + Core::TypeOf<ExtendedVersion>()->FullName() + " instance!");
    }
    return CompareTo(*version);
}

}  // namespace Modules::General
