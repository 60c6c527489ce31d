// Every read goes through bounds checked against the span first, so a lying size field is an error, not a read.
#include "engine/audio/WavReader.h"

#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors/Exception.h"

namespace Engine {

namespace {

// Turns the bytes of a WAV file into float samples, or throws a FormatException at the first thing
// that does not fit. ParseWav walks the chunks in order, checks that each lies inside the data,
// and hands its bytes to ReadFormat or ReadSamples. ReadFormat has to succeed first, because
// ReadSamples relies on its checked channel count, sample width and block alignment. The small
// byte readers do no bounds checks themselves, so a caller must have made sure of the length
// before using them.
constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

// Built byte by byte, low byte first, so neither the host's byte order nor alignment matters: 0x44
// 0xAC gives 0xAC44, which is 44100.
uint16_t ReadU16(std::span<const uint8_t> bytes, std::size_t at) {
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Each byte is widened to unsigned before its shift; a top byte of 0x80 or more shifted as an int
// would reach the sign bit.
uint32_t ReadU32(std::span<const uint8_t> bytes, std::size_t at) {
    return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

// Needs four readable bytes at the offset and a tag of at least four characters.
bool TagIs(std::span<const uint8_t> bytes, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i) {
        if (bytes[at + i] != static_cast<uint8_t>(tag[i])) return false;
    }
    return true;
}

// Bytes outside printable ASCII become '?', which keeps error messages readable. Neither tag
// ParseWav looks for contains '?', so the replacement cannot create a false match.
std::string TagText(std::span<const uint8_t> bytes, std::size_t at) {
    std::string tag;
    for (std::size_t i = 0; i < 4; ++i) {
        char c = static_cast<char>(bytes[at + i]);
        tag += (c >= 32 && c < 127) ? c : '?';
    }
    return tag;
}

[[noreturn]] void Reject(const std::string& reason) { throw Core::FormatException(reason); }

struct Format {
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
};

Format ReadFormat(std::span<const uint8_t> chunk) {
    if (chunk.size() < 16) Reject("The WAV format chunk is shorter than 16 bytes.");
    uint16_t encoding = ReadU16(chunk, 0);
    if (encoding == kFormatExtensible) {
        // The real encoding is the first two bytes of the sub-format GUID, after the extension's size field.
        if (chunk.size() < 40) Reject("The WAV extensible format chunk is shorter than 40 bytes.");
        encoding = ReadU16(chunk, 24);
    }
    if (encoding != kFormatPcm) {
        Reject("The WAV encoding " + std::to_string(encoding) + " is not supported (only PCM is).");
    }
    Format format;
    format.channels = ReadU16(chunk, 2);
    // A rate too large for int becomes 0 here and is rejected by the positive-rate check below.
    format.frequency = static_cast<int>(ReadU32(chunk, 4) > INT_MAX ? 0 : ReadU32(chunk, 4));
    format.blockAlign = ReadU16(chunk, 12);
    format.bitsPerSample = ReadU16(chunk, 14);
    if (format.channels != 1 && format.channels != 2) {
        Reject("The WAV data has " + std::to_string(format.channels) + " channels (only 1 or 2 are supported).");
    }
    if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
        Reject("The WAV data has " + std::to_string(format.bitsPerSample) +
               " bits per sample (only 8 or 16 are supported).");
    }
    if (format.frequency <= 0) Reject("The WAV sample rate is not a positive number.");
    // 16-bit stereo must give 2 * 16 / 8 = 4 bytes a frame. With channels and bits already
    // checked, a match also means the alignment is at least 1, so ReadSamples can divide by it.
    if (format.blockAlign != format.channels * format.bitsPerSample / 8) {
        Reject("The WAV block alignment " + std::to_string(format.blockAlign) + " does not match " +
               std::to_string(format.channels) + " channels of " + std::to_string(format.bitsPerSample) + " bits.");
    }
    return format;
}

void ReadSamples(std::span<const uint8_t> chunk, const Format& format, WavData& out) {
    if (chunk.size() % static_cast<std::size_t>(format.blockAlign) != 0) {
        Reject("The WAV sample data is not a whole number of sample frames.");
    }
    const std::size_t frames = chunk.size() / static_cast<std::size_t>(format.blockAlign);
    if (frames > static_cast<std::size_t>(INT_MAX)) Reject("The WAV data holds too many sample frames.");
    const std::size_t count = frames * static_cast<std::size_t>(format.channels);
    // An empty data chunk passes every check and gives an empty sample vector.
    out.samples.resize(count);
    // Byte 0 becomes -1.0, 128 becomes 0 and 255 about 0.992.
    if (format.bitsPerSample == 8) {
        // 8-bit PCM is unsigned with its zero at 128.
        for (std::size_t i = 0; i < count; ++i) out.samples[i] = (static_cast<float>(chunk[i]) - 128.0f) / 128.0f;
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            // The cast to a signed type turns the upper half negative: 0x8000 is -32768 and so
            // -1.0, while 0x7FFF stays just under 1.
            auto value = static_cast<int16_t>(ReadU16(chunk, i * 2));
            out.samples[i] = static_cast<float>(value) / 32768.0f;
        }
    }
}

}  // namespace

WavData ParseWav(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12) Reject("The WAV data is too short for a RIFF header.");
    if (!TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE")) Reject("The data is not a RIFF WAVE file.");

    std::optional<Format> format;
    WavData result;
    bool haveData = false;
    std::size_t at = 12;
    // Reading stops after the first data chunk, so whatever follows it is not looked at. A skipped
    // last chunk without its pad byte can leave the offset one past the end, which also ends the
    // loop.
    while (at < bytes.size() && !haveData) {
        if (bytes.size() - at < 8) Reject("The WAV data ends inside a chunk header.");
        const std::string tag = TagText(bytes, at);
        const std::size_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Comparing with the bytes that remain, rather than adding size to body, keeps a huge size
        // from wrapping round.
        if (size > bytes.size() - body) Reject("The WAV chunk \"" + tag + "\" runs past the end of the data.");
        std::span<const uint8_t> chunk = bytes.subspan(body, size);
        if (tag == "fmt ") {
            // A repeated format chunk ahead of the data replaces the earlier one.
            format = ReadFormat(chunk);
        } else if (tag == "data") {
            if (!format) Reject("The WAV data has no \"fmt \" chunk before its \"data\" chunk.");
            ReadSamples(chunk, *format, result);
            haveData = true;
        }
        // Chunks are padded to an even length; a missing pad byte at the very end is tolerated.
        at = body + size + (size % 2);
    }
    if (!haveData) Reject("The WAV data has no \"data\" chunk.");
    // The format is certain to be set here, since a data chunk is accepted only after one.
    result.channels = format->channels;
    result.frequency = format->frequency;
    return result;
}

}  // namespace Engine
