// The kind table and the per-kind casts of a SerializedValue.
#include "framework/helpers/Serialization/SerializedValue.h"

#include "core/errors/Exception.h"
#include "framework/helpers/PlatformTypes.h"

namespace Modules::General::Serialization {

namespace {

using ObjectHandle = Engine::Ref<Engine::Object>;

// Moves values between a Core::Object and the typed field that parameterType selects. Runtime
// types become kinds through KindOf and the typeDict table, and SetValue and Value then switch on
// the kind, so a kind given a field needs a case in both. HandleOf and IntegerOf serve the two
// kinds that accept more than one form of input. The kind has to be set before SetValue, which
// stores nothing while it is still zero.
ObjectHandle HandleOf(const Core::Object& value) {
    if (value.GetType() == Core::TypeOf<ObjectHandle>()) return value.Unbox<ObjectHandle>();
    auto object = value.As<Engine::Object>();
    // A value that is not an engine object ends in a cast error here instead of being stored as an
    // empty reference.
    if (!object) Core::detail::ThrowInvalidCast(value.GetType(), Core::TypeOf<Engine::Object>());
    return ObjectHandle(object.get());
}

// An enum over another integer type, such as a byte, skips the branch and reaches the plain unbox,
// which asks for an int.
std::int32_t IntegerOf(const Core::Object& value) {
    const Core::Type* type = value.GetType();
    // An enum over an int unboxes to int, as the runtime allows.
    if (type && type->IsEnum() && type->GetEnumUnderlyingType() == Core::KnownTypes::Int32()) {
        return static_cast<std::int32_t>(type->EnumToInteger(value));
    }
    return value.Unbox<std::int32_t>();
}

SerializedType KindOf(const Core::Type* type) {
    // Both constructors and SetParameterType look kinds up here; the null test keeps a missing
    // type apart from one the table lacks.
    if (!type) throw Core::ArgumentNullException("key");
    return SerializedValue::typeDict().At(type);
}

}  // namespace

const SerializedValue::TypeTable& SerializedValue::typeDict() {
    static const TypeTable table = [] {
        TypeTable made;
        made.Add(Core::KnownTypes::Boolean(), SerializedType::Boolean);
        made.Add(Core::KnownTypes::Int32(), SerializedType::Integer);
        made.Add(Core::KnownTypes::Single(), SerializedType::Float);
        made.Add(Core::KnownTypes::String(), SerializedType::String);
        // The key is the object base type, not the handle type. A reference held as a handle is
        // therefore set up with the constructor that takes a type, then filled through SetValue.
        made.Add(Core::TypeOf<Engine::Object>(), SerializedType::ObjectReference);
        made.Add(Core::TypeOf<Engine::Vector2>(), SerializedType::Vector2);
        made.Add(Core::TypeOf<Engine::Vector3>(), SerializedType::Vector3);
        // Lets a value be declared with the enum base type and then given a specific enum: a
        // member worth 3 is stored as intValue 3, and Value returns it as an int, not as the enum.
        made.Add(Core::KnownTypes::Enum(), SerializedType::Integer);
        return made;
    }();
    return table;
}

SerializedValue::SerializedValue(const Core::Object& value, std::string name) {
    if (!value) throw Core::ArgumentNullException("value");
    parameterType = KindOf(value.GetType());
    parameterName = std::move(name);
    SetValue(value);
}

SerializedValue::SerializedValue(const Core::Type* type, std::string name)
    : parameterType(KindOf(type)), parameterName(std::move(name)) {}

// Only the kind changes. The typed fields keep their contents, so after a switch from Integer to
// Float, Value returns whatever floatValue held, 0 if it was never set.
void SerializedValue::SetParameterType(const Core::Type* type) { parameterType = KindOf(type); }

Core::Object SerializedValue::Value() const {
    switch (parameterType) {
        case SerializedType::Boolean:
            return Core::Object::Box(boolValue);
        case SerializedType::Integer:
            return Core::Object::Box(intValue);
        case SerializedType::Float:
            return Core::Object::Box(floatValue);
        case SerializedType::String:
            return Core::Object::Box(stringValue);
        case SerializedType::ObjectReference:
            // An empty handle is turned into none rather than boxed, so a caller can test the
            // result directly.
            return objectValue ? Core::Object::Box(objectValue) : Core::Object();
        case SerializedType::Vector2:
            return Core::Object::Box(vector2Value);
        case SerializedType::Vector3:
            return Core::Object::Box(vector3Value);
        default:
            return Core::Object();
    }
}

void SerializedValue::SetValue(const Core::Object& value) {
    switch (parameterType) {
        case SerializedType::Boolean:
            boolValue = value.Unbox<bool>();
            break;
        case SerializedType::Integer:
            intValue = IntegerOf(value);
            break;
        case SerializedType::Float:
            floatValue = value.Unbox<float>();
            break;
        case SerializedType::String:
            // None becomes an empty string, and Value later returns that empty string rather than
            // none.
            stringValue = value ? value.Unbox<std::string>() : std::string();
            break;
        case SerializedType::ObjectReference:
            objectValue = value ? HandleOf(value) : ObjectHandle();
            break;
        case SerializedType::Vector2:
            vector2Value = value.Unbox<Engine::Vector2>();
            break;
        case SerializedType::Vector3:
            vector3Value = value.Unbox<Engine::Vector3>();
            break;
        // Reached by the initial zero and by the kinds from Vector4 to Generic.
        default:
            break;
    }
}

}  // namespace Modules::General::Serialization
