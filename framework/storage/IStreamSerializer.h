// A serializer that writes a value into a byte stream and reads one back; both close the stream.
#pragma once

#include <istream>
#include <memory>
#include <ostream>

#include "framework/storage/ISerializer.h"
#include "framework/storage/SerializableObject.h"

namespace Modules::Quarrin::Serialization {

class IStreamSerializer : public virtual ISerializer {
public:
    // The stream is closed afterwards, also when serializing fails.
    virtual void Serialize(const std::shared_ptr<std::ostream>& stream, const SerializableObject& value) = 0;
    virtual SerializableObject Deserialize(const std::shared_ptr<std::istream>& stream,
                                           const SerializableType& type) = 0;
};

}  // namespace Modules::Quarrin::Serialization
