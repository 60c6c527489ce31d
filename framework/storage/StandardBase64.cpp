// Encoding in groups of three bytes and strict decoding in groups of four characters.
#include "framework/storage/StandardBase64.h"

#include "core/errors/Exception.h"
#include "framework/storage/Base64CharSet.h"

namespace Modules::Quarrin::Io {

namespace CharSet = Base64::Base64CharSet;

// Converts between bytes and padded Base64 text by shifting bits through an integer. Encode packs
// three bytes into 24 bits and cuts them into four 6-bit table indexes, then pads a remainder of
// one or two bytes. Decode drops white space, checks the length and sets the padding aside before
// it feeds in 6 bits per character and takes out a byte whenever 8 are ready.
std::string StandardBase64::Encode(std::span<const uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t at = 0;
    for (; at + 3 <= bytes.size(); at += 3) {
        const uint32_t group = (uint32_t{bytes[at]} << 16) | (uint32_t{bytes[at + 1]} << 8) | bytes[at + 2];
        // Bytes 4D 61 6E form 0x4D616E, which gives the indexes 19, 22, 5 and 46.
        for (int shift = 18; shift >= 0; shift -= 6) text += CharSet::EncodeLookup[(group >> shift) & 0x3F];
    }
    const std::size_t left = bytes.size() - at;
    if (left > 0) {
        uint32_t group = uint32_t{bytes[at]} << 16;
        // One leftover byte yields two characters and "=="; two yield three characters and one
        // "=". Unfilled low bits stay zero.
        if (left == 2) group |= uint32_t{bytes[at + 1]} << 8;
        text += CharSet::EncodeLookup[(group >> 18) & 0x3F];
        text += CharSet::EncodeLookup[(group >> 12) & 0x3F];
        text += left == 2 ? CharSet::EncodeLookup[(group >> 6) & 0x3F] : '=';
        text += '=';
    }
    return text;
}

std::vector<uint8_t> StandardBase64::Decode(std::string_view text) {
    std::string characters;
    characters.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        characters += c;
    }
    if (characters.size() % 4 != 0) throw Core::FormatException(InvalidTextMessage);
    std::size_t padding = 0;
    // Counts at most two final "="; a third stays among the data characters and meets the table
    // test below.
    while (padding < 2 && padding < characters.size() && characters[characters.size() - 1 - padding] == '=') {
        ++padding;
    }
    std::vector<uint8_t> bytes;
    bytes.reserve(characters.size() / 4 * 3);
    const std::size_t dataLength = characters.size() - padding;
    uint32_t accumulator = 0;
    int bits = 0;
    for (std::size_t i = 0; i < dataLength; ++i) {
        const uint8_t value = CharSet::DecodeLookup[static_cast<uint8_t>(characters[i])];
        if (value >= CharSet::MaxSize) throw Core::FormatException(InvalidTextMessage);
        accumulator = (accumulator << 6) | value;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // For "TQ==" 12 bits come in, 0x4D goes out and the last 4 bits are dropped.
            bytes.push_back(static_cast<uint8_t>((accumulator >> bits) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace Modules::Quarrin::Io
