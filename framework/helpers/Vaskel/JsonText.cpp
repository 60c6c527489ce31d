// UTF-8 decoding that never stops on bad bytes, and the surrogate handling shared by the reader and the writer.
#include "framework/helpers/Vaskel/JsonText.h"

#include "core/text/Utf8.h"

namespace Vaskel::Detail {

namespace {

// Carries text between UTF-8 and UTF-16 one code point at a time, and tests code points for white
// space. Utf8ToUtf16 decodes a code point and hands it to AppendUtf16, which splits those beyond
// 16 bits into a surrogate pair; Utf16ToUtf8 joins such pairs again before it appends. No state is
// kept between calls.
bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

DecodedChar DecodeUtf8(std::string_view text, std::size_t at) {
    const Core::Utf8Char next = Core::DecodeUtf8(text, at);
    return {next.code, next.length};
}

void AppendUtf8(std::string& out, char32_t code) { Core::AppendUtf8(out, code); }

void AppendUtf16(std::u16string& out, char32_t code) {
    if (code >= 0x10000) {
        // The remaining 20 bits are split ten and ten. U+1F600 leaves 0xF600: the upper bits 0x3D
        // give 0xD83D, the lower bits 0x200 give 0xDE00.
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
        out += static_cast<char16_t>(code);
    }
}

std::string Utf16ToUtf8(std::u16string_view units) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            // The low half is already used up; without this step the next round would see it as
            // unpaired and add a U+FFFD.
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, ReplacementCharacter);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const DecodedChar decoded = DecodeUtf8(text, at);
        AppendUtf16(out, decoded.code);
        at += decoded.length;
    }
    return out;
}

bool IsWhiteSpace(char32_t code) {
    if (code == 0x20 || (code >= 0x09 && code <= 0x0D)) return true;
    if (code < 0x85) return false;
    switch (code) {
        case 0x85:
        case 0xA0:
        case 0x1680:
        case 0x2028:
        case 0x2029:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return true;
        default:
            return code >= 0x2000 && code <= 0x200A;
    }
}

}  // namespace Vaskel::Detail
