// Guid creation, byte layouts and text forms.
#include "core/random/Guid.h"

#include <mutex>
#include <ostream>
#include <random>

#include "core/errors/Exception.h"

namespace Core {

namespace {

// Builds, converts, prints and parses 16-byte identifiers around one array kept in text order.
// Random creation and parsing both fill a local array and hand it to FromTextOrderBytes, while the
// runtime layout exists only at the edges, in FromBytes and ToByteArray. ToString walks the same
// array to write the text forms that TryParse reads back, except the X form. The factory slot and
// the random device are shared by the whole process, and the lock covers only the device.
constexpr const char* kHex = "0123456789abcdef";

// The static is built on the first call, so the slot is ready even when another file's static
// initializer asks for a Guid. It starts empty, which NewGuid takes as the random source.
std::function<Guid()>& Factory() {
    static std::function<Guid()> factory;
    return factory;
}

Guid RandomGuid() {
    // std::random_device reads the kernel's secure generator; one shared device, drawn under a lock.
    static std::mutex mutex;
    static std::random_device device;
    Guid::Bytes bytes;
    {
        std::lock_guard lock(mutex);
        // Each draw supplies four bytes, so four draws fill the array.
        for (size_t i = 0; i < bytes.size(); i += 4) {
            uint32_t word = device();
            for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
        }
    }
    // Keeps the low nibble and forces the high one to the version: 0xAB becomes 0x4B.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    // Keeps six random bits under the fixed top bits 10, so 0xFF becomes 0xBF and 0x12 becomes
    // 0x92.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Guid::FromTextOrderBytes(bytes);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// On a bad digit, bytes may already be partly overwritten, so callers must use it only after a
// true result.
bool ReadDigits(std::string_view digits, Guid::Bytes& bytes) {
    if (digits.size() != 32) return false;
    for (size_t i = 0; i < 16; ++i) {
        int high = HexValue(digits[2 * i]), low = HexValue(digits[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return true;
}

bool ReadHyphenated(std::string_view text, Guid::Bytes& bytes) {
    // The length test comes first because the index checks after it rely on 36 characters being
    // there.
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') return false;
    std::string digits;
    digits.reserve(32);
    for (size_t i = 0; i < text.size(); ++i)
        if (i != 8 && i != 13 && i != 18 && i != 23) digits += text[i];
    // Dropping four positions from 36 leaves 32. A hyphen anywhere else stays in digits and fails
    // in HexValue.
    return ReadDigits(digits, bytes);
}

// Returns a view into the caller's text, so it lives no longer than that text.
std::string_view Trim(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

void AppendHex(std::string& out, uint8_t byte) {
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

}  // namespace

Guid::Guid(uint32_t a, uint16_t b, uint16_t c, const std::array<uint8_t, 8>& d) {
    // Highest byte first, whatever the machine's byte order: 0x01020304 is stored as 01 02 03 04.
    for (int k = 0; k < 4; ++k) bytes[k] = static_cast<uint8_t>(a >> (24 - 8 * k));
    bytes[4] = static_cast<uint8_t>(b >> 8);
    bytes[5] = static_cast<uint8_t>(b);
    bytes[6] = static_cast<uint8_t>(c >> 8);
    bytes[7] = static_cast<uint8_t>(c);
    for (size_t k = 0; k < 8; ++k) bytes[8 + k] = d[k];
}

Guid Guid::FromTextOrderBytes(const Bytes& textOrder) {
    Guid guid;
    guid.bytes = textOrder;
    return guid;
}

Guid Guid::FromBytes(const Bytes& runtimeLayout) {
    // Reverses the 4-, 2- and 2-byte groups. These swaps undo themselves, so ToByteArray repeats
    // them and both must change together for a round trip to hold.
    Bytes textOrder = runtimeLayout;
    std::swap(textOrder[0], textOrder[3]);
    std::swap(textOrder[1], textOrder[2]);
    std::swap(textOrder[4], textOrder[5]);
    std::swap(textOrder[6], textOrder[7]);
    return FromTextOrderBytes(textOrder);
}

Guid::Bytes Guid::ToByteArray() const {
    Bytes layout = bytes;
    std::swap(layout[0], layout[3]);
    std::swap(layout[1], layout[2]);
    std::swap(layout[4], layout[5]);
    std::swap(layout[6], layout[7]);
    return layout;
}

Guid Guid::NewGuid() {
    auto& factory = Factory();
    return factory ? factory() : RandomGuid();
}

void Guid::SetFactory(std::function<Guid()> factory) { Factory() = std::move(factory); }

std::string Guid::ToString(std::string_view format) const {
    std::string out;
    if (format.empty() || format == "D" || format == "d" || format == "B" || format == "b" || format == "P" ||
        format == "p") {
        bool braces = format == "B" || format == "b";
        bool parens = format == "P" || format == "p";
        if (braces) out += '{';
        if (parens) out += '(';
        for (size_t i = 0; i < 16; ++i) {
            // Every byte prints two digits, so hyphens before bytes 4, 6, 8 and 10 give groups of
            // 8, 4, 4, 4 and 12.
            if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
            AppendHex(out, bytes[i]);
        }
        if (braces) out += '}';
        if (parens) out += ')';
        return out;
    }
    if (format == "N" || format == "n") {
        for (uint8_t byte : bytes) AppendHex(out, byte);
        return out;
    }
    if (format == "X" || format == "x") {
        out += "{0x";
        for (size_t i = 0; i < 4; ++i) AppendHex(out, bytes[i]);
        out += ",0x";
        AppendHex(out, bytes[4]);
        AppendHex(out, bytes[5]);
        out += ",0x";
        AppendHex(out, bytes[6]);
        AppendHex(out, bytes[7]);
        out += ",{";
        for (size_t i = 8; i < 16; ++i) {
            if (i > 8) out += ',';
            out += "0x";
            AppendHex(out, bytes[i]);
        }
        out += "}}";
        return out;
    }
    throw FormatException(
        "Format String can be only \"D\", \"d\", \"N\", \"n\", \"P\", \"p\", \"B\", \"b\", \"X\" or \"x\".");
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    text = Trim(text);
    // Digits go into a separate array so that a failed parse leaves the caller's result untouched.
    Bytes parsed{};
    bool ok = false;
    if (text.size() == 32) {
        ok = ReadDigits(text, parsed);
    } else if (text.size() == 36) {
        ok = ReadHyphenated(text, parsed);
    } else if (text.size() == 38 &&
               ((text.front() == '{' && text.back() == '}') || (text.front() == '(' && text.back() == ')'))) {
        // Skips the opening bracket and takes 36 characters, leaving out the closing one. The pair
        // was matched above, so "{...)" is refused.
        ok = ReadHyphenated(text.substr(1, 36), parsed);
    }
    if (ok) result = FromTextOrderBytes(parsed);
    return ok;
}

Guid Guid::Parse(std::string_view text) {
    Guid result;
    if (TryParse(text, result)) return result;
    // Trimmed again so that text of nothing but white space gets the same message as empty text.
    if (Trim(text).empty()) throw FormatException("Unrecognized Guid format.");
    throw FormatException("Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
}

std::ostream& operator<<(std::ostream& out, const Guid& guid) { return out << guid.ToString(); }

}  // namespace Core

size_t std::hash<Core::Guid>::operator()(const Core::Guid& guid) const noexcept {
    const auto& bytes = guid.TextOrderBytes();
    uint64_t high = 0, low = 0;
    for (size_t i = 0; i < 8; ++i) {
        high = high << 8 | bytes[i];
        low = low << 8 | bytes[8 + i];
    }
    // Multiplying one half before the XOR keeps Guids with two equal halves from all hashing the
    // same zero, and makes swapped halves count as different input.
    return std::hash<uint64_t>()(high ^ (low * 0x9E3779B97F4A7C15ull));
}
