// The runtime's general value conversion (Convert.ChangeType, ToSingle, ToInt16) over Objects, invariant culture.
#pragma once

#include <cstdint>
#include <memory>

#include "core/types/TypeOf.h"
#include "framework/helpers/Vaskel/JSONCustomConverter.h"

namespace Vaskel::Detail {

// value as target: the same Object when it already has that type (or target is object); strings, booleans,
// characters and numbers converted between each other (strings parsed, floating point rounded half to even);
// FormatException for text that does not parse, OverflowException for a value outside the target,
// InvalidCastException "Invalid cast from '<from>' to '<to>'." for other pairs, "Object must implement
// IConvertible." for other source types and "Null object cannot be converted to a value type." for none.
Core::Object ChangeType(const Core::Object& value, const Core::Type* target);

// Convert.ToSingle / ToInt16 of an object: none gives 0.
float ToSingle(const Core::Object& value);
std::int16_t ToInt16(const Core::Object& value);

// The reader's dictionary behind value; InvalidCastException for anything else (none included).
std::shared_ptr<const JsonDictionary> AsJsonDictionary(const Core::Object& value);

}  // namespace Vaskel::Detail
