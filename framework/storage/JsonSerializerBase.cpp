// Default settings of the framework's serializers and the closing of their streams.
#include "framework/storage/JsonSerializerBase.h"

#include <fstream>
#include <istream>
#include <ostream>
#include <utility>

#include "framework/helpers/ColorConverter.h"

namespace Modules::Quarrin::Serialization {

// Builds the package serializer settings, hands out serializers made from them and closes the
// streams of a serialization. Without settings of its own, a serializer gets fresh defaults:
// Replace for object creation and one ColorConverter. CreateDefaultSerializer reads the shared
// settings anew on each call. StreamCloser closes its stream at most once, either by an explicit
// Close() that reports the result or by the destructor, which drops it.
std::shared_ptr<JsonSerializerSettings> JsonSerializerBase::CreateDefaultSettings() {
    auto settings = std::make_shared<JsonSerializerSettings>();
    settings->objectCreationHandling = ObjectCreationHandling::Replace;
    settings->converters.push_back(std::make_shared<ColorConverter>());
    return settings;
}

JsonSerializerBase::JsonSerializerBase() : serializerSettings(CreateDefaultSettings()) {}

// The caller's settings object is kept, not copied. Null falls back to new defaults, so
// CreateDefaultSerializer has an object to dereference.
JsonSerializerBase::JsonSerializerBase(std::shared_ptr<JsonSerializerSettings> settings)
    : serializerSettings(settings ? std::move(settings) : CreateDefaultSettings()) {}

std::shared_ptr<JsonSerializer> JsonSerializerBase::CreateDefaultSerializer() const {
    return JsonSerializer::Create(*serializerSettings);
}

JsonSerializerBase::StreamCloser::~StreamCloser() { Close(); }

bool JsonSerializerBase::StreamCloser::Close() noexcept {
    if (!stream) return true;
    std::ios& target = *stream;
    // Cleared before any work, so the destructor after an explicit Close() finds null and does
    // nothing.
    stream = nullptr;
    bool succeeded = true;
    try {
        if (auto* output = dynamic_cast<std::ostream*>(&target)) {
            output->flush();
            succeeded = !output->bad();
        }
        if (auto* file = dynamic_cast<std::filebuf*>(target.rdbuf())) {
            // close() on a file buffer that isn't open returns null, which would count as a
            // failure here, hence the is_open() test.
            if (file->is_open() && !file->close()) succeeded = false;
        }
        target.setstate(std::ios::badbit);
    } catch (...) {
        // A stream set to throw on bad states: it is closed all the same.
        succeeded = false;
    }
    return succeeded;
}

}  // namespace Modules::Quarrin::Serialization
