// The JSON forms of the engine's colours and vectors: their public fields, in declaration order, unless the
// current serializer has a converter for the type (ColorConverter, VectorConverter).
#pragma once

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "framework/helpers/JsonSerializer.h"

namespace Modules::Quarrin::Serialization::Detail {

// Each form writes an object of the named members and reads them back by name, in any order; a missing member
// fails with the package's error.
struct ColorFields {
    template <class BasicJson>
    static void Write(BasicJson& node, const Engine::Color& value) {
        // Replaces whatever the node held before, so no earlier member survives beside the four
        // written here.
        node = BasicJson::object();
        // The order of these assignments shows in the text only if BasicJson keeps insertion
        // order, as nlohmann::ordered_json does; plain nlohmann::json sorts its keys and gives a,
        // b, g, r.
        node["r"] = JsonNumber(value.r);
        node["g"] = JsonNumber(value.g);
        node["b"] = JsonNumber(value.b);
        node["a"] = JsonNumber(value.a);
    }
    // A missing member or one that is not a number throws from at() or get(). The four reads
    // finish before the assignment, so a failed read leaves value as it was. Members with other
    // names are ignored.
    template <class BasicJson>
    static void Read(const BasicJson& node, Engine::Color& value) {
        value = Engine::Color(node.at("r").template get<float>(), node.at("g").template get<float>(),
                              node.at("b").template get<float>(), node.at("a").template get<float>());
    }
};

// Bytes as whole numbers 0 to 255; a number outside that range is clamped rather than wrapped.
struct Color32Fields {
    template <class BasicJson>
    static void Write(BasicJson& node, const Engine::Color32& value) {
        node = BasicJson::object();
        // The channels are 8-bit integers and are stored as JSON integers, so full intensity is
        // written as 255, without the JsonNumber step that the float forms use.
        node["r"] = value.r;
        node["g"] = value.g;
        node["b"] = value.b;
        node["a"] = value.a;
    }
    template <class BasicJson>
    static void Read(const BasicJson& node, Engine::Color32& value) {
        value = Engine::Color32(Byte(node.at("r")), Byte(node.at("g")), Byte(node.at("b")), Byte(node.at("a")));
    }
    // Reads the number at 64 bits first and narrows it only after clamping: 300 becomes 255 and -5
    // becomes 0, where a direct cast to a byte would turn 300 into 44. A fraction is cut off, so
    // 12.9 gives 12.
    template <class BasicJson>
    static uint8_t Byte(const BasicJson& member) {
        return static_cast<uint8_t>(std::clamp<int64_t>(member.template get<int64_t>(), 0, 255));
    }
};

// Write and Read must use the same member names; renaming one in a single place breaks reading
// back what was written.
struct Vector2Fields {
    template <class BasicJson>
    static void Write(BasicJson& node, const Engine::Vector2& value) {
        node = BasicJson::object();
        node["x"] = JsonNumber(value.x);
        node["y"] = JsonNumber(value.y);
    }
    template <class BasicJson>
    static void Read(const BasicJson& node, Engine::Vector2& value) {
        // Only x and y are looked up, so an object that also has z is accepted and its z is
        // dropped.
        value = Engine::Vector2(node.at("x").template get<float>(), node.at("y").template get<float>());
    }
};

struct Vector3Fields {
    template <class BasicJson>
    static void Write(BasicJson& node, const Engine::Vector3& value) {
        node = BasicJson::object();
        node["x"] = JsonNumber(value.x);
        node["y"] = JsonNumber(value.y);
        node["z"] = JsonNumber(value.z);
    }
    // No member has a default: an object with just x and y, as Vector2Fields writes, throws at
    // "z".
    template <class BasicJson>
    static void Read(const BasicJson& node, Engine::Vector3& value) {
        value = Engine::Vector3(node.at("x").template get<float>(), node.at("y").template get<float>(),
                                node.at("z").template get<float>());
    }
};

struct Vector4Fields {
    template <class BasicJson>
    static void Write(BasicJson& node, const Engine::Vector4& value) {
        node = BasicJson::object();
        node["x"] = JsonNumber(value.x);
        node["y"] = JsonNumber(value.y);
        node["z"] = JsonNumber(value.z);
        node["w"] = JsonNumber(value.w);
    }
    // An object written by Vector3Fields cannot be read here, since it has no "w" and at("w")
    // throws.
    template <class BasicJson>
    static void Read(const BasicJson& node, Engine::Vector4& value) {
        value = Engine::Vector4(node.at("x").template get<float>(), node.at("y").template get<float>(),
                                node.at("z").template get<float>(), node.at("w").template get<float>());
    }
};

}  // namespace Modules::Quarrin::Serialization::Detail

namespace nlohmann {

// The library picks this specialization whenever a Color is assigned to or read from a JSON value.
// Code that converts one of these types must include this header first, because a specialization
// has to be declared before its first use.
template <>
struct adl_serializer<Engine::Color>
    : Modules::Quarrin::Serialization::ConverterAwareJson<Engine::Color,
                                                          Modules::Quarrin::Serialization::Detail::ColorFields> {};
// Specializations match the exact type, so Color32 needs its own entry and does not fall back on
// the one for Color.
template <>
struct adl_serializer<Engine::Color32>
    : Modules::Quarrin::Serialization::ConverterAwareJson<Engine::Color32,
                                                          Modules::Quarrin::Serialization::Detail::Color32Fields> {};
template <>
struct adl_serializer<Engine::Vector2>
    : Modules::Quarrin::Serialization::ConverterAwareJson<Engine::Vector2,
                                                          Modules::Quarrin::Serialization::Detail::Vector2Fields> {};
template <>
struct adl_serializer<Engine::Vector3>
    : Modules::Quarrin::Serialization::ConverterAwareJson<Engine::Vector3,
                                                          Modules::Quarrin::Serialization::Detail::Vector3Fields> {};
// The second argument supplies the plain form. Another type needs the same pair: a struct with
// static Write and Read, and a specialization that names it.
template <>
struct adl_serializer<Engine::Vector4>
    : Modules::Quarrin::Serialization::ConverterAwareJson<Engine::Vector4,
                                                          Modules::Quarrin::Serialization::Detail::Vector4Fields> {};

}  // namespace nlohmann
