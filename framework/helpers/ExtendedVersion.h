// A dotted version number that keeps each part's exact text, so "1.02" and "1.2" are different versions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/Object.h"
#include "core/types/TypeOf.h"

namespace Modules::General {

class ExtendedVersion {
public:
    static constexpr char VersionSeparator = '.';

    // Each part's text is its plain decimal form. ArgumentException "At least one version number must be
    // specified!" for none; ArgumentOutOfRangeException("versionNumbers", "Negative version numbers like {n} are
    // not allowed!") for a negative part.
    explicit ExtendedVersion(const std::vector<int32_t>& versionNumbers);
    // Splits at every '.' and keeps each part's text as written (" 3.1" keeps the space). ArgumentException
    // "Empty version string is not allowed!" for empty or white-space text; "Can't parse version <part>!" for a
    // part that is not an Int32 (an empty part included); ArgumentOutOfRangeException("subversion", "Negative
    // version numbers like <part> are not allowed!") for a negative one.
    explicit ExtendedVersion(std::string_view version);

    // The store's version form, as the runtime's Version reads it: two to four parts, each an Int32 that may
    // carry white space around it and a '+' sign, kept in plain decimal so "1.02" and "1.2" are one version; a
    // missing part is lower than any present one (1.2 < 1.2.0). ArgumentException("Version string portion was
    // too short or too long.", "input") for fewer than two or more than four parts; FormatException "Input
    // string was not in a correct format." for a part that is no integer; ArgumentOutOfRangeException(
    // "version", "Version's parameters must be greater than or equal to zero.") for a negative part;
    // OverflowException "Value was either too large or too small for an Int32." beyond Int32.
    static ExtendedVersion ParseVersion(std::string_view text);
    // The same without throwing: nothing for any text ParseVersion refuses.
    static std::optional<ExtendedVersion> TryParseVersion(std::string_view text);

    // The parts' texts joined with '.'.
    const std::string& StringRepresentation() const { return stringRepresentation; }
    std::string ToString() const { return stringRepresentation; }
    const std::vector<int32_t>& Values() const { return intRepresentation; }
    const std::vector<std::string>& PartTexts() const { return splitStringRepresentation; }

    // Same number of parts with equal texts (ordinal). An absent version is never equal.
    bool Equals(const ExtendedVersion& other) const;
    bool Equals(const ExtendedVersion* other) const { return other != nullptr && Equals(*other); }
    bool Equals(const Core::Object& other) const;
    // Sum of the parts' text hashes with 32-bit wrap-around.
    int32_t GetHashCode() const;

    // Part by part: the smaller value is smaller; equal values with different texts ("02" and "2") compare their
    // texts byte by byte, a prefix being smaller; then the version with fewer parts is smaller. -1, 0 or 1.
    int CompareTo(const ExtendedVersion& other) const;
    // An absent version is smaller than every version: 1.
    int CompareTo(const ExtendedVersion* other) const { return other == nullptr ? 1 : CompareTo(*other); }
    // 1 for an absent object; ArgumentException "Argument must be Modules.General.ExtendedVersion instance!" for
    // an object that is not a version.
    int CompareTo(const Core::Object& other) const;

    // A new version from the values alone, so "1.02" clones to "1.2" (which is not equal to it).
    ExtendedVersion Clone() const { return ExtendedVersion(intRepresentation); }

    friend bool operator==(const ExtendedVersion& a, const ExtendedVersion& b) { return a.Equals(b); }
    friend bool operator<(const ExtendedVersion& a, const ExtendedVersion& b) { return a.CompareTo(b) < 0; }
    friend bool operator<=(const ExtendedVersion& a, const ExtendedVersion& b) { return a.CompareTo(b) <= 0; }
    friend bool operator>(const ExtendedVersion& a, const ExtendedVersion& b) { return b < a; }
    friend bool operator>=(const ExtendedVersion& a, const ExtendedVersion& b) { return b <= a; }

private:
    std::vector<int32_t> intRepresentation;
    std::vector<std::string> splitStringRepresentation;
    // Built once at construction; the version never changes afterwards.
    std::string stringRepresentation;
};

BREWDOCK_CLASS(ExtendedVersion, "Modules.General", "ExtendedVersion") {}

}  // namespace Modules::General
