// A one-direction stream over another: bytes written to it leave as Base64 text (Encode), or Base64 text read
// through it arrives as bytes (Decode). It never seeks and never closes the stream beneath it.
#pragma once

#include <cstdint>
#include <ios>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <span>

#include "framework/storage/Base64Reader.h"
#include "framework/storage/Base64StreamMode.h"
#include "framework/storage/Base64Writer.h"

namespace Modules::Quarrin::Io::Base64 {

class Base64Stream {
public:
    // Encode needs an output stream (ArgumentException "Stream was not writable." otherwise), Decode an input
    // stream ("Stream was not readable."); ArgumentNullException("baseStream") without one; any other mode throws
    // NotImplementedException.
    Base64Stream(std::shared_ptr<std::ios> baseStream, Base64StreamMode mode);
    ~Base64Stream();  // disposes
    Base64Stream(const Base64Stream&) = delete;
    Base64Stream& operator=(const Base64Stream&) = delete;

    Base64StreamMode Mode() const { return mode; }
    // Decode mode: the base stream is an input stream; false in Encode mode and after disposal.
    bool CanRead() const;
    // Encode mode: the base stream is an output stream; false in Decode mode and after disposal.
    bool CanWrite() const;
    bool CanSeek() const { return false; }

    // Not supported in either mode: NotSupportedException.
    int64_t Length() const;
    int64_t Position() const;
    void SetPosition(int64_t value);
    int64_t Seek(int64_t offset, std::ios_base::seekdir origin);
    void SetLength(int64_t value);

    // Decode mode: the reader's operations. Encode mode: NotSupportedException "Base64Stream".
    int ReadByte();
    int Read(std::span<uint8_t> buffer, int offset, int count);
    // Encode mode: the writer's operations. Decode mode: NotSupportedException "Base64Stream".
    void WriteByte(uint8_t value);
    void Write(std::span<const uint8_t> buffer, int offset, int count);
    // Encode mode: the writer's flush, then the base stream's. Decode mode: the base stream's flush, when it can
    // be written to at all.
    void Flush();

    // Once: disposes the reader or writer (which writes the final group); the base stream stays open.
    void Dispose();

private:
    std::shared_ptr<std::ios> baseStream;
    Base64StreamMode mode;
    std::optional<Base64Reader> reader;
    std::optional<Base64Writer> writer;
    bool isDisposed = false;
};

}  // namespace Modules::Quarrin::Io::Base64
