// JSON text in and out, through the package serializer made from the settings.
#include "framework/storage/JsonTextSerializer.h"

#include "framework/storage/SerializerStreams.h"

namespace Modules::Quarrin::Serialization {

namespace {

// Turns values into JSON text and back, with the stream overloads built on the string overloads.
// Writing converts the value to a complete string first and then sends its bytes. Reading takes
// the whole stream, drops a leading byte-order mark and parses the rest. A StreamCloser closes the
// stream on success and on error alike.
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

void JsonTextSerializer::Serialize(const std::shared_ptr<std::ostream>& stream, const SerializableObject& value) {
    Detail::RequireWritable(stream);
    StreamCloser closer(*stream);
    // The text is complete before the first byte is written, so a value that fails to convert
    // leaves no partial JSON behind.
    const std::string text = Serialize(value);
    Detail::WriteBytes(*stream, text.data(), text.size());
    // Closed explicitly because the destructor would discard a failed flush or file close.
    if (!closer.Close()) throw Core::InvalidOperationException("Unable to write to the stream.");
}

SerializableObject JsonTextSerializer::Deserialize(const std::shared_ptr<std::istream>& stream,
                                                   const SerializableType& type) {
    Detail::RequireReadable(stream);
    StreamCloser closer(*stream);
    std::string text = Detail::ReadToEnd(*stream);
    std::string_view body = text;
    // substr clamps to the text's length, so input shorter than three bytes simply doesn't match.
    if (body.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark) body.remove_prefix(Utf8ByteOrderMark.size());
    return Deserialize(body, type);
}

std::string JsonTextSerializer::Serialize(const SerializableObject& value) {
    return value.ToJson(*CreateDefaultSerializer()).dump();
}

SerializableObject JsonTextSerializer::Deserialize(std::string_view text, const SerializableType& type) {
    return type.Read(Json::parse(text), *CreateDefaultSerializer());
}

}  // namespace Modules::Quarrin::Serialization
