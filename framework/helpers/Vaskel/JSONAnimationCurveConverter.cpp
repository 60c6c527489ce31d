// A curve is its keys; each key goes through the key converter registered beside this one.
#include "framework/helpers/Vaskel/JSONAnimationCurveConverter.h"

#include "core/types/Array.h"
#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/Json.h"
#include "framework/helpers/Vaskel/JsonValueConversion.h"

namespace Vaskel {

// Turns an animation curve into a tagged dictionary with an array of keys, and back. Serialize
// only boxes the keys, while Deserialize passes each array item to the converter registered for
// keyframes. The tag it writes is what lets the parser find this converter by name when it reads a
// dictionary.
bool JSONAnimationCurveConverter::IsCanBeDeserialized(const Core::Type* type) const {
    return type == Core::TypeOf<Engine::AnimationCurve>();
}

Core::Object JSONAnimationCurveConverter::Serialize(const Core::Object& value) const {
    const auto curve = value.Cast<Engine::AnimationCurve>();
    const auto& keys = curve->keys();
    Core::Object keyArray = Core::Array::CreateInstance(Core::TypeOf<Engine::Keyframe>(), keys.size());
    auto elements = keyArray.As<Core::Array>();
    for (std::size_t i = 0; i < keys.size(); ++i) elements->SetValue(Core::Object::Box(keys[i]), i);
    JsonDictionary written;
    written.Add("__type", Core::Object::Box(std::string("AnimationCurve")));
    written.Add("keys", std::move(keyArray));
    return Core::Object::Box(std::move(written));
}

Core::Object JSONAnimationCurveConverter::Deserialize(const Core::Object& value) const {
    const auto read = Detail::AsJsonDictionary(value);
    const Core::Object& keysEntry = read->At("keys");
    const auto keys = keysEntry.As<Core::Array>();
    // A null entry and an entry of another type both end here; they are told apart only to throw a
    // fitting error.
    if (!keys) {
        if (!keysEntry) throw Core::InvalidCastException("The curve's \"keys\" entry is null.");
        Core::detail::ThrowInvalidCast(keysEntry.GetType(), Core::KnownTypes::Array());
    }
    // Looked up before the loop, so even a curve without keys needs the keyframe converter
    // registered.
    const auto& keyConverter = Json::JsonConverters().At(Core::TypeOf<Engine::Keyframe>());
    Engine::AnimationCurve curve;
    for (std::size_t i = 0; i < keys->Length(); ++i) {
        // Each item is still a plain dictionary here, since a key is written without a type tag.
        curve.AddKey(keyConverter->Deserialize(keys->GetValue(i)).Unbox<Engine::Keyframe>());
    }
    return Core::Object::Box(std::move(curve));
}

}  // namespace Vaskel
