// Writing and reading vectors as objects of their components.
#include "framework/helpers/VectorConverter.h"

#include "framework/helpers/JsonSerializer.h"

namespace Modules::Quarrin::Serialization {

namespace {

// Turns the engine's float vectors into JSON objects and back. WriteJson picks the shape from the
// type held in the any, whereas ReadJson goes by the objectType it is given, so the caller must
// pass the type that was written. Both use the same member names, and the enable flags affect
// CanConvert alone.
float Member(const Json& reader, const char* name) { return reader.at(name).get<float>(); }

}  // namespace

void VectorConverter::WriteJson(Json& writer, const std::any& value, const JsonSerializer&) const {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, so the chain can
    // try each type in turn and an empty any reaches the last branch.
    if (const auto* v2 = std::any_cast<Engine::Vector2>(&value)) {
        writer = Json::object();
        writer["x"] = JsonNumber(v2->x);
        writer["y"] = JsonNumber(v2->y);
    } else if (const auto* v3 = std::any_cast<Engine::Vector3>(&value)) {
        writer = Json::object();
        writer["x"] = JsonNumber(v3->x);
        writer["y"] = JsonNumber(v3->y);
        writer["z"] = JsonNumber(v3->z);
    } else if (const auto* v4 = std::any_cast<Engine::Vector4>(&value)) {
        writer = Json::object();
        writer["x"] = JsonNumber(v4->x);
        writer["y"] = JsonNumber(v4->y);
        writer["z"] = JsonNumber(v4->z);
        writer["w"] = JsonNumber(v4->w);
    } else {
        writer = nullptr;
    }
}

std::any VectorConverter::ReadJson(const Json& reader, std::type_index objectType, const std::any&,
                                   const JsonSerializer&) const {
    // Each branch tests this before it calls Member, because looking up a member of a JSON null
    // throws.
    const bool isNull = reader.is_null();
    if (objectType == V2) {
        if (isNull) return Engine::Vector2::zero;
        return Engine::Vector2(Member(reader, "x"), Member(reader, "y"));
    }
    if (objectType == V3) {
        if (isNull) return Engine::Vector3::zero;
        return Engine::Vector3(Member(reader, "x"), Member(reader, "y"), Member(reader, "z"));
    }
    if (isNull) return Engine::Vector4::zero;
    return Engine::Vector4(Member(reader, "x"), Member(reader, "y"), Member(reader, "z"), Member(reader, "w"));
}

bool VectorConverter::CanConvert(std::type_index objectType) const {
    return (enableVector2 && objectType == V2) || (enableVector3 && objectType == V3) ||
           (enableVector4 && objectType == V4);
}

}  // namespace Modules::Quarrin::Serialization
