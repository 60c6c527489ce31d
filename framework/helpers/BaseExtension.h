// Enum value listing and the runtime's version-number parsing (major.minor[.build[.revision]]).
#pragma once

#include <algorithm>
#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/EnumNames.h"

namespace Modules::General::BaseExtension {

// The runtime's Version: two to four non-negative parts; an absent build or revision is -1, which orders before
// every present one.
struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    // "1.2", "1.2.3" or "1.2.3.4": the parts that are present.
    std::string ToString() const;
    friend auto operator<=>(const Version&, const Version&) = default;
};

// The members of E in ascending order of value, values compared as unsigned numbers (so a negative value comes
// after every non-negative one). Needs E's name table (core/enums/EnumNames.h).
template <Core::HasEnumNames E>
std::vector<E> GetEnumValues() {
    const auto values = Core::EnumValues<E>();
    std::vector<E> result(values.begin(), values.end());
    std::stable_sort(result.begin(), result.end(),
                     [](E a, E b) { return Core::Detail::EnumBits(a) < Core::Detail::EnumBits(b); });
    return result;
}

// Parses major.minor[.build[.revision]]; each part an Int32 in the invariant culture (white space and sign
// allowed). Failures, nothing else changed: a part count outside 2..4 throws ArgumentException("Version string
// portion was too short or too long.", "input"); a part that is not a number throws the parser's FormatException
// or OverflowException; a negative part throws ArgumentOutOfRangeException("input", "Version's parameters must be
// greater than or equal to zero.").
Version ToVersion(std::string_view text);

}  // namespace Modules::General::BaseExtension
