// Member lookups of the manifest forms.
#include "telemetry/abtest/manifest/ManifestJson.h"

#include "core/errors/Exception.h"
#include "core/text/StringCompare.h"
#include "telemetry/abtest/AbTestDataJson.h"

namespace AbTest::ManifestJson {

// Resolves manifest members by key without regard to case and applies one rule to absent, null and
// wrongly typed parts. ObjectMember and TextMember both go through Find, which scans in iteration
// order, so the first of two keys differing only in case wins. Its pointer leads into the caller's
// object and lasts no longer than that.
const Json* Find(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (Core::EqualsOrdinalIgnoreCase(it.key(), key)) return &it.value();
    return nullptr;
}

Json ObjectMember(const Json& object, const char* key) {
    const Json* found = Find(object, key);
    // An explicit null counts as absent, so 5 or a text reaches the throw, but null does not.
    if (!found || found->is_null()) return nullptr;
    if (!found->is_object()) ThrowConversion(*found, "JSON object");
    return *found;
}

std::optional<std::string> TextMember(const Json& object, const char* key) {
    const Json* found = Find(object, key);
    if (!found || found->is_null()) return std::nullopt;
    return Modules::AbTest::AbTestDataJson::Read(*found, Core::KnownTypes::String()).Unbox<std::string>();
}

void ThrowConversion(const Json& node, const std::string& typeName) {
    throw Core::InvalidCastException("Error converting value " + node.dump() + " to type '" + typeName + "'.");
}

}  // namespace AbTest::ManifestJson
