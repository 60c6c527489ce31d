// Row shading: solid and textured rectangles take short paths, triangles evaluate their edge and attribute planes
// per pixel, and a material's kernel shades its fragments.
#include "engine/ui/CanvasShading.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/render/PixelMath.h"
#include "engine/ui/RowSampler.h"

namespace Engine::UI::Detail {

namespace {

using Primitive = CanvasRasterizer::Primitive;
using Command = CanvasRasterizer::Command;

// ShadeRow picks the cheapest path that suits a primitive: a solid fill, a row of prepared texture
// columns, or a pixel-by-pixel loop that samples the texture or runs the material's kernel. Apart
// from the opaque solid fill, every path ends in this blend, which reads the pixel already there,
// so primitives must reach a pixel in their draw order. Horizontal bounds come from the primitive
// and the row from the caller.
inline void Blend(uint8_t* p, float r, float g, float b, float a) {
    using PixelMath::kByteToUnit;
    using PixelMath::UnitToByte;
    // Written as a negation so that a NaN alpha leaves the pixel alone, as zero and negative alpha
    // do.
    if (!(a > 0.0f)) return;
    if (a >= 1.0f) {
        p[0] = UnitToByte(r);
        p[1] = UnitToByte(g);
        p[2] = UnitToByte(b);
        p[3] = 255;
        return;
    }
    const float keep = 1.0f - a;
    p[0] = UnitToByte(r * a + kByteToUnit[p[0]] * keep);
    p[1] = UnitToByte(g * a + kByteToUnit[p[1]] * keep);
    p[2] = UnitToByte(b * a + kByteToUnit[p[2]] * keep);
    // Alpha is not weighted by itself as the colours are: 0.5 over a stored 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75.
    p[3] = UnitToByte(a + kByteToUnit[p[3]] * keep);
}

// The colour a plain command gives a pixel from its texel and vertex colour.
inline void ShadeTexel(const Command& command, uint8_t* p, const Color& texel, const Color& color) {
    if (command.coverage) {
        // Coverage touches only the alpha: a red of 0.25 with a colour alpha of 0.8 blends the
        // untouched vertex colour at 0.2.
        Blend(p, color.r, color.g, color.b, color.a * texel.r);
    } else {
        Blend(p, texel.r * color.r, texel.g * color.g, texel.b * color.b, texel.a * color.a);
    }
}

inline void ShadePlain(const Command& command, uint8_t* p, float u, float v, const Color& color) {
    if (command.solid) {
        Blend(p, color.r, color.g, color.b, color.a);
        return;
    }
    ShadeTexel(command, p, command.sampler.Sample(u, v), color);
}

void SolidRectRow(uint8_t* row, int x0, int x1, const Color& color) {
    if (color.a >= 1.0f) {
        uint8_t pattern[4];
        // Alpha is set to exactly 1 so the stored byte matches the 255 that Blend writes for any
        // alpha of 1 or more.
        PixelMath::StoreRgba8(pattern, Color(color.r, color.g, color.b, 1.0f));
        for (int x = x0; x < x1; ++x) std::memcpy(row + x * 4, pattern, 4);
        return;
    }
    for (int x = x0; x < x1; ++x) Blend(row + x * 4, color.r, color.g, color.b, color.a);
}

// Each u is worked out from x itself rather than by adding du along the row, so rounding errors
// don't build up.
float UAt(const Primitive& primitive, int x) { return primitive.u0 + (static_cast<float>(x) + 0.5f) * primitive.du; }

// One row of a textured rectangle. When the texture is drawn magnified (fewer texel columns than pixels, as
// backgrounds and panels are), each column's vertical blend times the tint is worked out once for the row.
void TexturedRectRow(const Primitive& primitive, const Command& command, uint8_t* row, float v) {
    const RowSampler texels(command.sampler, v);
    const int x0 = primitive.x0;
    const int x1 = primitive.x1;
    const Color& tint = primitive.color;
    int first = 0;
    int last = 0;
    float weight = 0.0f;
    // Only the columns under the first and last pixel matter here; the weight is overwritten for
    // each pixel later.
    texels.Locate(UAt(primitive, x0), first, weight);
    texels.Locate(UAt(primitive, x1 - 1), last, weight);
    // A mirrored rectangle has a negative du, which makes the first pixel's column the higher one.
    if (first > last) std::swap(first, last);
    // The extra column is the right-hand neighbour that the last blend reads: columns 3 to 7 need
    // 3 to 8, which is 7 - 3 + 2 = 6.
    const int count = last - first + 2;
    // When the texture is shrunk, many columns would be prepared and never read. A row of 10
    // pixels prepares at most 2 * 10 + 8 = 28 columns; beyond that each pixel is sampled on its
    // own.
    if (count > 2 * (x1 - x0) + 8) {
        for (int x = x0; x < x1; ++x) ShadePlain(command, row + x * 4, UAt(primitive, x), v, tint);
        return;
    }
    // One buffer per thread lets rows be shaded in parallel, and it keeps its capacity from row to
    // row.
    thread_local std::vector<Color> columns;
    columns.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Color texel = texels.Column(first + i);
        // The tint is the same across the rectangle, so multiplying it in before the horizontal
        // blend gives the same result as doing it after, up to rounding.
        columns[static_cast<size_t>(i)] =
            command.coverage ? Color(tint.r, tint.g, tint.b, tint.a * texel.r)
                             : Color(texel.r * tint.r, texel.g * tint.g, texel.b * tint.b, texel.a * tint.a);
    }
    // The row's ends bound the columns prepared; clamping keeps any other read inside them.
    for (int x = x0; x < x1; ++x) {
        int column = 0;
        texels.Locate(UAt(primitive, x), column, weight);
        const Color* pair = columns.data() + (std::clamp(column, first, last) - first);
        const Color c = texels.pointFiltered() ? pair[0] : PixelMath::LerpColor(pair[0], pair[1], weight);
        Blend(row + x * 4, c.r, c.g, c.b, c.a);
    }
}

}  // namespace

