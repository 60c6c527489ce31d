// The compact JSON writer: no white space, pure ASCII, numbers in the invariant culture's exact-reading form.
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/types/TypeOf.h"

namespace Vaskel {

// One writer per write.
class JSONSerializer {
public:
    // While true, enums are written as their quoted member names instead of their numbers. Serialize sets it
    // back to false when it returns (or fails), so a caller sets it right before the one call that wants names;
    // two writes that rely on it must not overlap.
    static std::atomic<bool> SerializeEnumAsString;
    // Values nested deeper than this (a reference cycle, most likely) fail with InvalidOperationException
    // instead of exhausting the stack.
    static constexpr int MaxDepth = 512;

    // InvalidCastException for an enum whose underlying type is not a 32-bit integer (unless written by name).
    static std::string Serialize(const Core::Object& obj);

private:
    JSONSerializer() = default;

    void SerializeValue(Core::Object value);
    void SerializeString(std::string_view text);
    void SerializeUnits(std::u16string_view units);
    void SerializeArray(const Core::Object& list);
    void SerializeDictionary(const Core::Object& dictionary);
    void SerializeOther(const Core::Object& value);
    void SerializeClass(const Core::Object& value);
    void SerializeEntries(const std::vector<std::pair<Core::Object, Core::Object>>& entries);

    std::string builder;
    int depth = 0;
};

}  // namespace Vaskel
