// Four-lane pixel math for the engine's hot loops and the kernels: four floats or ints (four pixels, or one
// pixel's R, G, B, A) and sixteen bytes (four RGBA pixels). SSE2 where the target has it, plain loops elsewhere;
// both give the same bits for every input, so images never depend on the machine.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::PixelLanes {

// Masks (the result of a comparison) hold -1 in true lanes and 0 in false ones. Min and Max keep std::min and
// std::max's argument order, so NaN and ties pick the same operand as the scalar code.
namespace Portable {

struct I4;

struct F4 {
    float lane[4] = {0.0f, 0.0f, 0.0f, 0.0f};

    F4() = default;
    F4(float a, float b, float c, float d) : lane{a, b, c, d} {}
    static F4 Splat(float a) { return {a, a, a, a}; }
    static F4 Load(const float* p) { return {p[0], p[1], p[2], p[3]}; }
    // p[0..3] each divided by 255, as PixelMath::ByteToUnit.
    static F4 FromBytes(const uint8_t* p) {
        return {static_cast<float>(p[0]) / 255.0f, static_cast<float>(p[1]) / 255.0f, static_cast<float>(p[2]) / 255.0f,
                static_cast<float>(p[3]) / 255.0f};
    }
    // Two and four RGBA pixels (8 and 16 bytes at p), each as FromBytes of its own four bytes.
    static void FromBytes2(const uint8_t* p, F4& first, F4& second) {
        first = FromBytes(p);
        second = FromBytes(p + 4);
    }
    static void FromBytes4(const uint8_t* p, F4& first, F4& second, F4& third, F4& fourth) {
        first = FromBytes(p);
        second = FromBytes(p + 4);
        third = FromBytes(p + 8);
        fourth = FromBytes(p + 12);
    }
    void Store(float* p) const { std::memcpy(p, lane, sizeof lane); }
    // Load and Store in two 8-byte halves: the way a four-float struct travels in registers (r, g and b, a), so
    // one returned by a call or passed on moves without a memory round trip the store buffer cannot forward.
    static F4 LoadHalves(const float* p) { return Load(p); }
    void StoreHalves(float* p) const { Store(p); }
    float operator[](int i) const { return lane[i]; }
    // Lane I in all four lanes.
    template <int I>
    F4 Broadcast() const {
        return Splat(lane[I]);
    }

    friend F4 operator+(F4 a, F4 b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2], a[3] + b[3]}; }
    friend F4 operator-(F4 a, F4 b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2], a[3] - b[3]}; }
    friend F4 operator*(F4 a, F4 b) { return {a[0] * b[0], a[1] * b[1], a[2] * b[2], a[3] * b[3]}; }
    friend F4 operator/(F4 a, F4 b) { return {a[0] / b[0], a[1] / b[1], a[2] / b[2], a[3] / b[3]}; }
    friend F4 operator-(F4 a) { return {-a[0], -a[1], -a[2], -a[3]}; }
    F4& operator+=(F4 b) { return *this = *this + b; }
    F4& operator-=(F4 b) { return *this = *this - b; }
    F4& operator*=(F4 b) { return *this = *this * b; }
};

struct I4 {
    int32_t lane[4] = {0, 0, 0, 0};

    I4() = default;
    I4(int32_t a, int32_t b, int32_t c, int32_t d) : lane{a, b, c, d} {}
    static I4 Splat(int32_t a) { return {a, a, a, a}; }
    void Store(int32_t* p) const { std::memcpy(p, lane, sizeof lane); }
    int32_t operator[](int i) const { return lane[i]; }

