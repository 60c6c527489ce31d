// Writes an animation curve as {"__type":"AnimationCurve","keys":[...]}; reads the keys back in order.
#pragma once

#include <string_view>

#include "framework/helpers/Vaskel/JSONCustomConverter.h"

namespace Vaskel {

class JSONAnimationCurveConverter : public JSONCustomConverter {
public:
    bool IsCanBeDeserialized(std::string_view typeName) const override { return typeName == "AnimationCurve"; }
    bool IsCanBeDeserialized(const Core::Type* type) const override;
    Core::Object Serialize(const Core::Object& value) const override;
    Core::Object Deserialize(const Core::Object& value) const override;
};

}  // namespace Vaskel
