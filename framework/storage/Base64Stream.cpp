// The Base64 stream: routes each call to its reader or writer, or refuses it for the other direction.
#include "framework/storage/Base64Stream.h"

#include "core/errors/Exception.h"

namespace Modules::Quarrin::Io::Base64 {

namespace {

// A call for the other direction finds its optional empty and ends here. Disposal leaves the
// optionals filled, so a late ReadByte or WriteByte gets ObjectDisposedException from the reader
// or writer instead.
[[noreturn]] void ThrowWrongDirection() { throw Core::NotSupportedException("Base64Stream"); }
// Being noreturn lets the int64_t members below consist of this call alone, with no return value.
[[noreturn]] void ThrowNoSeeking() { throw Core::NotSupportedException(); }

}  // namespace

Base64Stream::Base64Stream(std::shared_ptr<std::ios> base, Base64StreamMode streamMode)
    : baseStream(std::move(base)), mode(streamMode) {
    if (!baseStream) throw Core::ArgumentNullException("baseStream");
    switch (mode) {
        case Base64StreamMode::Encode: {
            // The cast tests the object's type, not its state, so a std::iostream is accepted in
            // either mode.
            auto output = std::dynamic_pointer_cast<std::ostream>(baseStream);
            if (!output) throw Core::ArgumentException("Stream was not writable.", "baseStream");
            // False keeps the writer from releasing or flushing the base stream when it is
            // disposed.
            writer.emplace(std::move(output), false);
            break;
        }
        case Base64StreamMode::Decode: {
            auto input = std::dynamic_pointer_cast<std::istream>(baseStream);
            if (!input) throw Core::ArgumentException("Stream was not readable.", "baseStream");
            reader.emplace(std::move(input), false);
            break;
        }
        default:
            throw Core::NotImplementedException();
    }
}

Base64Stream::~Base64Stream() {
    try {
        Dispose();
    } catch (...) {
        // A destructor must not throw; Dispose() reports the same failure to callers who ask.
    }
}

// The flag is needed because Dispose does not reset the optionals.
bool Base64Stream::CanRead() const { return !isDisposed && reader.has_value(); }
bool Base64Stream::CanWrite() const { return !isDisposed && writer.has_value(); }

int64_t Base64Stream::Length() const { ThrowNoSeeking(); }
int64_t Base64Stream::Position() const { ThrowNoSeeking(); }
void Base64Stream::SetPosition(int64_t) { ThrowNoSeeking(); }
int64_t Base64Stream::Seek(int64_t, std::ios_base::seekdir) { ThrowNoSeeking(); }
void Base64Stream::SetLength(int64_t) { ThrowNoSeeking(); }

int Base64Stream::ReadByte() {
    if (!reader) ThrowWrongDirection();
    return reader->ReadByte();
}

int Base64Stream::Read(std::span<uint8_t> buffer, int offset, int count) {
    if (!reader) ThrowWrongDirection();
    return reader->Read(buffer, offset, count);
}

void Base64Stream::WriteByte(uint8_t value) {
    if (!writer) ThrowWrongDirection();
    writer->Write(value);
}

void Base64Stream::Write(std::span<const uint8_t> buffer, int offset, int count) {
    if (!writer) ThrowWrongDirection();
    writer->Write(buffer, offset, count);
}

void Base64Stream::Flush() {
    // The writer goes first so that its provisional group is in the base stream before that is
    // flushed: one pending byte 0x41 goes out as "QQ==", and the position returns to the first Q.
    // After Dispose the writer has nothing pending and returns at once.
    if (writer) writer->Flush();
    if (auto output = std::dynamic_pointer_cast<std::ostream>(baseStream)) output->flush();
}

void Base64Stream::Dispose() {
    if (isDisposed) return;
    // Set before the work, so a second call, including the destructor's, does nothing even if
    // disposing the writer threw.
    isDisposed = true;
    if (reader) reader->Dispose();
    if (writer) writer->Dispose();
}

}  // namespace Modules::Quarrin::Io::Base64