    // Wrapping, as the SSE lanes do.
    template <class Op>
    static I4 Each(I4 a, I4 b, Op op) {
        I4 r;
        for (int i = 0; i < 4; ++i) {
            r.lane[i] = static_cast<int32_t>(op(static_cast<uint32_t>(a.lane[i]), static_cast<uint32_t>(b.lane[i])));
        }
        return r;
    }
    friend I4 operator+(I4 a, I4 b) {
        return Each(a, b, [](uint32_t x, uint32_t y) { return x + y; });
    }
    friend I4 operator-(I4 a, I4 b) {
        return Each(a, b, [](uint32_t x, uint32_t y) { return x - y; });
    }
    friend I4 operator&(I4 a, I4 b) {
        return Each(a, b, [](uint32_t x, uint32_t y) { return x & y; });
    }
    friend I4 operator|(I4 a, I4 b) {
        return Each(a, b, [](uint32_t x, uint32_t y) { return x | y; });
    }
    friend I4 operator<<(I4 a, int bits) {
        return Each(a, a, [bits](uint32_t x, uint32_t) { return bits < 32 ? x << bits : 0u; });
    }
    I4& operator+=(I4 b) { return *this = *this + b; }
};

inline I4 Mask(bool a, bool b, bool c, bool d) { return {-int32_t{a}, -int32_t{b}, -int32_t{c}, -int32_t{d}}; }
inline I4 operator<(I4 a, I4 b) { return Mask(a[0] < b[0], a[1] < b[1], a[2] < b[2], a[3] < b[3]); }
inline I4 operator>(I4 a, I4 b) { return b < a; }
inline I4 operator==(I4 a, I4 b) { return Mask(a[0] == b[0], a[1] == b[1], a[2] == b[2], a[3] == b[3]); }
inline I4 operator<(F4 a, F4 b) { return Mask(a[0] < b[0], a[1] < b[1], a[2] < b[2], a[3] < b[3]); }
inline I4 operator>(F4 a, F4 b) { return b < a; }
inline I4 operator<=(F4 a, F4 b) { return Mask(a[0] <= b[0], a[1] <= b[1], a[2] <= b[2], a[3] <= b[3]); }
inline I4 operator>=(F4 a, F4 b) { return b <= a; }
inline I4 operator==(F4 a, F4 b) { return Mask(a[0] == b[0], a[1] == b[1], a[2] == b[2], a[3] == b[3]); }
inline I4 operator!=(F4 a, F4 b) { return Mask(a[0] != b[0], a[1] != b[1], a[2] != b[2], a[3] != b[3]); }

inline bool Any(I4 mask) { return (mask[0] | mask[1] | mask[2] | mask[3]) != 0; }
// Bit i set where lane i of a mask is true.
inline int MaskBits(I4 mask) {
    return (mask[0] < 0 ? 1 : 0) | (mask[1] < 0 ? 2 : 0) | (mask[2] < 0 ? 4 : 0) | (mask[3] < 0 ? 8 : 0);
}
inline F4 Select(I4 mask, F4 a, F4 b) {
    return {mask[0] ? a[0] : b[0], mask[1] ? a[1] : b[1], mask[2] ? a[2] : b[2], mask[3] ? a[3] : b[3]};
}
inline I4 Select(I4 mask, I4 a, I4 b) {
    return (mask & a) | I4::Each(mask, b, [](uint32_t m, uint32_t y) { return ~m & y; });
}
inline F4 Min(F4 a, F4 b) { return Select(b < a, b, a); }
inline F4 Max(F4 a, F4 b) { return Select(a < b, b, a); }
// Clamped to 0..1; NaN gives 0.
inline F4 Saturate(F4 x) {
    F4 r;
    for (int i = 0; i < 4; ++i) r.lane[i] = x[i] > 0.0f ? (x[i] < 1.0f ? x[i] : 1.0f) : 0.0f;
    return r;
}
inline F4 Sqrt(F4 x) { return {std::sqrt(x[0]), std::sqrt(x[1]), std::sqrt(x[2]), std::sqrt(x[3])}; }
inline F4 ToFloat(I4 a) {
    return {static_cast<float>(a[0]), static_cast<float>(a[1]), static_cast<float>(a[2]), static_cast<float>(a[3])};
}
// Toward zero; NaN and values outside the int range give INT32_MIN, as the hardware conversion does.
inline I4 TruncateToInt(F4 x) {
    I4 r;
    for (int i = 0; i < 4; ++i) {
        const bool inRange = x[i] > -2147483904.0f && x[i] < 2147483648.0f;
        r.lane[i] = inRange ? static_cast<int32_t>(x[i]) : INT32_MIN;
    }
    return r;
}
// 0..1 to a byte per lane: clamped, times 255, rounded to nearest with halves to even (PixelMath::UnitToByte).
inline I4 UnitToBytes(F4 value) {
    const F4 shifted = Saturate(value) * F4::Splat(255.0f) + F4::Splat(12582912.0f);
    I4 r;
    for (int i = 0; i < 4; ++i) {
        uint32_t bits;
        std::memcpy(&bits, &shifted.lane[i], sizeof bits);
        r.lane[i] = static_cast<int32_t>(bits & 0xFFu);
    }
    return r;
}
// The four lanes as bytes p[0..3], through UnitToBytes.
inline void StoreUnitsAsBytes(uint8_t* p, F4 value) {
    const I4 bytes = UnitToBytes(value);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(bytes[i]);
}
// Sixteen bytes at p: StoreUnitsAsBytes of a, b, c and d one after another.
inline void StoreUnitsAsBytes4(uint8_t* p, F4 a, F4 b, F4 c, F4 d) {
    StoreUnitsAsBytes(p, a);
    StoreUnitsAsBytes(p + 4, b);
    StoreUnitsAsBytes(p + 8, c);
    StoreUnitsAsBytes(p + 12, d);
}
// count (1..4) pixels R, G, B, A from lanes holding 0..255.
inline void StorePixels(uint8_t* p, I4 r, I4 g, I4 b, I4 a, int count) {
    for (int i = 0; i < count; ++i, p += 4) {
        p[0] = static_cast<uint8_t>(r[i]);
        p[1] = static_cast<uint8_t>(g[i]);
        p[2] = static_cast<uint8_t>(b[i]);
        p[3] = static_cast<uint8_t>(a[i]);
    }
}

