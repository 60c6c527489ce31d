// The stream checks and transfers the framework's serializers share.
#pragma once

#include <cstdint>
#include <istream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

#include "core/errors/Exception.h"

namespace Modules::Quarrin::Serialization::Detail {

// Checks a serializer's stream before use and moves raw bytes through it. The two Require
// functions tell a missing stream from one already in a failed state, and WriteBytes tests the
// state again after writing.
inline void RequireWritable(const std::shared_ptr<std::ostream>& stream) {
    if (!stream) throw Core::ArgumentNullException("stream");
    if (!*stream) throw Core::ArgumentException("Stream was not writable.", "stream");
}

inline void RequireReadable(const std::shared_ptr<std::istream>& stream) {
    if (!stream) throw Core::ArgumentNullException("stream");
    // The test covers failbit and badbit but not eofbit, so a stream that has merely reached its
    // end passes.
    if (!*stream) throw Core::ArgumentException("Stream was not readable.", "stream");
}

inline void WriteBytes(std::ostream& stream, const void* data, std::size_t size) {
    stream.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!stream) throw Core::InvalidOperationException("Unable to write to the stream.");
}

inline std::string ReadToEnd(std::istream& stream) {
    // Reads the stream buffer directly, so white space and zero bytes are kept.
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

}  // namespace Modules::Quarrin::Serialization::Detail
