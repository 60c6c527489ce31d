// The seven numbers of a key, in the order the writer has always used.
#include "framework/helpers/Vaskel/JSONKeyFrameConverter.h"

#include <cstdint>

#include "framework/helpers/PlatformTypes.h"
#include "framework/helpers/Vaskel/JsonValueConversion.h"

namespace Vaskel {

// Turns a curve key into a dictionary of seven numbers and back. Both directions must use the same
// entry names, because reading throws when one is missing. No type tag is written, so the parser
// cannot pick this converter from the text; the curve converter looks it up by type instead.
bool JSONKeyFrameConverter::IsCanBeDeserialized(const Core::Type* type) const {
    return type == Core::TypeOf<Engine::Keyframe>();
}

Core::Object JSONKeyFrameConverter::Serialize(const Core::Object& value) const {
    const auto key = value.Unbox<Engine::Keyframe>();
    JsonDictionary written;
    written.Add("inTangent", Core::Object::Box(key.inTangent));
    written.Add("outTangent", Core::Object::Box(key.outTangent));
    written.Add("inWeight", Core::Object::Box(key.inWeight));
    written.Add("outWeight", Core::Object::Box(key.outWeight));
    // Boxed as a 16-bit integer so that the mode travels as a number; Deserialize reads it back at
    // the same width.
    written.Add("weightedMode", Core::Object::Box(static_cast<std::int16_t>(key.weightedMode)));
    written.Add("time", Core::Object::Box(key.time));
    written.Add("value", Core::Object::Box(key.value));
    return Core::Object::Box(std::move(written));
}

Core::Object JSONKeyFrameConverter::Deserialize(const Core::Object& value) const {
    const auto read = Detail::AsJsonDictionary(value);
    Engine::Keyframe key;
    // The parser makes an int of an untyped 1 and a float of 1.5, so the numbers are converted
    // rather than unboxed directly as float.
    key.inTangent = Detail::ToSingle(read->At("inTangent"));
    key.outTangent = Detail::ToSingle(read->At("outTangent"));
    key.inWeight = Detail::ToSingle(read->At("inWeight"));
    key.outWeight = Detail::ToSingle(read->At("outWeight"));
    key.weightedMode = static_cast<Engine::WeightedMode>(Detail::ToInt16(read->At("weightedMode")));
    key.time = Detail::ToSingle(read->At("time"));
    key.value = Detail::ToSingle(read->At("value"));
    return Core::Object::Box(key);
}

}  // namespace Vaskel