// Rows a, b, c, d become columns: afterwards a holds the first lanes of all four, b the second ones, ...
inline void Transpose(F4& a, F4& b, F4& c, F4& d) {
    const F4 rows[4] = {a, b, c, d};
    a = {rows[0][0], rows[1][0], rows[2][0], rows[3][0]};
    b = {rows[0][1], rows[1][1], rows[2][1], rows[3][1]};
    c = {rows[0][2], rows[1][2], rows[2][2], rows[3][2]};
    d = {rows[0][3], rows[1][3], rows[2][3], rows[3][3]};
}

struct U8x16 {
    uint8_t lane[16] = {};

    static U8x16 Splat(uint8_t a) {
        U8x16 r;
        std::memset(r.lane, a, sizeof r.lane);
        return r;
    }
    static U8x16 Load(const uint8_t* p) {
        U8x16 r;
        std::memcpy(r.lane, p, sizeof r.lane);
        return r;
    }
    // Byte channel (0..3) of each of the sixteen RGBA pixels at p.
    static U8x16 Channel(const uint8_t* p, int channel) {
        U8x16 r;
        for (int i = 0; i < 16; ++i) r.lane[i] = p[i * 4 + channel];
        return r;
    }
    uint8_t operator[](int i) const { return lane[i]; }

    template <class Op>
    static U8x16 Each(U8x16 a, U8x16 b, Op op) {
        U8x16 r;
        for (int i = 0; i < 16; ++i) r.lane[i] = static_cast<uint8_t>(op(a.lane[i], b.lane[i]));
        return r;
    }
    friend U8x16 operator&(U8x16 a, U8x16 b) {
        return Each(a, b, [](int x, int y) { return x & y; });
    }
    // Wrapping per byte: subtracting a mask (0xFF per true lane) counts up.
    friend U8x16 operator-(U8x16 a, U8x16 b) {
        return Each(a, b, [](int x, int y) { return x - y; });
    }
};

// 0xFF where v >= floor (unsigned), else 0.
inline U8x16 AtLeast(U8x16 v, U8x16 floor) {
    return U8x16::Each(v, floor, [](int x, int y) { return x >= y ? 0xFF : 0; });
}
// ~a & b.
inline U8x16 AndNot(U8x16 a, U8x16 b) {
    return U8x16::Each(a, b, [](int x, int y) { return ~x & y; });
}
inline int SumBytes(U8x16 v) {
    int sum = 0;
    for (uint8_t b : v.lane) sum += b;
    return sum;
}

}  // namespace Portable