void ShadeRow(const Primitive& primitive, const Command& command, const MaterialShading& shading, uint8_t* row, int y) {
    const float cy = static_cast<float>(y) + 0.5f;
    if (primitive.rect) {
        const int x0 = primitive.x0;
        const int x1 = primitive.x1;
        // A kernel may compute its colour from the uv or pixel position, so even a solid command
        // has to go through it pixel by pixel.
        if (command.solid && !shading.kernel) {
            SolidRectRow(row, x0, x1, primitive.color);
            return;
        }
        const float v = primitive.v0 + cy * primitive.dv;
        // Samplers that RowSampler does not handle fall through to the loop below, which samples
        // each pixel separately.
        if (!shading.kernel && RowSampler::Handles(command.sampler)) {
            TexturedRectRow(primitive, command, row, v);
            return;
        }
        for (int x = x0; x < x1; ++x) {
            const float u = primitive.u0 + (static_cast<float>(x) + 0.5f) * primitive.du;
            if (shading.kernel) {
                Fragment fragment;
                fragment.uv = Vector2(u, v);
                // Canvas vertices carry no normal, so kernels are given this fixed one.
                fragment.normal = Vector3(0.0f, 0.0f, -1.0f);
                fragment.color = primitive.color;
                fragment.x = x;
                fragment.y = y;
                const Color c = shading.kernel->Shade(*shading.context, fragment);
                Blend(row + x * 4, c.r, c.g, c.b, c.a);
            } else {
                ShadePlain(command, row + x * 4, u, v, primitive.color);
            }
        }
        return;
    }
    const float(&e)[3][3] = primitive.edge;
    float cx = static_cast<float>(primitive.x0) + 0.5f;
    for (int x = primitive.x0; x < primitive.x1; ++x, cx += 1.0f) {
        bool inside = true;
        for (int i = 0; i < 3; ++i) {
            const float at = e[i][0] * cx + e[i][1] * cy + e[i][2];
            // A centre exactly on an edge counts only where that edge is inclusive. Were it
            // counted by both triangles sharing the edge, a translucent pixel there would be
            // blended twice and show as a seam.
            inside = inside && (at > 0.0f || (at == 0.0f && primitive.inclusive[i]));
        }
        if (!inside) continue;
        float a[6];
        // The attributes are evaluated only for covered pixels and are linear in screen space,
        // with no division by w.
        for (int k = 0; k < 6; ++k)
            a[k] = primitive.plane[k][0] * cx + primitive.plane[k][1] * cy + primitive.plane[k][2];
        const Color color(a[2], a[3], a[4], a[5]);
        if (shading.kernel) {
            Fragment fragment;
            fragment.uv = Vector2(a[0], a[1]);
            fragment.normal = Vector3(0.0f, 0.0f, -1.0f);
            fragment.color = color;
            fragment.x = x;
            fragment.y = y;
            const Color c = shading.kernel->Shade(*shading.context, fragment);
            Blend(row + x * 4, c.r, c.g, c.b, c.a);
        } else {
            ShadePlain(command, row + x * 4, a[0], a[1], color);
        }
    }
}

}  // namespace Engine::UI::Detail
