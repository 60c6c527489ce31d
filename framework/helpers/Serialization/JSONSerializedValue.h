// Any value kept as JSON text plus the full name of its type, so that the engine's serializer can store it; the
// live value is rebuilt after a load, from allowed types only (SerializedTypeRegistry).
#pragma once

#include <string>

#include "core/types/TypeOf.h"

namespace Modules::General::Serialization {

class JSONSerializedValue {
public:
    const Core::Object& Value() const noexcept { return _value; }
    // Keeps value, its type's full name and its JSON text; none empties both texts.
    void SetValue(const Core::Object& value);

    // The engine's serialization callbacks. Before a save the JSON text is refreshed from the live value.
    void OnBeforeSerialize();
    // After a load the live value is read from json as the stored type (object when the name is empty). A name
    // that is not allowed, or text the reader refuses, leaves no value and keeps both texts as they were, with a
    // warning in the debug log.
    void OnAfterDeserialize();

    std::string json;  // stored
    std::string type;  // stored

private:
    Core::Object _value;  // not stored
};

}  // namespace Modules::General::Serialization
