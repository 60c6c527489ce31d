// Marks a serializer; a storage asks it for IStreamSerializer or IStringSerializer, whichever it needs.
#pragma once

namespace Modules::Quarrin::Serialization {

class ISerializer {
public:
    virtual ~ISerializer() = default;
};

}  // namespace Modules::Quarrin::Serialization
