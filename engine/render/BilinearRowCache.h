// What one row of bilinear samples worked out that the next row can reuse: for each group of four points a texel
// apart, the blend across its upper texel row. When the next row's lower texel row is that one and the group keeps
// its texels and weights (a read that keeps each column's u from row to row, as a shifted or same-size blit does),
// it reads those blends instead of converting and blending the texel row again, with the same colours. One per band
// of rows, on the stack of the kernel's Run.
#pragma once

#include <cstdint>

namespace Engine {

class TextureSampler;

class BilinearRowCache {
public:
    BilinearRowCache() = default;
    BilinearRowCache(const BilinearRowCache&) = delete;
    BilinearRowCache& operator=(const BilinearRowCache&) = delete;

private:
    friend class TextureSampler;

    static constexpr int kEntries = 256;

    // Filled as groups pass, so only the key starts set.
    struct Entry {
        const uint8_t* row = nullptr;  // the texel row blended across, none at first
        int first;                     // its first texel
        float weights[4];              // the points' weights across
        float across[16];              // the four blends, r, g, b, a each
    };

    // Groups of a row land in their own entries while rows are at most 4 x kEntries texels wide; others share, and
    // the key tells them apart.
    Entry& At(int first) { return entries[(first >> 2) & (kEntries - 1)]; }

    Entry entries[kEntries];
};

}  // namespace Engine
