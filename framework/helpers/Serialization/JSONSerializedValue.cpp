// Stored text in, live value out; saved text that cannot be used is kept untouched rather than lost.
#include "framework/helpers/Serialization/JSONSerializedValue.h"

#include "core/errors/Exception.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/helpers/Serialization/SerializedTypeRegistry.h"
#include "framework/helpers/Vaskel/JsonConvert.h"

namespace Modules::General::Serialization {

void JSONSerializedValue::SetValue(const Core::Object& value) {
    _value = value;
    if (!value) {
        type.clear();
        json.clear();
        return;
    }
    type = value.GetType()->FullName();
    json = Vaskel::JsonConvert::SerializeObject(value);
}

void JSONSerializedValue::OnBeforeSerialize() {
    if (_value) json = Vaskel::JsonConvert::SerializeObject(_value);
}

void JSONSerializedValue::OnAfterDeserialize() {
    if (json.empty()) return;
    const Core::Type* valueType = type.empty() ? Core::KnownTypes::Object() : SerializedTypeRegistry::Find(type);
    if (!valueType) {
        _value = Core::Object();
        CustomDebug::LogWarning("JSONSerializedValue: the type '" + type + "' is not allowed; no value was read.");
        return;
    }
    Core::Object read;
    try {
        read = Vaskel::JsonConvert::DeserializeObject(json, valueType);
    } catch (const Core::Exception& error) {
        _value = Core::Object();
        CustomDebug::LogWarning("JSONSerializedValue: the text could not be read as '" + valueType->FullName() +
                                "': " + error.Message());
        return;
    }
    // Text that reads as none ("truj" for a boolean) leaves no value, but the stored texts stay for a later fix.
    if (!read) {
        _value = Core::Object();
        return;
    }
    SetValue(read);
}

}  // namespace Modules::General::Serialization
