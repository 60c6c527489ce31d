// BSON documents in and out, through the package serializer made from the settings.
#include "framework/storage/BsonBinarySerializer.h"

#include <cstdint>
#include <vector>

#include "framework/storage/SerializerStreams.h"
#include "framework/storage/StandardBase64.h"

namespace Modules::Quarrin::Serialization {

namespace {

// The model becomes a JSON value first, then bytes, so the serializer's settings shape the
// document just as they would JSON text.
std::vector<uint8_t> ToBson(const SerializableObject& value, const JsonSerializer& serializer) {
    return Json::to_bson(value.ToJson(serializer));
}

// strict = false: one document is read and whatever follows it is left alone.
SerializableObject FromBson(const std::vector<uint8_t>& bytes, const SerializableType& type,
                            const JsonSerializer& serializer) {
    return type.Read(Json::from_bson(bytes, false), serializer);
}

}  // namespace

void BsonBinarySerializer::Serialize(const std::shared_ptr<std::ostream>& stream, const SerializableObject& value) {
    // Checked before the closer, which dereferences the stream.
    Detail::RequireWritable(stream);
    // Created before the conversion, so the stream is closed even when ToBson throws.
    StreamCloser closer(*stream);
    // The document is complete in memory before the first byte is written; a failed conversion
    // therefore leaves no partial output.
    const std::vector<uint8_t> bytes = ToBson(value, *CreateDefaultSerializer());
    Detail::WriteBytes(*stream, bytes.data(), bytes.size());
    // Closed explicitly because a failure that shows up only at closing can then be reported as an
    // exception.
    if (!closer.Close()) throw Core::InvalidOperationException("Unable to write to the stream.");
}

SerializableObject BsonBinarySerializer::Deserialize(const std::shared_ptr<std::istream>& stream,
                                                     const SerializableType& type) {
    Detail::RequireReadable(stream);
    StreamCloser closer(*stream);
    // This consumes the stream to its end, although FromBson parses just the first document.
    const std::string raw = Detail::ReadToEnd(*stream);
    // Each char converts to its value modulo 256, so bytes from 0x80 up survive where char is
    // signed.
    return FromBson(std::vector<uint8_t>(raw.begin(), raw.end()), type, *CreateDefaultSerializer());
}

std::string BsonBinarySerializer::Serialize(const SerializableObject& value) {
    // An empty object is the five bytes 05 00 00 00 00, which gives "BQAAAAA=".
    return Io::StandardBase64::Encode(ToBson(value, *CreateDefaultSerializer()));
}

SerializableObject BsonBinarySerializer::Deserialize(std::string_view text, const SerializableType& type) {
    return FromBson(Io::StandardBase64::Decode(text), type, *CreateDefaultSerializer());
}

}  // namespace Modules::Quarrin::Serialization
