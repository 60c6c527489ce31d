// The common base of the JSON text and BSON serializers: their settings, the package serializer made from them,
// and closing the stream a serialization was given.
#pragma once

#include <ios>
#include <memory>

#include "framework/helpers/JsonSerializer.h"
#include "framework/helpers/JsonSerializerSettings.h"

namespace Modules::Quarrin::Serialization {

class JsonSerializerBase {
public:
    virtual ~JsonSerializerBase() = default;
    JsonSerializerBase(const JsonSerializerBase&) = delete;
    JsonSerializerBase& operator=(const JsonSerializerBase&) = delete;

    // A new settings object on every call: the package's defaults, with object creation Replace and one new
    // ColorConverter.
    static std::shared_ptr<JsonSerializerSettings> CreateDefaultSettings();

    // A package serializer over the current serializerSettings (changes made to them later reach the next one).
    virtual std::shared_ptr<JsonSerializer> CreateDefaultSerializer() const;

    const std::shared_ptr<JsonSerializerSettings>& SerializerSettings() const noexcept { return serializerSettings; }

protected:
    // The default settings.
    JsonSerializerBase();
    // Those settings, or the default settings for none.
    explicit JsonSerializerBase(std::shared_ptr<JsonSerializerSettings> settings);

    // Closes a stream as disposing it does: output flushed, a file behind it closed, and the stream unusable from
    // then on (its bad bit set; a string stream's text can still be taken). Close() tells whether the flush and the
    // file's close succeeded; the destructor closes a stream left open by an error.
    class StreamCloser {
    public:
        explicit StreamCloser(std::ios& stream) noexcept : stream(&stream) {}
        ~StreamCloser();
        StreamCloser(const StreamCloser&) = delete;
        StreamCloser& operator=(const StreamCloser&) = delete;
        bool Close() noexcept;

    private:
        std::ios* stream;
    };

    std::shared_ptr<JsonSerializerSettings> serializerSettings;
};

}  // namespace Modules::Quarrin::Serialization