#if defined(__SSE2__)
namespace Sse {

// 1 / 255 split into a head of nine significant bits and the float nearest the rest.
constexpr float kInverse255Head = 0x1.01p-8f;
constexpr float kInverse255Tail = 0x1.010102p-24f;

struct I4;

struct F4 {
    __m128 v = _mm_setzero_ps();

    F4() = default;
    explicit F4(__m128 value) : v(value) {}
    F4(float a, float b, float c, float d) : v(_mm_setr_ps(a, b, c, d)) {}
    static F4 Splat(float a) { return F4(_mm_set1_ps(a)); }
    static F4 Load(const float* p) { return F4(_mm_loadu_ps(p)); }
    static F4 FromBytes(const uint8_t* p) {
        int32_t word;
        std::memcpy(&word, p, sizeof word);
        const __m128i zero = _mm_setzero_si128();
        return Units(_mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero), zero));
    }
    static void FromBytes2(const uint8_t* p, F4& first, F4& second) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i shorts = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
        first = Units(_mm_unpacklo_epi16(shorts, zero));
        second = Units(_mm_unpackhi_epi16(shorts, zero));
    }
    static void FromBytes4(const uint8_t* p, F4& first, F4& second, F4& third, F4& fourth) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i low = _mm_unpacklo_epi8(bytes, zero);
        const __m128i high = _mm_unpackhi_epi8(bytes, zero);
        first = Units(_mm_unpacklo_epi16(low, zero));
        second = Units(_mm_unpackhi_epi16(low, zero));
        third = Units(_mm_unpacklo_epi16(high, zero));
        fourth = Units(_mm_unpackhi_epi16(high, zero));
    }
    void Store(float* p) const { _mm_storeu_ps(p, v); }
    static F4 LoadHalves(const float* p) {
        const __m128i low = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
        const __m128i high = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + 2));
        return F4(_mm_castsi128_ps(_mm_unpacklo_epi64(low, high)));
    }
    void StoreHalves(float* p) const {
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_castps_si128(v));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 2), _mm_castps_si128(_mm_movehl_ps(v, v)));
    }
    float operator[](int i) const { return v[i]; }
    template <int I>
    F4 Broadcast() const {
        return F4(_mm_shuffle_ps(v, v, _MM_SHUFFLE(I, I, I, I)));
    }

    friend F4 operator+(F4 a, F4 b) { return F4(_mm_add_ps(a.v, b.v)); }
    friend F4 operator-(F4 a, F4 b) { return F4(_mm_sub_ps(a.v, b.v)); }
    friend F4 operator*(F4 a, F4 b) { return F4(_mm_mul_ps(a.v, b.v)); }
    friend F4 operator/(F4 a, F4 b) { return F4(_mm_div_ps(a.v, b.v)); }
    friend F4 operator-(F4 a) { return F4(_mm_xor_ps(a.v, _mm_set1_ps(-0.0f))); }
    F4& operator+=(F4 b) { return *this = *this + b; }
    F4& operator-=(F4 b) { return *this = *this - b; }
    F4& operator*=(F4 b) { return *this = *this * b; }

private:
    // Four ints 0..255 divided by 255 without the divider: b times the short head of 1 / 255 is exact, and adding
    // b times the tail rounds once, to the division's float for every byte.
    static F4 Units(__m128i wide) {
        const __m128 b = _mm_cvtepi32_ps(wide);
        return F4(_mm_add_ps(_mm_mul_ps(b, _mm_set1_ps(kInverse255Head)), _mm_mul_ps(b, _mm_set1_ps(kInverse255Tail))));
    }
};

struct I4 {
    __m128i v = _mm_setzero_si128();

