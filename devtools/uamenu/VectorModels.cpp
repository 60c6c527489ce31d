// The colour, vector and transform kinds: writes closer than the tolerance change nothing; the transform's parts
// are written through to the bound transform.
#include "devtools/uamenu/VectorModels.h"

#include <cmath>
#include <type_traits>

#include "devtools/uamenu/EditorViews.h"

namespace UaMenu::V2 {

namespace {

// Keeps the values of colour, vector and transform widgets and passes each accepted change on. A
// setter first compares the new value with the stored one, then stores it, updates the bound view,
// calls onChange and raises onWidgetValueChanged; a transform part also goes to the scene
// transform, just before the view. Restoring from JSON runs through the same setters, so it has
// the same effects as an edit. The helpers here supply the comparison, the angle wrapping and the
// JSON forms.
float SquaredDistance(Engine::Color a, Engine::Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

bool Same(Engine::Vector2 a, Engine::Vector2 b) { return (a - b).sqrMagnitude() < SameValueSquaredDistance; }
bool Same(Engine::Vector3 a, Engine::Vector3 b) { return (a - b).sqrMagnitude() < SameValueSquaredDistance; }

float Wrap360(float degrees) {
    // fmod keeps the sign of its input, hence the added turn below: 725 gives 5, and -90 stays -90
    // and becomes 270. A tiny negative such as -1e-6 rounds up to 360 itself.
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

}  // namespace

UaJson VectorJson(Engine::Vector2 vector) { return UaJson{{"x", vector.x}, {"y", vector.y}}; }
UaJson VectorJson(Engine::Vector3 vector) { return UaJson{{"x", vector.x}, {"y", vector.y}, {"z", vector.z}}; }
UaJson ColorJson(Engine::Color color) { return UaJson{{"a", color.a}, {"r", color.r}, {"g", color.g}, {"b", color.b}}; }
// All components must be present: at() throws on a missing key, and on a null value too, unlike
// ColorFrom.
Engine::Vector2 Vector2From(const UaJson& json) {
    return Engine::Vector2(json.at("x").get<float>(), json.at("y").get<float>());
}
Engine::Vector3 Vector3From(const UaJson& json) {
    return Engine::Vector3(json.at("x").get<float>(), json.at("y").get<float>(), json.at("z").get<float>());
}
Engine::Color ColorFrom(const UaJson& json) {
    // A null colour reads as transparent black, the same value a new ColorModel starts with.
    if (json.is_null()) return Engine::Color(0, 0, 0, 0);
    return Engine::Color(json.at("r").get<float>(), json.at("g").get<float>(), json.at("b").get<float>(),
                         json.at("a").get<float>());
}

void ColorModel::SetValue(Engine::Color color) {
    // The comparison is with the last accepted colour, so small steps add up: three steps of
    // 0.000004 on one channel reach 0.000012, and the third is stored.
    if (SquaredDistance(color, value) < SameValueSquaredDistance) return;
    // Stored before anyone is told, so a view or callback that writes the same colour back stops
    // at the test above instead of looping.
    value = color;
    if (auto* view = BoundView<ColorView>()) view->ShowColor(value);
    if (onChange) onChange(value);
    RaiseValueChanged();
}

// Takes the opposite sense of the view's call: collapsed true passes false. There is no equality
// test, so the view is told on each call, and no value callback runs.
void ColorModel::SetIsCollapsed(bool value) {
    collapsed = value;
    if (auto* view = BoundView<ColorView>()) view->SetEditorState(!collapsed);
}

void ColorModel::WriteMembers(UaJson& members) const {
    members["Label"] = label;
    members["Value"] = ColorJson(value);
    members["DefaultColor"] = ColorJson(defaultColor);
}

void ColorModel::ReadMembers(const UaJson& members) {
    ReadMember<std::string>(members, "Label", [this](std::string v) { SetLabel(std::move(v)); });
    // Value comes before DefaultColor, so callbacks run by SetValue still see the previous
    // default. A member that is absent leaves its field as it was.
    ReadMember<UaJson>(members, "Value", [this](const UaJson& v) { SetValue(ColorFrom(v)); });
    ReadMember<UaJson>(members, "DefaultColor", [this](const UaJson& v) { SetDefaultColor(ColorFrom(v)); });
}

template <class V>
void VectorModel<V>::SetValue(V vector) {
    if (Same(vector, value)) return;
    value = vector;
    using View = std::conditional_t<std::is_same_v<V, Engine::Vector2>, Vector2View, Vector3View>;
    // A view of the other dimension fails BoundView's cast and gives null; the value is then still
    // stored and announced.
    if (auto* view = BoundView<View>()) view->SetFieldsValues(value);
    if (onChange) onChange(value);
    RaiseValueChanged();
}

template <class V>
void VectorModel<V>::WriteMembers(UaJson& members) const {
    members["Label"] = label;
    members["Value"] = VectorJson(value);
    members["DefaultValue"] = VectorJson(defaultValue);
}

template <class V>
void VectorModel<V>::ReadMembers(const UaJson& members) {
    // The two converters return different types, so the choice has to be made at compile time for
    // each V.
    auto read = [](const UaJson& json) {
        if constexpr (std::is_same_v<V, Engine::Vector2>) {
            return Vector2From(json);
        } else {
            return Vector3From(json);
        }
    };
    ReadMember<std::string>(members, "Label", [this](std::string v) { SetLabel(std::move(v)); });
    ReadMember<UaJson>(members, "Value", [&](const UaJson& v) { SetValue(read(v)); });
    ReadMember<UaJson>(members, "DefaultValue", [&](const UaJson& v) { SetDefaultValue(read(v)); });
}

// The member templates are defined in this source file, so other files can link only against the
// instantiations listed here; a new component type needs its own line.
template class VectorModel<Engine::Vector2>;
template class VectorModel<Engine::Vector3>;

void TransformModel::SetTransform(Engine::Ref<Engine::Transform> value) {
    // Assigned first so that the writes below reach the new transform. Passing none unbinds and
    // keeps the last values, without callbacks.
    transform = std::move(value);
    if (!transform) return;
    // All three parts are read before the first write, because each write can run callbacks that
    // move the transform.
    const Engine::Vector3 euler = transform->localEulerAngles();
    const Engine::Vector3 position = transform->localPosition();
    const Engine::Vector3 scale = transform->localScale();
    SetLocalPosition(position);
    SetLocalRotation(Engine::Vector3(Wrap360(euler.x), Wrap360(euler.y), Wrap360(euler.z)));
    SetLocalScale(scale);
}

void TransformModel::SetLocalPosition(Engine::Vector3 value) { Write(Part::Position, localPosition, value); }
void TransformModel::SetLocalRotation(Engine::Vector3 value) { Write(Part::Rotation, localRotation, value); }
void TransformModel::SetLocalScale(Engine::Vector3 value) { Write(Part::Scale, localScale, value); }

// The caller must pass the field that belongs to part: stored decides what is compared and kept,
// part decides which setters are called. Each accepted part raises its own callbacks, so binding a
// transform can raise them up to three times.
void TransformModel::Write(Part part, Engine::Vector3& stored, Engine::Vector3 value) {
    if (Same(value, stored)) return;
    stored = value;
    if (transform) {
        if (part == Part::Position) transform->SetLocalPosition(value);
        if (part == Part::Rotation) transform->SetLocalEulerAngles(value);
        if (part == Part::Scale) transform->SetLocalScale(value);
    }
    if (auto* view = BoundView<TransformView>()) {
        if (part == Part::Position) view->SetPosition(value);
        if (part == Part::Rotation) view->SetRotation(value);
        if (part == Part::Scale) view->SetScale(value);
    }
    if (onChange) onChange();
    RaiseValueChanged();
}

void TransformModel::WriteMembers(UaJson& members) const {
    members["Label"] = label;
    members["LocalPosition"] = VectorJson(localPosition);
    members["LocalRotation"] = VectorJson(localRotation);
    members["LocalScale"] = VectorJson(localScale);
}

void TransformModel::ReadMembers(const UaJson& members) {
    ReadMember<std::string>(members, "Label", [this](std::string v) { SetLabel(std::move(v)); });
    // Each part is applied to the bound transform as it is read, so callbacks for the position
    // still see the old rotation and scale.
    ReadMember<UaJson>(members, "LocalPosition", [this](const UaJson& v) { SetLocalPosition(Vector3From(v)); });
    ReadMember<UaJson>(members, "LocalRotation", [this](const UaJson& v) { SetLocalRotation(Vector3From(v)); });
    ReadMember<UaJson>(members, "LocalScale", [this](const UaJson& v) { SetLocalScale(Vector3From(v)); });
}

}  // namespace UaMenu::V2
