// The kinds holding a colour, a vector or a transform's placement. A new value closer than 1e-10 (squared
// distance) to the stored one changes nothing.
#pragma once

#include <functional>

#include "devtools/uamenu/WidgetModel.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"

namespace UaMenu::V2 {

inline constexpr float SameValueSquaredDistance = 1e-10f;

class ColorModel : public LabelledModel {
public:
    std::function<void(Engine::Color)> onChange;
    Engine::Color Value() const { return value; }
    void SetValue(Engine::Color color);
    Engine::Color DefaultColor() const { return defaultColor; }
    void SetDefaultColor(Engine::Color color) { defaultColor = color; }
    // Opens the bound view's editor when false, closes it when true; never written to the file.
    bool IsCollapsed() const { return collapsed; }
    void SetIsCollapsed(bool value);
    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;

private:
    Engine::Color value{0, 0, 0, 0};
    Engine::Color defaultColor{0, 0, 0, 0};
    bool collapsed = true;
};

// A two- or three-component vector (Vector2Model, Vector3Model).
template <class V>
class VectorModel : public LabelledModel {
public:
    std::function<void(V)> onChange;
    V Value() const { return value; }
    void SetValue(V vector);
    V DefaultValue() const { return defaultValue; }
    void SetDefaultValue(V vector) { defaultValue = vector; }
    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;

private:
    V value;
    V defaultValue;
};

using Vector2Model = VectorModel<Engine::Vector2>;
using Vector3Model = VectorModel<Engine::Vector3>;

// Edits a scene transform's local placement; rotation as Euler angles in degrees, each in 0 … 360.
class TransformModel : public LabelledModel {
public:
    std::function<void()> onChange;
    Engine::Ref<Engine::Transform> Transform() const { return transform; }
    void SetTransform(Engine::Ref<Engine::Transform> value);
    Engine::Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Engine::Vector3 value);
    Engine::Vector3 LocalRotation() const { return localRotation; }
    void SetLocalRotation(Engine::Vector3 value);
    Engine::Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Engine::Vector3 value);
    void WriteMembers(UaJson& members) const override;
    void ReadMembers(const UaJson& members) override;

private:
    enum class Part { Position, Rotation, Scale };
    void Write(Part part, Engine::Vector3& stored, Engine::Vector3 value);

    Engine::Ref<Engine::Transform> transform;
    Engine::Vector3 localPosition;
    Engine::Vector3 localRotation;
    Engine::Vector3 localScale;
};

// The values file's vector and colour forms: {"x","y"(,"z")} and {"a","r","g","b"}.
UaJson VectorJson(Engine::Vector2 vector);
UaJson VectorJson(Engine::Vector3 vector);
UaJson ColorJson(Engine::Color color);
Engine::Vector2 Vector2From(const UaJson& json);
Engine::Vector3 Vector3From(const UaJson& json);
Engine::Color ColorFrom(const UaJson& json);

}  // namespace UaMenu::V2
