// Test-data records to and from JSON through their type descriptors only: the public fields and properties,
// each under its declared JSON name (JsonPropertyAttribute) or its own name.
#pragma once

#include <functional>
#include <string>

#include "core/types/TypeOf.h"
#include "framework/helpers/JsonConverter.h"

namespace Modules::AbTest {

using Json = Quarrin::Serialization::Json;

class AbTestDataJson {
public:
    AbTestDataJson() = delete;

    // Called for a key whose value does not convert to its member's type; the member keeps its value.
    using SkipCallback = std::function<void(const std::string& key, const std::string& error)>;

    // Sets each member of target that a key of data names, matched exactly first and then without regard to
    // letter case; keys without a member are ignored, members without a key and read-only properties are left
    // as they are. Objects and lists are built afresh (replaced, never merged); enumerations are read by name
    // (any case) or number; colours through the colour converter. A non-object data changes nothing.
    static void Populate(const Core::Object& target, const Json& data, const SkipCallback& onSkipped = {});

    // A new value of type read from node; absent for null of a reference type. FormatException,
    // InvalidCastException or OverflowException when node cannot be such a value.
    static Core::Object Read(const Json& node, const Core::Type* type);

    // The default JSON form: public fields and readable properties by their JSON names, enumerations as numbers,
    // lists as arrays, dictionaries as objects keyed by the key's text.
    static Json Write(const Core::Object& value);

    // The member's JSON name.
    static std::string JsonName(const Core::MemberInfo& member);
};

}  // namespace Modules::AbTest