    I4() = default;
    explicit I4(__m128i value) : v(value) {}
    I4(int32_t a, int32_t b, int32_t c, int32_t d) : v(_mm_setr_epi32(a, b, c, d)) {}
    static I4 Splat(int32_t a) { return I4(_mm_set1_epi32(a)); }
    void Store(int32_t* p) const { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    int32_t operator[](int i) const {
        using Lanes = int32_t __attribute__((vector_size(16)));
        return reinterpret_cast<Lanes>(v)[i];
    }

    friend I4 operator+(I4 a, I4 b) { return I4(_mm_add_epi32(a.v, b.v)); }
    friend I4 operator-(I4 a, I4 b) { return I4(_mm_sub_epi32(a.v, b.v)); }
    friend I4 operator&(I4 a, I4 b) { return I4(_mm_and_si128(a.v, b.v)); }
    friend I4 operator|(I4 a, I4 b) { return I4(_mm_or_si128(a.v, b.v)); }
    friend I4 operator<<(I4 a, int bits) { return I4(_mm_sll_epi32(a.v, _mm_cvtsi32_si128(bits))); }
    I4& operator+=(I4 b) { return *this = *this + b; }
};

inline I4 operator<(I4 a, I4 b) { return I4(_mm_cmplt_epi32(a.v, b.v)); }
inline I4 operator>(I4 a, I4 b) { return I4(_mm_cmpgt_epi32(a.v, b.v)); }
inline I4 operator==(I4 a, I4 b) { return I4(_mm_cmpeq_epi32(a.v, b.v)); }
inline I4 operator<(F4 a, F4 b) { return I4(_mm_castps_si128(_mm_cmplt_ps(a.v, b.v))); }
inline I4 operator>(F4 a, F4 b) { return I4(_mm_castps_si128(_mm_cmpgt_ps(a.v, b.v))); }
inline I4 operator<=(F4 a, F4 b) { return I4(_mm_castps_si128(_mm_cmple_ps(a.v, b.v))); }
inline I4 operator>=(F4 a, F4 b) { return I4(_mm_castps_si128(_mm_cmpge_ps(a.v, b.v))); }
inline I4 operator==(F4 a, F4 b) { return I4(_mm_castps_si128(_mm_cmpeq_ps(a.v, b.v))); }
inline I4 operator!=(F4 a, F4 b) { return I4(_mm_castps_si128(_mm_cmpneq_ps(a.v, b.v))); }

inline bool Any(I4 mask) { return _mm_movemask_epi8(mask.v) != 0; }
inline int MaskBits(I4 mask) { return _mm_movemask_ps(_mm_castsi128_ps(mask.v)); }
inline F4 Select(I4 mask, F4 a, F4 b) {
    const __m128 m = _mm_castsi128_ps(mask.v);
    return F4(_mm_or_ps(_mm_and_ps(m, a.v), _mm_andnot_ps(m, b.v)));
}
inline I4 Select(I4 mask, I4 a, I4 b) {
    return I4(_mm_or_si128(_mm_and_si128(mask.v, a.v), _mm_andnot_si128(mask.v, b.v)));
}
// minps and maxps answer their second operand on NaN and ties, which is what the swapped order gives.
inline F4 Min(F4 a, F4 b) { return F4(_mm_min_ps(b.v, a.v)); }
inline F4 Max(F4 a, F4 b) { return F4(_mm_max_ps(b.v, a.v)); }
inline F4 Saturate(F4 x) { return F4(_mm_min_ps(_mm_max_ps(x.v, _mm_setzero_ps()), _mm_set1_ps(1.0f))); }
inline F4 Sqrt(F4 x) { return F4(_mm_sqrt_ps(x.v)); }
inline F4 ToFloat(I4 a) { return F4(_mm_cvtepi32_ps(a.v)); }
inline I4 TruncateToInt(F4 x) { return I4(_mm_cvttps_epi32(x.v)); }
// The conversion rounds as the portable path's magic-number addition does: both by the current rounding mode, to
// nearest with halves to even unless changed.
inline I4 UnitToBytes(F4 value) { return I4(_mm_cvtps_epi32(_mm_mul_ps(Saturate(value).v, _mm_set1_ps(255.0f)))); }
inline void StoreUnitsAsBytes(uint8_t* p, F4 value) {
    const __m128i bytes = UnitToBytes(value).v;
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(bytes, bytes), bytes);
    const int32_t word = _mm_cvtsi128_si32(packed);
    std::memcpy(p, &word, sizeof word);
}
inline void StoreUnitsAsBytes4(uint8_t* p, F4 a, F4 b, F4 c, F4 d) {
    const __m128i low = _mm_packs_epi32(UnitToBytes(a).v, UnitToBytes(b).v);
    const __m128i high = _mm_packs_epi32(UnitToBytes(c).v, UnitToBytes(d).v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(low, high));
}
inline void StorePixels(uint8_t* p, I4 r, I4 g, I4 b, I4 a, int count) {
    // x86 is little-endian: R in the lowest byte of each 32-bit lane.
    const __m128i packed = _mm_or_si128(_mm_or_si128(r.v, _mm_slli_epi32(g.v, 8)),
                                        _mm_or_si128(_mm_slli_epi32(b.v, 16), _mm_slli_epi32(a.v, 24)));
    if (count == 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), packed);
        return;
    }
    int32_t words[4];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(words), packed);
    std::memcpy(p, words, static_cast<size_t>(count) * 4);
}

