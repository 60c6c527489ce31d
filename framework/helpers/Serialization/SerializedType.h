// Which typed field of a SerializedValue holds its value.
#pragma once

#include "core/enums/EnumNames.h"
#include "core/types/TypeOf.h"

namespace Modules::General::Serialization {

// Numbers the kinds a SerializedValue can have, from 1 up, so the zero in a fresh parameterType
// matches none of them. SerializedValue maps runtime types to these kinds and switches on them to
// choose a field. Vector4 and the kinds after it have no field there: setting them stores nothing
// and reading them gives none. Renumbering a member would change the meaning of any kind already
// saved as a number.
enum class SerializedType {
    Boolean = 1,
    Integer = 2,
    Float = 3,
    String = 4,
    ObjectReference = 5,
    Vector2 = 6,
    Vector3 = 7,
    Vector4 = 8,
    Rect = 9,
    AnimationCurve = 10,
    Bounds = 11,
    Gradient = 12,
    Quaternion = 13,
    Generic = 14,
};
// The members are named again here and in the descriptor below, so adding or renaming one means
// changing all three places.
BREWDOCK_ENUM_MEMBERS(SerializedType, Boolean, Integer, Float, String, ObjectReference, Vector2, Vector3, Vector4, Rect,
                      AnimationCurve, Bounds, Gradient, Quaternion, Generic)
BREWDOCK_ENUM(SerializedType, "Modules.General.Serialization", "SerializedType") {
    type.Value("Boolean", SerializedType::Boolean)
        .Value("Integer", SerializedType::Integer)
        .Value("Float", SerializedType::Float)
        .Value("String", SerializedType::String)
        .Value("ObjectReference", SerializedType::ObjectReference)
        .Value("Vector2", SerializedType::Vector2)
        .Value("Vector3", SerializedType::Vector3)
        .Value("Vector4", SerializedType::Vector4)
        .Value("Rect", SerializedType::Rect)
        .Value("AnimationCurve", SerializedType::AnimationCurve)
        .Value("Bounds", SerializedType::Bounds)
        .Value("Gradient", SerializedType::Gradient)
        .Value("Quaternion", SerializedType::Quaternion)
        .Value("Generic", SerializedType::Generic);
}

}  // namespace Modules::General::Serialization
