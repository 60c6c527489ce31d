// Tests of the four-lane pixel math: the portable lanes follow the scalar pixel math bit for bit (NaN, ties, the
// int range, byte rounding), and the SSE lanes give exactly the portable lanes' bits for every operation.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/PixelLanes.h"
#include "engine/render/PixelMath.h"

namespace {

namespace Lanes = Engine::PixelLanes;

constexpr float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Edges of every operation: signed zeros, denormals, byte-rounding halves, the int range, infinities, NaN.
std::vector<float> Inputs() {
    // 2147483648 is 2^31, the first float above the int range, and 2147483520 is the last one
    // below it. -2147483648 still fits in an int, while -2147483904 is the next float down and
    // does not. Values such as 1.5 / 255 land on or next to a half once scaled by 255.
    std::vector<float> values = {0.0f,         -0.0f,         1.0f,           -1.0f,        0.5f,          1e-40f,
                                 -1e-40f,      0.49999997f,   1.0000001f,     0.99999994f,  0.5f / 255,    1.5f / 255,
                                 254.5f / 255, 2147483648.0f, -2147483648.0f, 2147483520.f, -2147483904.f, 3e9f,
                                 -3e9f,        12582912.0f,   kInf,           -kInf,        kNaN,          -kNaN,
                                 7.25f,        -7.75f,        123456.7f,      -0.3f,        0.7f,          2.5f};
    uint32_t state = 99;
    for (int i = 0; i < 200; ++i) {
        state = state * 1664525u + 1013904223u;
        // Reading the state as signed before dividing by 1e9 spreads the 200 extra values over
        // about -2.15..2.15, so they fall on both sides of the 0..1 range.
        values.push_back(static_cast<float>(static_cast<int32_t>(state)) / 1e9f);
    }
    return values;
}

// Results are kept as raw bits because float comparison would hide differences: 0.0 equals -0.0,
// and NaN does not even equal itself.
struct Output {
    const char* what;
    uint32_t bits;
};

template <class F4>
void Record(std::vector<Output>& out, const char* what, F4 value) {
    for (int i = 0; i < 4; ++i) out.push_back({what, std::bit_cast<uint32_t>(value[i])});
}

// Comparison masks pass through here as well; a true lane of -1 is recorded as 0xFFFFFFFF, so a
// mask with only some bits set would show.
template <class I4>
void RecordInts(std::vector<Output>& out, const char* what, I4 value) {
    for (int i = 0; i < 4; ++i) out.push_back({what, static_cast<uint32_t>(value[i])});
}

// Every float and int operation over pairs of input quadruples; the free functions are found through the types.
template <class F4, class I4>
std::vector<Output> FloatResults() {
    // Run once for each lane type. Both runs append in the same fixed order, so entry k of one
    // list belongs to entry k of the other, and a new operation needs only one line here.
    const std::vector<float> in = Inputs();
    std::vector<Output> out;
    const size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        // The window slides by one and wraps at the end, so each input passes through all four
        // lanes.
        const F4 a(in[i], in[(i + 1) % n], in[(i + 2) % n], in[(i + 3) % n]);
        // Stepping by 3 keeps the work down: 230 inputs give 230 x 77 pairs. The uneven offsets 5,
        // 7 and 11 bring different kinds of values together in one quadruple.
        for (size_t j = 0; j < n; j += 3) {
            const F4 b(in[j], in[(j + 5) % n], in[(j + 7) % n], in[(j + 11) % n]);
            Record(out, "+", a + b);
            Record(out, "-", a - b);
            Record(out, "*", a * b);
            Record(out, "/", a / b);
            RecordInts(out, "<", a < b);
            RecordInts(out, ">", a > b);
            RecordInts(out, "<=", a <= b);
            RecordInts(out, ">=", a >= b);
            RecordInts(out, "==", a == b);
            RecordInts(out, "!=", a != b);
            Record(out, "Min", Min(a, b));
            Record(out, "Max", Max(a, b));
            Record(out, "Select", Select(a < b, a, b));
            F4 rows[4] = {a, b, a * b, a - b};
            // Transpose changes the four rows in place, so they are recorded only afterwards.
            Transpose(rows[0], rows[1], rows[2], rows[3]);
            for (const F4& column : rows) Record(out, "Transpose", column);
            out.push_back({"Any", Any(a < b) ? 1u : 0u});
            out.push_back({"MaskBits", static_cast<uint32_t>(MaskBits(a < b))});
        }
        Record(out, "negate", -a);
        float halves[4];
        a.StoreHalves(halves);
        // Adding the results of the two loads puts both readings of the stored floats into one
        // recorded value.
        Record(out, "halves", F4::LoadHalves(halves) + F4::Load(halves));
        Record(out, "Saturate", Saturate(a));
        Record(out, "Sqrt", Sqrt(a));
        const I4 truncated = TruncateToInt(a);
        RecordInts(out, "TruncateToInt", truncated);
        Record(out, "ToFloat", ToFloat(truncated));
        RecordInts(out, "UnitToBytes", UnitToBytes(a));
        // For 3e9 both conversions give INT32_MIN, and their sum overflows, so the lane types have
        // to agree on overflow too.
        RecordInts(out, "I4 +", truncated + TruncateToInt(a * F4::Splat(3.0f)));
        RecordInts(out, "I4 -", truncated - I4::Splat(std::numeric_limits<int32_t>::max()));
        RecordInts(out, "I4 &|", (truncated & I4::Splat(0x0F0F0F0F)) | I4(1, 2, 4, 8));
        // The shift runs from 0 to 32. A shift by 32 is undefined for a plain 32-bit int in C++,
        // so the lanes need an answer of their own, and it has to be the same in both types.
        RecordInts(out, "I4 <<", truncated << static_cast<int>(i % 33));
        RecordInts(out, "I4 Select", Select(a < F4::Splat(0.5f), truncated, I4::Splat(-7)));
        const I4 other = TruncateToInt(a * F4::Splat(-2.0f));
        RecordInts(out, "I4 <", truncated < other);
        RecordInts(out, "I4 >", truncated > other);
        // The mask zeroes lane 1 of the second operand, so that lane compares equal whenever the
        // truncated value is 0.
        RecordInts(out, "I4 ==", truncated == (other & I4(-1, 0, -1, -1)));
        int32_t stored[4];
        truncated.Store(stored);
        RecordInts(out, "I4 Store", I4(stored[0], stored[1], stored[2], stored[3]));
        // The word template is required because the type of a depends on F4; without it the <
        // would be parsed as a comparison.
        Record(out, "Broadcast", a.template Broadcast<0>() + a.template Broadcast<1>());
        Record(out, "Broadcast", a.template Broadcast<2>() - a.template Broadcast<3>());
    }
    return out;
}

