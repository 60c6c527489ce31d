// Models as compact JSON text (UTF-8, no byte-order mark), in a string or through a stream.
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

// Errors of the package (malformed text, a member that does not convert) reach the caller unchanged; the stream
// forms close their stream in every case. A stream that is null throws ArgumentNullException("stream"), one already
// failed ArgumentException "Stream was not writable." / "Stream was not readable." ("stream"); an output that fails
// while the text is written or flushed throws InvalidOperationException "Unable to write to the stream.".
class JsonTextSerializer : public JsonSerializerBase, public IStreamSerializer, public IStringSerializer {
public:
    JsonTextSerializer() = default;
    explicit JsonTextSerializer(std::shared_ptr<JsonSerializerSettings> settings)
        : JsonSerializerBase(std::move(settings)) {}

    void Serialize(const std::shared_ptr<std::ostream>& stream, const SerializableObject& value) override;
    // Reads the whole stream as UTF-8; a UTF-8 byte-order mark is skipped.
    SerializableObject Deserialize(const std::shared_ptr<std::istream>& stream, const SerializableType& type) override;
    std::string Serialize(const SerializableObject& value) override;
    SerializableObject Deserialize(std::string_view text, const SerializableType& type) override;
};

}  // namespace Modules::Quarrin::Serialization
