// A serializer that turns a value into text and text back into a value.
#pragma once

#include <string>
#include <string_view>

#include "framework/storage/ISerializer.h"
#include "framework/storage/SerializableObject.h"

namespace Modules::Quarrin::Serialization {

class IStringSerializer : public virtual ISerializer {
public:
    virtual std::string Serialize(const SerializableObject& value) = 0;
    virtual SerializableObject Deserialize(std::string_view text, const SerializableType& type) = 0;
};

}  // namespace Modules::Quarrin::Serialization
