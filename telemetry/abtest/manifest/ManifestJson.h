// Member lookups shared by the manifest forms: keys without regard to case, parts of the wrong kind refused.
#pragma once

#include <optional>
#include <string>

#include "telemetry/abtest/manifest/IAbTestManifestModel.h"

namespace AbTest::ManifestJson {

// The member named key without regard to case; null when none.
const Json* Find(const Json& object, const char* key);
// An object member, or null when absent or null; InvalidCastException for any other kind.
Json ObjectMember(const Json& object, const char* key);
// A text member (numbers and booleans as their text), or none when absent or null.
std::optional<std::string> TextMember(const Json& object, const char* key);
// InvalidCastException naming the value and the type it does not convert to.
[[noreturn]] void ThrowConversion(const Json& node, const std::string& typeName);

}  // namespace AbTest::ManifestJson
