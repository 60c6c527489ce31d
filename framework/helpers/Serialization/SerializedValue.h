// One named value of a small set of kinds, kept in the typed field its kind selects so the engine's serializer
// can store it.
#pragma once

#include <string>

#include "core/types/TypeOf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "framework/helpers/OrderedDictionary.h"
#include "framework/helpers/Serialization/SerializedType.h"

namespace Modules::General::Serialization {

class SerializedValue {
public:
    using TypeTable = OrderedDictionary<const Core::Type*, SerializedType>;

    // Exactly eight entries, looked up by exact type: bool, int, float, string, the engine's object base,
    // 2D vector, 3D vector and the enum base type (so a specific enum or engine-object subtype is not found).
    static const TypeTable& typeDict();

    SerializedValue() = default;
    // The kind of value's exact type, the name and the value. KeyNotFoundException for a type outside typeDict
    // (and ArgumentNullException for none).
    SerializedValue(const Core::Object& value, std::string name);
    // The kind of type and the name; KeyNotFoundException for a type outside typeDict.
    SerializedValue(const Core::Type* type, std::string name);

    // KeyNotFoundException for a type outside typeDict; parameterType is then unchanged.
    void SetParameterType(const Core::Type* type);

    // The field the kind selects; none for the kinds without a field. An engine object comes back as a boxed
    // handle, Engine::Ref<Engine::Object> (none once the object is destroyed), as the container holds them.
    Core::Object Value() const;
    // Stores value, cast to the kind's type (InvalidCastException when it is not one), into the selected field;
    // the kinds without a field store nothing. An engine object is given as a boxed Engine::Ref<Engine::Object>
    // or as an Object referring to the object itself.
    void SetValue(const Core::Object& value);

    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    Engine::Ref<Engine::Object> objectValue;
    Engine::Vector2 vector2Value;
    Engine::Vector3 vector3Value;
    SerializedType parameterType{};  // 0 until a kind is chosen
    std::string parameterName;
};

}  // namespace Modules::General::Serialization
