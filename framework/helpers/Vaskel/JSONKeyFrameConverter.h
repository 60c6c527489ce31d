// Writes a curve key as its seven numbers, without "__type"; reads a key from a dictionary holding all seven.
#pragma once

#include <string_view>

#include "framework/helpers/Vaskel/JSONCustomConverter.h"

namespace Vaskel {

class JSONKeyFrameConverter : public JSONCustomConverter {
public:
    bool IsCanBeDeserialized(std::string_view typeName) const override { return typeName == "Keyframe"; }
    bool IsCanBeDeserialized(const Core::Type* type) const override;
    Core::Object Serialize(const Core::Object& value) const override;
    Core::Object Deserialize(const Core::Object& value) const override;
};

}  // namespace Vaskel
