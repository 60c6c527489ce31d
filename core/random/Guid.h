// A 128-bit identifier; NewGuid() gives a random version-4 value from the operating system's secure source.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Core {

// Bytes are kept in text order (the order of the hex digits in "8-4-4-4-12"). ToByteArray / FromBytes use the
// runtime's Guid(byte[]) layout instead: the first three groups (4, 2 and 2 bytes) little-endian, the last eight
// bytes as written. Order compares the groups as unsigned numbers, i.e. the text order bytes one by one.
class Guid {
public:
    using Bytes = std::array<uint8_t, 16>;

    constexpr Guid() = default;  // Empty
    Guid(uint32_t a, uint16_t b, uint16_t c, const std::array<uint8_t, 8>& d);
    static Guid FromBytes(const Bytes& runtimeLayout);
    static Guid FromTextOrderBytes(const Bytes& textOrder);

    static constexpr Guid Empty() { return Guid(); }
    // Random bits with the version nibble 4 and the RFC 4122 variant (10xx) set.
    static Guid NewGuid();
    // Replaces what NewGuid() returns (tests); nullptr restores the random source. Main thread, before workers.
    static void SetFactory(std::function<Guid()> factory);

    Bytes ToByteArray() const;  // runtime layout
    const Bytes& TextOrderBytes() const { return bytes; }
    int Version() const { return bytes[6] >> 4; }
    int Variant() const { return bytes[8] >> 4; }  // the high nibble of the clock-sequence byte (8-b for RFC 4122)

    // Lower-case. "" / "D": 8-4-4-4-12 with hyphens; "N": 32 digits; "B": {D}; "P": (D);
    // "X": {0x00000000,0x0000,0x0000,{0x00,...}}. Any other format throws FormatException.
    std::string ToString(std::string_view format = "D") const;

    // Accepts the D, N, B and P forms, either case, around white space.
    static bool TryParse(std::string_view text, Guid& result);
    // FormatException when TryParse fails ("Unrecognized Guid format." for an empty text).
    static Guid Parse(std::string_view text);

    constexpr bool operator==(const Guid&) const = default;
    constexpr auto operator<=>(const Guid&) const = default;

private:
    Bytes bytes{};
};

std::ostream& operator<<(std::ostream& out, const Guid& guid);

}  // namespace Core

template <>
struct std::hash<Core::Guid> {
    size_t operator()(const Core::Guid& guid) const noexcept;
};
