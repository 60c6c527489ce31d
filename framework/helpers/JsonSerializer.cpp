// The serializer's converter lookup, the per-thread current serializer and the shortest float form.
#include "framework/helpers/JsonSerializer.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Modules::Quarrin::Serialization {

namespace {

// Each thread has its own slot, which Scope sets for the length of a conversion and then restores,
// so nested conversions can ask the innermost serializer for its converters.
thread_local const JsonSerializer* current = nullptr;

}  // namespace

double JsonNumber(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[48];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = static_cast<double>(value);
    // Reading the float's shortest text as a double gives 0.3 for 0.3f, where plain widening gives
    // about 0.3000000119.
    if (written.ec == std::errc()) std::from_chars(text, written.ptr, shortest);
    return shortest;
}

const JsonConverter* JsonSerializer::FindConverter(std::type_index type) const {
    for (const auto& converter : settings.converters) {
        // Null entries are skipped, and the earliest match wins.
        if (converter && converter->CanConvert(type)) return converter.get();
    }
    return nullptr;
}

const JsonSerializer* JsonSerializer::Current() noexcept { return current; }

JsonSerializer::Scope::Scope(const JsonSerializer& serializer) noexcept : previous(current) { current = &serializer; }

JsonSerializer::Scope::~Scope() { current = previous; }

}  // namespace Modules::Quarrin::Serialization
