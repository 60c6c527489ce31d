// Group-by-group Base64 decoding straight from the input stream.
#include "framework/storage/Base64Reader.h"

#include <string>

#include "core/errors/Exception.h"
#include "framework/storage/Base64CharSet.h"

namespace Modules::Quarrin::Io::Base64 {

namespace {

// The runtime's message for an offset / count pair outside the buffer.
void CheckRange(std::size_t size, int offset, int count) {
    if (offset < 0) throw Core::ArgumentOutOfRangeException("offset", "Non-negative number required.");
    // Compared in two steps so that the subtraction cannot wrap: for size 10, offset 8 and count
    // 3, only 2 elements remain and the call throws.
    if (static_cast<std::size_t>(offset) > size ||
        static_cast<std::size_t>(count) > size - static_cast<std::size_t>(offset)) {
        throw Core::ArgumentException(
            "Offset and length were out of bounds for the array or count is greater than the number of elements from "
            "index to the end of the source collection.");
    }
}

}  // namespace

Base64Reader::Base64Reader(std::shared_ptr<std::istream> input, bool autoDisposeBaseStream)
    : baseStream(std::move(input)), autoDisposeBaseStream(autoDisposeBaseStream) {
    if (!baseStream) throw Core::ArgumentNullException("input");
}

Base64Reader::~Base64Reader() { Dispose(); }

int Base64Reader::ReadByte() {
    // Must come before any use of baseStream, which Dispose may have reset.
    if (isDisposed) throw Core::ObjectDisposedException("Base64Reader");
    // Bits left from the last group serve the next calls. "TWFu" loads 24 bits, and three calls
    // return 77, 97 and 110 with only one read of the stream.
    if (bufferLength < 8) {
        int read = 0;
        while (read < 4) {
            const int next = baseStream->get();
            if (next == std::char_traits<char>::eof()) {
                // The end of the stream is normal only between groups; after one to three
                // characters it means a truncated group and throws.
                if (read == 0) return -1;
                throw Core::EndOfStreamException("Unexpected end of stream.");
            }
            ++read;
            // Padding counts towards the four characters but adds no bits: "TQ==" yields 12 bits,
            // enough for the one byte 77.
            if (next == Base64CharSet::PadCharacter) continue;
            const uint8_t value = Base64CharSet::DecodeLookup[static_cast<uint8_t>(next)];
            // Line breaks and spaces are not skipped; they fail here like any other byte outside
            // the alphabet.
            if (value >= Base64CharSet::MaxSize) throw Core::FormatException("Non-valid character in base64");
            buffer = (buffer << 6) | value;
            bufferLength += 6;
        }
        // Four characters of which at most one carries bits cannot hold a byte.
        if (bufferLength < 8) throw Core::FormatException("Non-valid character in base64");
    }
    bufferLength -= 8;
    // The mask removes the higher bits, which earlier calls have already returned.
    return static_cast<int>((buffer >> bufferLength) & 0xFF);
}

int Base64Reader::Read(std::span<uint8_t> destination, int offset, int count) {
    // Comes before the range check, so a count of zero or less returns 0 whatever the offset, and
    // the casts in CheckRange never see a negative count.
    if (count <= 0) return 0;
    CheckRange(destination.size(), offset, count);
    int decoded = 0;
    while (decoded < count) {
        const int value = ReadByte();
        // At the end of the stream the result is short, or 0 when nothing was left.
        if (value < 0) break;
        destination[static_cast<std::size_t>(offset + decoded)] = static_cast<uint8_t>(value);
        ++decoded;
    }
    return decoded;
}

void Base64Reader::Dispose() {
    if (isDisposed) return;
    isDisposed = true;
    // Drops only this reader's reference; the stream itself is destroyed once no other owner
    // remains.
    if (autoDisposeBaseStream) baseStream.reset();
}

}  // namespace Modules::Quarrin::Io::Base64
