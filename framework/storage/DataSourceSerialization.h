// The serialization steps both kinds of data source share: each answers false when the serializer is not of the
// kind it needs, and lets the serializer's own errors through.
#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "framework/storage/ISerializer.h"
#include "framework/storage/SerializableObject.h"

namespace Modules::Quarrin::Storage {

class DataSourceSerialization {
public:
    DataSourceSerialization() = delete;
    using ISerializer = Serialization::ISerializer;
    using SerializableObject = Serialization::SerializableObject;
    using SerializableType = Serialization::SerializableType;

    static bool TrySerializeAsStream(ISerializer& serializer, const std::shared_ptr<std::ostream>& stream,
                                     const SerializableObject& data);
    // UTF-8 text without byte-order mark; the stream is closed afterwards.
    static bool TrySerializeAsString(ISerializer& serializer, const std::shared_ptr<std::ostream>& stream,
                                     const SerializableObject& data);
    // encodedString: standard Base64 of the serialized bytes; none when the step fails.
    static bool TrySerializeAsStream(ISerializer& serializer, std::optional<std::string>& encodedString,
                                     const SerializableObject& data);
    static bool TrySerializeAsString(ISerializer& serializer, std::optional<std::string>& encodedString,
                                     const SerializableObject& data);

    static bool TryDeserializeAsStream(ISerializer& serializer, const std::shared_ptr<std::istream>& stream,
                                       SerializableObject& data, const SerializableType& type);
    // The whole stream as UTF-8 text; a byte-order mark is skipped.
    static bool TryDeserializeAsString(ISerializer& serializer, const std::shared_ptr<std::istream>& stream,
                                       SerializableObject& data, const SerializableType& type);
    static bool TryDeserializeAsStream(ISerializer& serializer, const std::string& encodedString,
                                       SerializableObject& data, const SerializableType& type);
    static bool TryDeserializeAsString(ISerializer& serializer, const std::string& encodedString,
                                       SerializableObject& data, const SerializableType& type);

    // The serializer's class as the "Unsupported serializer type" messages name it.
    static std::string SerializerTypeName(const ISerializer& serializer);
    // True for errors of the file system rather than of the data.
    static bool IsFileSystemError(const std::exception_ptr& error);
};

}  // namespace Modules::Quarrin::Storage
