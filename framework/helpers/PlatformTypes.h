// Runtime type descriptors of the platform's value types (GUID, date-time) and the engine's vectors, colour and
// curves, so that the JSON reader and writer and the serialized values can hold them in Objects. The engine's
// object types and handles come from framework/ioc/EngineObjectTypes.h.
// Include this header wherever TypeOf<> of one of these types is asked for; the registrations live here, in the
// types' own namespaces, until those layers register the types themselves.
#pragma once

#include "core/random/Guid.h"
#include "core/time/DateTime.h"
#include "core/types/TypeOf.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "framework/ioc/EngineObjectTypes.h"

namespace Core {

BREWDOCK_STRUCT(Guid, "System", "Guid") {}
// Its state is private in the runtime too: only the converters read and write a date-time.
BREWDOCK_STRUCT(DateTime, "System", "DateTime") {}

}  // namespace Core

namespace Engine {

// The engine's value types expose their components as public fields, which is what JSON classes are made of.
BREWDOCK_STRUCT(Vector2, "Engine", "Vector2") { type.Field("x", &Vector2::x).Field("y", &Vector2::y); }
BREWDOCK_STRUCT(Vector3, "Engine", "Vector3") {
    type.Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
}
BREWDOCK_STRUCT(Vector4, "Engine", "Vector4") {
    type.Field("x", &Vector4::x).Field("y", &Vector4::y).Field("z", &Vector4::z).Field("w", &Vector4::w);
}
BREWDOCK_STRUCT(Quaternion, "Engine", "Quaternion") {
    type.Field("x", &Quaternion::x).Field("y", &Quaternion::y).Field("z", &Quaternion::z).Field("w", &Quaternion::w);
}
BREWDOCK_STRUCT(Color, "Engine", "Color") {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}
BREWDOCK_ENUM(WeightedMode, "Engine", "WeightedMode") {
    type.Value("None", WeightedMode::None)
        .Value("In", WeightedMode::In)
        .Value("Out", WeightedMode::Out)
        .Value("Both", WeightedMode::Both);
}
// A key's and a curve's members are properties in the engine, not fields; their converters carry them.
BREWDOCK_STRUCT(Keyframe, "Engine", "Keyframe") {}
BREWDOCK_CLASS(AnimationCurve, "Engine", "AnimationCurve") { type.Constructor<>(); }

}  // namespace Engine
