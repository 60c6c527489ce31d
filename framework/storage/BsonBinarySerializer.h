// Models as binary JSON (BSON) documents, through a stream or as the standard Base64 text of the document's bytes.
#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "framework/storage/IStreamSerializer.h"
#include "framework/storage/IStringSerializer.h"
#include "framework/storage/JsonSerializerBase.h"

namespace Modules::Quarrin::Serialization {

// A document's top level is an object: any other value fails with the package's type error. Reading takes one
// document and leaves what follows it. Errors of the package reach the caller unchanged and the stream forms close
// their stream in every case; stream errors as JsonTextSerializer's.
class BsonBinarySerializer : public JsonSerializerBase, public IStreamSerializer, public IStringSerializer {
public:
    BsonBinarySerializer() = default;
    explicit BsonBinarySerializer(std::shared_ptr<JsonSerializerSettings> settings)
        : JsonSerializerBase(std::move(settings)) {}

    void Serialize(const std::shared_ptr<std::ostream>& stream, const SerializableObject& value) override;
    SerializableObject Deserialize(const std::shared_ptr<std::istream>& stream, const SerializableType& type) override;
    // Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) of the document.
    std::string Serialize(const SerializableObject& value) override;
    // Text that is no valid Base64 fails with StandardBase64's FormatException.
    SerializableObject Deserialize(std::string_view text, const SerializableType& type) override;
};

}  // namespace Modules::Quarrin::Serialization
