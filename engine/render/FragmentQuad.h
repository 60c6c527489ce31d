// Four neighbouring pixels of one rasterized row as lanes, for fragment stages that shade four at once: each
// attribute is interpolated only when asked for, each lane exactly as the rasterizer's Fragment holds it.
#pragma once

#include "engine/render/MeshKernel.h"
#include "engine/render/PixelLanes.h"

namespace Engine {

// A triangle's corner values as four-lane constants, made once per triangle: everything interpolated is already
// divided by its corner's w, the depth is not.
struct CornerLanes {
    enum Attribute {
        kDepth,
        kInverseW,
        kNormalX,
        kNormalY,
        kNormalZ,
        kU,
        kV,
        kWorldX,
        kWorldY,
        kWorldZ,
        kRed,
        kGreen,
        kBlue,
        kAlpha,
        kCount
    };
    PixelLanes::F4 at[kCount][3];

    // value0 x k0 + value1 x k1 + value2 x k2 of one attribute, four pixels at once.
    PixelLanes::F4 Blend(Attribute a, PixelLanes::F4 k0, PixelLanes::F4 k1, PixelLanes::F4 k2) const {
        return at[a][0] * k0 + at[a][1] * k1 + at[a][2] * k2;
    }
};

// Lane i is pixel (x + i, y); the lanes whose bit is set in mask passed coverage and the depth test, the others
// hold whatever their weights give (possibly NaN) and are not drawn.
class FragmentQuad {
public:
    FragmentQuad() = default;
    // k0..k2: the perspective-correct corner weights; depth: the pixels' depths, 0 near to 1 far. corners must
    // outlive the quad.
    FragmentQuad(const CornerLanes& corners, PixelLanes::F4 k0, PixelLanes::F4 k1, PixelLanes::F4 k2,
                 PixelLanes::F4 depth, int x, int y, int mask)
        : corners(&corners), k0(k0), k1(k1), k2(k2), depths(depth), column(x), row(y), lanes(mask) {}

    int x() const { return column; }
    int y() const { return row; }
    int mask() const { return lanes; }

    PixelLanes::F4 U() const { return Attribute(CornerLanes::kU); }
    PixelLanes::F4 V() const { return Attribute(CornerLanes::kV); }
    PixelLanes::F4 Depth() const { return depths; }
    // The vertex colour of each lane, lanes r, g, b, a.
    void Colors(PixelLanes::F4 (&colors)[4]) const {
        colors[0] = Attribute(CornerLanes::kRed);
        colors[1] = Attribute(CornerLanes::kGreen);
        colors[2] = Attribute(CornerLanes::kBlue);
        colors[3] = Attribute(CornerLanes::kAlpha);
        Transpose(colors[0], colors[1], colors[2], colors[3]);
    }
    // Unit length; zero where the interpolated normal is.
    void Normals(PixelLanes::F4& x, PixelLanes::F4& y, PixelLanes::F4& z) const {
        const PixelLanes::F4 nx = Attribute(CornerLanes::kNormalX);
        const PixelLanes::F4 ny = Attribute(CornerLanes::kNormalY);
        const PixelLanes::F4 nz = Attribute(CornerLanes::kNormalZ);
        const PixelLanes::F4 length = Sqrt(nx * nx + ny * ny + nz * nz);
        const PixelLanes::I4 hasNormal = length > PixelLanes::Splat(0.0f);
        x = Select(hasNormal, nx / length, PixelLanes::Splat(0.0f));
        y = Select(hasNormal, ny / length, PixelLanes::Splat(0.0f));
        z = Select(hasNormal, nz / length, PixelLanes::Splat(0.0f));
    }
    void WorldPositions(PixelLanes::F4& x, PixelLanes::F4& y, PixelLanes::F4& z) const {
        x = Attribute(CornerLanes::kWorldX);
        y = Attribute(CornerLanes::kWorldY);
        z = Attribute(CornerLanes::kWorldZ);
    }
    // Every lane whole.
    void Fragments(Fragment (&fragments)[4]) const {
        float u[4], v[4], d[4], wx[4], wy[4], wz[4], nx[4], ny[4], nz[4];
        U().Store(u);
        V().Store(v);
        depths.Store(d);
        PixelLanes::F4 x, y, z;
        WorldPositions(x, y, z);
        x.Store(wx);
        y.Store(wy);
        z.Store(wz);
        Normals(x, y, z);
        x.Store(nx);
        y.Store(ny);
        z.Store(nz);
        PixelLanes::F4 colors[4];
        Colors(colors);
        for (int i = 0; i < 4; ++i) {
            Fragment& fragment = fragments[i];
            fragment.uv = Vector2(u[i], v[i]);
            fragment.normal = Vector3(nx[i], ny[i], nz[i]);
            fragment.color = PixelMath::ToColor(colors[i]);
            fragment.worldPosition = Vector3(wx[i], wy[i], wz[i]);
            fragment.depth = d[i];
            fragment.x = column + i;
            fragment.y = row;
        }
    }

private:
    PixelLanes::F4 Attribute(CornerLanes::Attribute a) const { return corners->Blend(a, k0, k1, k2); }

    const CornerLanes* corners = nullptr;
    PixelLanes::F4 k0, k1, k2;
    PixelLanes::F4 depths;
    int column = 0;
    int row = 0;
    int lanes = 0;
};

// The colours of one quad's lanes, r, g, b, a each.
struct QuadColors {
    PixelLanes::F4 lane[4];
};

}  // namespace Engine