// The sixteen-byte operations and the pixel loads and stores, over noise bytes.
template <class F4, class I4, class U8x16>
std::vector<Output> ByteResults() {
    std::vector<uint8_t> bytes(4096);
    uint32_t state = 7;
    for (uint8_t& b : bytes) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(state >> 24);
    }
    std::vector<Output> out;
    // The step of 13 is odd, so loads start at all sixteen offsets within a 16-byte block, and at
    // % 4 goes through the four channels.
    for (size_t at = 0; at + 64 <= bytes.size(); at += 13) {
        const U8x16 a = U8x16::Load(&bytes[at]);
        const U8x16 b = U8x16::Load(&bytes[at + 16]);
        const U8x16 floor = U8x16::Splat(bytes[at + 32]);
        const U8x16 channel = U8x16::Channel(&bytes[at], static_cast<int>(at % 4));
        const U8x16 results[] = {AtLeast(a, floor), AtLeast(b, a), a & b, a - b, AndNot(a, b), channel};
        for (const U8x16& r : results) {
            for (int i = 0; i < 16; ++i) out.push_back({"bytes", r[i]});
        }
        out.push_back({"SumBytes", static_cast<uint32_t>(SumBytes(a))});

        const F4 units = F4::FromBytes(&bytes[at]);
        Record(out, "FromBytes", units);
        F4 pair[2], quad[4];
        F4::FromBytes2(&bytes[at], pair[0], pair[1]);
        F4::FromBytes4(&bytes[at], quad[0], quad[1], quad[2], quad[3]);
        for (const F4& pixel : pair) Record(out, "FromBytes2", pixel);
        for (const F4& pixel : quad) Record(out, "FromBytes4", pixel);
        // Zeroed first so that bytes a store leaves alone still have a known value to compare.
        uint8_t stored[16] = {};
        // Units in 0..1 become -0.1..1.2, so the store has to clamp at both ends.
        StoreUnitsAsBytes(stored, units * F4::Splat(1.3f) - F4::Splat(0.1f));
        const I4 r(bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]);
        const I4 g(bytes[at + 4], bytes[at + 5], bytes[at + 6], bytes[at + 7]);
        // The count is 1 to 3, so at most 12 bytes are written from offset 4, which ends exactly
        // at the end of the 16-byte array.
        StorePixels(stored + 4, r, g, r, g, static_cast<int>(at % 3) + 1);
        for (uint8_t s : stored) out.push_back({"stores", s});
        StoreUnitsAsBytes4(stored, units, units * F4::Splat(2.0f), F4::Splat(0.5f) - units, units - F4::Splat(0.2f));
        for (uint8_t s : stored) out.push_back({"four stores", s});
    }
    return out;
}

