// Group-by-group Base64 encoding with provisional, overwritable padding.
#include "framework/storage/Base64Writer.h"

#include <cstddef>

#include "core/errors/Exception.h"
#include "framework/storage/Base64CharSet.h"

namespace Modules::Quarrin::Io::Base64 {

Base64Writer::Base64Writer(std::shared_ptr<std::ostream> output, bool autoDisposeBaseStream)
    : baseStream(std::move(output)), autoDisposeBaseStream(autoDisposeBaseStream) {
    if (!baseStream) throw Core::ArgumentNullException("output");
}

Base64Writer::~Base64Writer() {
    try {
        Dispose();
    } catch (...) {
        // A destructor must not throw; Dispose() reports the same failure to callers who ask.
    }
}

void Base64Writer::Write(uint8_t value) {
    if (isDisposed) throw Core::ObjectDisposedException("Base64Writer");
    isFlushed = false;
    buffer |= static_cast<uint32_t>(value) << (16 - 8 * bufferIndex);
    ++bufferIndex;
    if (bufferIndex == 3) Flush();
}

void Base64Writer::Write(std::span<const uint8_t> source, int offset, int count) {
    if (count <= 0) return;
    if (offset < 0) throw Core::ArgumentOutOfRangeException("offset", "Non-negative number required.");
    if (static_cast<std::size_t>(offset) > source.size() ||
        static_cast<std::size_t>(count) > source.size() - static_cast<std::size_t>(offset)) {
        throw Core::ArgumentException(
            "Offset and length were out of bounds for the array or count is greater than the number of elements from "
            "index to the end of the source collection.");
    }
    for (int i = 0; i < count; ++i) Write(source[static_cast<std::size_t>(offset + i)]);
}

// The first `characters` sextets of the group, then '=' up to four characters.
void Base64Writer::WriteGroup(int characters) {
    for (int i = 0; i < 4; ++i) {
        const char ch = i < characters ? Base64CharSet::EncodeLookup[(buffer >> (18 - 6 * i)) & 0x3F]
                                       : static_cast<char>(Base64CharSet::PadCharacter);
        baseStream->put(ch);
    }
}

void Base64Writer::Flush() {
    if (isFlushed) return;
    if (isDisposed) throw Core::ObjectDisposedException("Base64Writer");
    if (bufferIndex % 3 == 0) {
        WriteGroup(4);
        buffer = 0;
        bufferIndex = 0;
    } else {
        const std::ostream::pos_type start = baseStream->tellp();
        if (start == std::ostream::pos_type(-1)) throw Core::NotSupportedException("Stream does not support seeking.");
        WriteGroup(bufferIndex + 1);  // two bytes fill three characters, one byte two
        baseStream->seekp(start);
        if (baseStream->fail()) throw Core::NotSupportedException("Stream does not support seeking.");
    }
    isFlushed = true;
}

void Base64Writer::Dispose() {
    if (isDisposed) return;
    // Written afresh even after a provisional flush: the same characters again, and the position ends past them.
    if (bufferIndex % 3 != 0) WriteGroup(bufferIndex + 1);
    isFlushed = true;
    isDisposed = true;
    if (autoDisposeBaseStream) {
        baseStream->flush();
        baseStream.reset();
    }
}

}  // namespace Modules::Quarrin::Io::Base64
