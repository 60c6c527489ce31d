// Encodes bytes into Base64 characters written straight to an output stream, keeping the output valid after
// every flush.
//
// A flush with an incomplete group writes it provisionally (its characters and padding) and moves the output's
// position back to the group's start, so the next bytes overwrite it in place; this needs an output whose
// position can be read and set (tellp / seekp). Dispose writes the pending group in its final form and leaves the
// position after it, so nothing written to the output afterwards can land on the padding.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>

namespace Modules::Quarrin::Io::Base64 {

class Base64Writer {
public:
    // ArgumentNullException("output") without a stream. With autoDisposeBaseStream the writer owns its share of the
    // output and releases it on Dispose after flushing it.
    explicit Base64Writer(std::shared_ptr<std::ostream> output, bool autoDisposeBaseStream = false);
    ~Base64Writer();  // disposes; errors at this point are swallowed, call Dispose() to see them
    Base64Writer(const Base64Writer&) = delete;
    Base64Writer& operator=(const Base64Writer&) = delete;

    const std::shared_ptr<std::ostream>& BaseStream() const { return baseStream; }
    bool AutoDisposeBaseStream() const { return autoDisposeBaseStream; }

    // Every third byte completes a group, whose four characters are written at once.
    void Write(uint8_t value);
    // buffer[offset .. offset + count); count <= 0 writes nothing. ArgumentException when they do not fit.
    void Write(std::span<const uint8_t> buffer, int offset, int count);
    // Writes a pending one- or two-byte group provisionally ("xx==" / "xxx=") and steps back over it; nothing when
    // nothing new was written. An output without a position throws NotSupportedException "Stream does not support
    // seeking." before anything is written.
    void Flush();

    // Once: writes a pending group in its final form (position left after it), then releases the output when
    // auto-disposing. Later writes throw ObjectDisposedException("Base64Writer").
    void Dispose();

private:
    void WriteGroup(int characters);

    std::shared_ptr<std::ostream> baseStream;
    bool autoDisposeBaseStream;
    uint32_t buffer = 0;  // pending group: first byte in bits 16-23, second in 8-15, third in 0-7
    int bufferIndex = 0;  // bytes pending, 0 to 2 between calls
    bool isDisposed = false;
    bool isFlushed = true;  // nothing unwritten is pending
};

}  // namespace Modules::Quarrin::Io::Base64