void ExpectSame(const std::vector<Output>& expected, const std::vector<Output>& actual) {
    // Sizes are compared first because the loop indexes both lists with one counter. The ASSERT
    // inside the loop stops at the first difference, which avoids thousands of follow-up failures.
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(expected[i].bits, actual[i].bits) << expected[i].what << " at output " << i;
    }
}

}  // namespace

#if defined(__SSE2__)
TEST(PixelLanes, SseAndPortableLanesGiveTheSameFloatAndIntBits) {
    // The portable lanes are the expected side. Their own rules are checked against scalar code in
    // the tests below, so together these tests tie the SSE lanes to the scalar math.
    ExpectSame(FloatResults<Lanes::Portable::F4, Lanes::Portable::I4>(),
               FloatResults<Lanes::Sse::F4, Lanes::Sse::I4>());
}

TEST(PixelLanes, SseAndPortableLanesGiveTheSameBytes) {
    ExpectSame(ByteResults<Lanes::Portable::F4, Lanes::Portable::I4, Lanes::Portable::U8x16>(),
               ByteResults<Lanes::Sse::F4, Lanes::Sse::I4, Lanes::Sse::U8x16>());
}
#endif

TEST(PixelLanes, BytesAndUnitsConvertExactlyAsThePixelMath) {
    for (int b = 0; b < 256; ++b) {
        // b and 255 - b run through all byte values in opposite directions next to the fixed 0 and
        // 255, so swapped lanes would be noticed.
        const uint8_t quad[4] = {static_cast<uint8_t>(b), static_cast<uint8_t>(255 - b), 0, 255};
        const Lanes::F4 units = Lanes::F4::FromBytes(quad);
        for (int c = 0; c < 4; ++c) ASSERT_EQ(units[c], Engine::PixelMath::ByteToUnit(quad[c])) << b;
    }
    // Two and four pixels at once: pixel i from bytes 4i..4i+3.
    uint8_t pixels[16];
    // Multiples of 17 give sixteen different bytes from 0 to 255, so a byte read from the wrong
    // place cannot match by chance.
    for (int i = 0; i < 16; ++i) pixels[i] = static_cast<uint8_t>(i * 17);
    Lanes::F4 quad[4], first, second;
    Lanes::F4::FromBytes4(pixels, quad[0], quad[1], quad[2], quad[3]);
    // Starts at the second pixel, so first must hold bytes 4..7 and second bytes 8..11.
    Lanes::F4::FromBytes2(pixels + 4, first, second);
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i < 4; ++i) ASSERT_EQ(quad[i][c], Engine::PixelMath::ByteToUnit(pixels[4 * i + c])) << i;
        ASSERT_EQ(first[c], Engine::PixelMath::ByteToUnit(pixels[4 + c]));
        ASSERT_EQ(second[c], Engine::PixelMath::ByteToUnit(pixels[8 + c]));
    }
    for (float value : Inputs()) {
        const Lanes::I4 bytes = UnitToBytes(Lanes::Splat(value));
        ASSERT_EQ(bytes[2], Engine::PixelMath::UnitToByte(value)) << value;
        uint8_t stored[4];
        // The tested value and its negative sit beside fixed neighbours, which shows that an
        // infinity or NaN in one lane does not disturb the others.
        StoreUnitsAsBytes(stored, Lanes::F4(value, 0.5f, -value, 1.0f));
        ASSERT_EQ(stored[0], Engine::PixelMath::UnitToByte(value)) << value;
        ASSERT_EQ(stored[1], 128);  // halves to even: 127.5 rounds up to 128
        ASSERT_EQ(stored[2], Engine::PixelMath::UnitToByte(-value)) << value;
        ASSERT_EQ(stored[3], 255);
    }
}

