// Decodes Base64 characters read one byte at a time from an input stream; holds at most one group of bits.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <span>

namespace Modules::Quarrin::Io::Base64 {

class Base64Reader {
public:
    // ArgumentNullException("input") without a stream. With autoDisposeBaseStream the reader owns its share of the
    // input and releases it on Dispose (the stream, and a file behind it, closes when that was the last share).
    explicit Base64Reader(std::shared_ptr<std::istream> input, bool autoDisposeBaseStream = false);
    ~Base64Reader();  // disposes
    Base64Reader(const Base64Reader&) = delete;
    Base64Reader& operator=(const Base64Reader&) = delete;

    const std::shared_ptr<std::istream>& BaseStream() const { return baseStream; }
    bool AutoDisposeBaseStream() const { return autoDisposeBaseStream; }

    // The next decoded byte 0-255, or -1 at the end of the input. '=' adds no bits wherever it stands but counts
    // toward its group of four. FormatException "Non-valid character in base64" for a byte outside the alphabet
    // (white space and line breaks included) and for a group too short to hold a byte ("A===");
    // EndOfStreamException "Unexpected end of stream." when the input ends inside a group.
    int ReadByte();
    // Decodes up to count bytes into buffer[offset ...]; fewer only at the end of the input; 0 for count <= 0.
    // ArgumentException when offset and count do not fit the buffer. On an error the bytes decoded so far stay
    // in the buffer.
    int Read(std::span<uint8_t> buffer, int offset, int count);

    // Once; later reads throw ObjectDisposedException("Base64Reader").
    void Dispose();

private:
    std::shared_ptr<std::istream> baseStream;
    bool autoDisposeBaseStream;
    uint32_t buffer = 0;   // bit accumulator, newest bits lowest
    int bufferLength = 0;  // valid bits at the low end of buffer
    bool isDisposed = false;
};

}  // namespace Modules::Quarrin::Io::Base64
