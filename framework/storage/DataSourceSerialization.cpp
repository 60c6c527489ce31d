// Stream, text and Base64 transfers between data sources and serializers.
#include "framework/storage/DataSourceSerialization.h"

#include <filesystem>
#include <fstream>
#include <ios>
#include <sstream>
#include <vector>

#include "core/errors/Exception.h"
#include "core/types/ClassName.h"
#include "framework/storage/IFileSystemStorage.h"
#include "framework/storage/IStreamSerializer.h"
#include "framework/storage/IStringSerializer.h"
#include "framework/storage/StandardBase64.h"

namespace Modules::Quarrin::Storage {

using Serialization::IStreamSerializer;
using Serialization::IStringSerializer;

// Moves data between a serializer and either a stream or a string. Each Try method uses
// dynamic_cast to see whether the serializer is of the stream or the string kind and answers false
// without calling it if not, so a caller can try one form after the other and name the class
// through SerializerTypeName when neither fits. In the string overloads, binary output travels as
// Base64 and text travels unchanged. Exceptions from serializers and the decoder pass through, and
// IsFileSystemError lets the caller sort them afterwards.
bool DataSourceSerialization::TrySerializeAsStream(ISerializer& serializer, const std::shared_ptr<std::ostream>& stream,
                                                   const SerializableObject& data) {
    auto* streamSerializer = dynamic_cast<IStreamSerializer*>(&serializer);
    if (!streamSerializer) return false;
    streamSerializer->Serialize(stream, data);
    return true;
}

bool DataSourceSerialization::TrySerializeAsString(ISerializer& serializer, const std::shared_ptr<std::ostream>& stream,
                                                   const SerializableObject& data) {
    auto* stringSerializer = dynamic_cast<IStringSerializer*>(&serializer);
    if (!stringSerializer) return false;
    std::string text = stringSerializer->Serialize(data);
    stream->write(text.data(), static_cast<std::streamsize>(text.size()));
    // Buffered output may fail only when it is pushed out, so the stream's state is read after the
    // flush.
    stream->flush();
    bool written = static_cast<bool>(*stream);
    // Only a file buffer can be closed here; an in-memory stream skips this step. close() returns
    // null on failure, which catches errors that appear only at that point, and the file is closed
    // before the exception below is thrown.
    if (auto* file = dynamic_cast<std::filebuf*>(stream->rdbuf())) {
        if (file->is_open() && !file->close()) written = false;
    }
    if (!written) throw IOException("Unable to write to the stream.");
    return true;
}

bool DataSourceSerialization::TrySerializeAsStream(ISerializer& serializer, std::optional<std::string>& encodedString,
                                                   const SerializableObject& data) {
    // Cleared first, so an earlier value cannot survive a false answer or an exception from the
    // serializer.
    encodedString.reset();
    auto* streamSerializer = dynamic_cast<IStreamSerializer*>(&serializer);
    if (!streamSerializer) return false;
    auto buffer = std::make_shared<std::ostringstream>(std::ios::out | std::ios::binary);
    // The serializer gets a shared pointer, and the copy held here keeps the buffer alive for
    // reading the bytes afterwards.
    streamSerializer->Serialize(buffer, data);
    std::string bytes = buffer->str();
    // Base64 makes arbitrary bytes fit for text storage at about a third more length: the bytes 01
    // 02 03 become AQID.
    encodedString = Io::StandardBase64::Encode(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    return true;
}

bool DataSourceSerialization::TrySerializeAsString(ISerializer& serializer, std::optional<std::string>& encodedString,
                                                   const SerializableObject& data) {
    encodedString.reset();
    auto* stringSerializer = dynamic_cast<IStringSerializer*>(&serializer);
    if (!stringSerializer) return false;
    encodedString = stringSerializer->Serialize(data);
    return true;
}

// On a false answer data is left as it was, so the caller must look at the result before using it.
// The same holds for the other TryDeserialize methods.
bool DataSourceSerialization::TryDeserializeAsStream(ISerializer& serializer,
                                                     const std::shared_ptr<std::istream>& stream,
                                                     SerializableObject& data, const SerializableType& type) {
    auto* streamSerializer = dynamic_cast<IStreamSerializer*>(&serializer);
    if (!streamSerializer) return false;
    data = streamSerializer->Deserialize(stream, type);
    return true;
}

bool DataSourceSerialization::TryDeserializeAsString(ISerializer& serializer,
                                                     const std::shared_ptr<std::istream>& stream,
                                                     SerializableObject& data, const SerializableType& type) {
    auto* stringSerializer = dynamic_cast<IStringSerializer*>(&serializer);
    if (!stringSerializer) return false;
    // Reads from the stream's current position to its end; the extra parentheses keep the line
    // from being parsed as a function declaration.
    std::string text((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
    // The size test comes first, so short texts are left alone. The bytes EF BB BF 7B 7D reach the
    // serializer as the two characters {}.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    data = stringSerializer->Deserialize(text, type);
    return true;
}

// Reverses the Base64 overload above. The serializer's kind is checked before decoding, so text
// meant for a string serializer is never run through the decoder.
bool DataSourceSerialization::TryDeserializeAsStream(ISerializer& serializer, const std::string& encodedString,
                                                     SerializableObject& data, const SerializableType& type) {
    auto* streamSerializer = dynamic_cast<IStreamSerializer*>(&serializer);
    if (!streamSerializer) return false;
    std::vector<uint8_t> bytes = Io::StandardBase64::Decode(encodedString);
    auto buffer =
        std::make_shared<std::istringstream>(std::string(bytes.begin(), bytes.end()), std::ios::in | std::ios::binary);
    data = streamSerializer->Deserialize(buffer, type);
    return true;
}

// Hands the text over exactly as given, with no byte-order mark removed, unlike the stream
// overload.
bool DataSourceSerialization::TryDeserializeAsString(ISerializer& serializer, const std::string& encodedString,
                                                     SerializableObject& data, const SerializableType& type) {
    auto* stringSerializer = dynamic_cast<IStringSerializer*>(&serializer);
    if (!stringSerializer) return false;
    data = stringSerializer->Deserialize(encodedString, type);
    return true;
}

std::string DataSourceSerialization::SerializerTypeName(const ISerializer& serializer) {
    return Core::ClassName(typeid(serializer), true);
}

// Rethrows the stored exception to sort it by type. The pointer must hold one, as rethrowing an
// empty exception_ptr is undefined behaviour.
bool DataSourceSerialization::IsFileSystemError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const IOException&) {
        return true;
    } catch (const Core::FileNotFoundException&) {
        return true;
    } catch (const std::filesystem::filesystem_error&) {
        // This type and ios_base::failure are listed singly; their common base std::system_error
        // is not, so other system errors answer false.
        return true;
    } catch (const std::ios_base::failure&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Modules::Quarrin::Storage