inline void Transpose(F4& a, F4& b, F4& c, F4& d) {
    const __m128 ab0 = _mm_unpacklo_ps(a.v, b.v);  // a0 b0 a1 b1
    const __m128 ab2 = _mm_unpackhi_ps(a.v, b.v);  // a2 b2 a3 b3
    const __m128 cd0 = _mm_unpacklo_ps(c.v, d.v);
    const __m128 cd2 = _mm_unpackhi_ps(c.v, d.v);
    a = F4(_mm_movelh_ps(ab0, cd0));
    b = F4(_mm_movehl_ps(cd0, ab0));
    c = F4(_mm_movelh_ps(ab2, cd2));
    d = F4(_mm_movehl_ps(cd2, ab2));
}

struct U8x16 {
    __m128i v = _mm_setzero_si128();

    U8x16() = default;
    explicit U8x16(__m128i value) : v(value) {}
    static U8x16 Splat(uint8_t a) { return U8x16(_mm_set1_epi8(static_cast<char>(a))); }
    static U8x16 Load(const uint8_t* p) { return U8x16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))); }
    static U8x16 Channel(const uint8_t* p, int channel) {
        const __m128i shift = _mm_cvtsi32_si128(channel * 8);
        const __m128i lowByte = _mm_set1_epi32(0xFF);
        __m128i q[4];
        for (int i = 0; i < 4; ++i) {
            const __m128i rgba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            q[i] = _mm_and_si128(_mm_srl_epi32(rgba, shift), lowByte);
        }
        return U8x16(_mm_packus_epi16(_mm_packs_epi32(q[0], q[1]), _mm_packs_epi32(q[2], q[3])));
    }
    uint8_t operator[](int i) const {
        using Lanes = uint8_t __attribute__((vector_size(16)));
        return reinterpret_cast<Lanes>(v)[i];
    }

    friend U8x16 operator&(U8x16 a, U8x16 b) { return U8x16(_mm_and_si128(a.v, b.v)); }
    friend U8x16 operator-(U8x16 a, U8x16 b) { return U8x16(_mm_sub_epi8(a.v, b.v)); }
};

inline U8x16 AtLeast(U8x16 v, U8x16 floor) { return U8x16(_mm_cmpeq_epi8(_mm_max_epu8(v.v, floor.v), v.v)); }
inline U8x16 AndNot(U8x16 a, U8x16 b) { return U8x16(_mm_andnot_si128(a.v, b.v)); }
inline int SumBytes(U8x16 v) {
    const __m128i halves = _mm_sad_epu8(v.v, _mm_setzero_si128());
    return _mm_cvtsi128_si32(halves) + _mm_cvtsi128_si32(_mm_srli_si128(halves, 8));
}

}  // namespace Sse
namespace Native = Sse;
#else
namespace Native = Portable;
#endif

// What the engine and kernels use; the free functions (Min, Select, Sqrt, ...) are found through the types.
using F4 = Native::F4;
using I4 = Native::I4;
using U8x16 = Native::U8x16;

inline F4 Splat(float a) { return F4::Splat(a); }

}  // namespace Engine::PixelLanes
