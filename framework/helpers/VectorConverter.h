// The JSON form of the engine's float vectors: {"x":..,"y":..} with "z" and "w" by size.
#pragma once

#include <any>
#include <typeindex>
#include <typeinfo>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "framework/helpers/JsonConverter.h"

namespace Modules::Quarrin::Serialization {

class VectorConverter : public JsonConverter {
public:
    inline static const std::type_index V2{typeid(Engine::Vector2)};
    inline static const std::type_index V3{typeid(Engine::Vector3)};
    inline static const std::type_index V4{typeid(Engine::Vector4)};

    // Takes all three sizes.
    VectorConverter() = default;
    VectorConverter(bool enableVector2, bool enableVector3, bool enableVector4)
        : enableVector2(enableVector2), enableVector3(enableVector3), enableVector4(enableVector4) {}

    bool EnableVector2() const noexcept { return enableVector2; }
    void SetEnableVector2(bool value) noexcept { enableVector2 = value; }
    bool EnableVector3() const noexcept { return enableVector3; }
    void SetEnableVector3(bool value) noexcept { enableVector3 = value; }
    bool EnableVector4() const noexcept { return enableVector4; }
    void SetEnableVector4(bool value) noexcept { enableVector4 = value; }

    // Members in the order x, y, z, w as the size has them, each a number from a 32-bit float; nothing or a value
    // of any other type gives null. The enable flags are not consulted.
    void WriteJson(Json& writer, const std::any& value, const JsonSerializer& serializer) const override;
    // null gives the zero vector. objectType V2 reads "x", "y"; V3 adds "z"; any other type reads all four as a
    // 4-component vector. Further members are ignored; a missing one fails with the package's error.
    std::any ReadJson(const Json& reader, std::type_index objectType, const std::any& existingValue,
                      const JsonSerializer& serializer) const override;
    // A size whose flag is on.
    bool CanConvert(std::type_index objectType) const override;

private:
    bool enableVector2 = true;
    bool enableVector3 = true;
    bool enableVector4 = true;
};

}  // namespace Modules::Quarrin::Serialization
