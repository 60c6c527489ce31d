// Writes a date-time as {"__type":"DateTime","iso":"yyyy-MM-ddTHH:mm:ssZ"} in universal time; reads it back as local
// time.
#pragma once

#include <string_view>

#include "framework/helpers/Vaskel/JSONCustomConverter.h"

namespace Vaskel {

class JSONDateTimeConverter : public JSONCustomConverter {
public:
    bool IsCanBeDeserialized(std::string_view typeName) const override { return typeName == "DateTime"; }
    bool IsCanBeDeserialized(const Core::Type* type) const override;
    Core::Object Serialize(const Core::Object& value) const override;
    Core::Object Deserialize(const Core::Object& value) const override;
};

}  // namespace Vaskel