TEST(PixelLanes, PortableLanesFollowTheScalarRules) {
    namespace P = Lanes::Portable;
    // Min and Max keep std::min / std::max's answers: the first operand on ties and when either is NaN.
    const P::F4 a(kNaN, 1.0f, 0.0f, -0.0f);
    const P::F4 b(1.0f, kNaN, -0.0f, 0.0f);
    const P::F4 low = Min(a, b);
    const P::F4 high = Max(a, b);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::bit_cast<uint32_t>(low[i]), std::bit_cast<uint32_t>(std::min(a[i], b[i]))) << i;
        EXPECT_EQ(std::bit_cast<uint32_t>(high[i]), std::bit_cast<uint32_t>(std::max(a[i], b[i]))) << i;
    }
    // NaN has to come out as 0, not pass through, so that a later conversion to bytes gets a
    // number.
    const P::F4 clamped = Saturate(P::F4(kNaN, -2.0f, 0.25f, 9.0f));
    EXPECT_EQ(clamped[0], 0.0f);
    EXPECT_EQ(clamped[1], 0.0f);
    EXPECT_EQ(clamped[2], 0.25f);
    EXPECT_EQ(clamped[3], 1.0f);
    // Out of the int range and NaN give the hardware's "integer indefinite".
    const P::I4 truncated = TruncateToInt(P::F4(-2.9f, 2147483648.0f, kNaN, -2147483648.0f));
    EXPECT_EQ(truncated[0], -2);
    EXPECT_EQ(truncated[1], INT32_MIN);
    EXPECT_EQ(truncated[2], INT32_MIN);
    EXPECT_EQ(truncated[3], INT32_MIN);
    // A true lane has all bits set, which reads as -1. A comparison with NaN is false, so lane 2
    // stays 0 like the lane holding 4.
    const P::I4 mask = P::F4(1.0f, 2.0f, kNaN, 4.0f) < P::F4::Splat(2.5f);
    EXPECT_EQ(mask[0], -1);
    EXPECT_EQ(mask[1], -1);
    EXPECT_EQ(mask[2], 0);
    EXPECT_EQ(mask[3], 0);
}

TEST(PixelLanes, StorePixelsWritesOnlyTheCountedPixels) {
    for (int count = 1; count <= 4; ++count) {
        // Sixteen bytes for four pixels plus four guard bytes. The filler 0xAB is outside the
        // stored values 1..16, so an untouched byte can be recognized.
        std::vector<uint8_t> pixels(20, 0xAB);
        // The arguments hold one channel each for four pixels, and the store interleaves them:
        // pixel 0 becomes 1, 5, 9, 13 and pixel 1 becomes 2, 6, 10, 14.
        StorePixels(pixels.data(), Lanes::I4(1, 2, 3, 4), Lanes::I4(5, 6, 7, 8), Lanes::I4(9, 10, 11, 12),
                    Lanes::I4(13, 14, 15, 16), count);
        for (int i = 0; i < 4; ++i) {
            const bool written = i < count;
            EXPECT_EQ(pixels[i * 4 + 0], written ? 1 + i : 0xAB) << count;
            EXPECT_EQ(pixels[i * 4 + 1], written ? 5 + i : 0xAB) << count;
            EXPECT_EQ(pixels[i * 4 + 2], written ? 9 + i : 0xAB) << count;
            EXPECT_EQ(pixels[i * 4 + 3], written ? 13 + i : 0xAB) << count;
        }
        // Even with a count of 4 the byte right after the last pixel has to keep its filler.
        EXPECT_EQ(pixels[16], 0xAB);
    }
}
