// Triangles are set up once (spread over threads, kept in mesh order), then row bands rasterize all of them
// independently; edge functions are evaluated from each pixel's own coordinates (never stepped), so a band's
// results do not depend on where it starts.
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/math/Vector4.h"
#include "engine/render/FragmentQuad.h"
#include "engine/render/KernelRunner.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/render/PixelLanes.h"
#include "engine/render/PixelMath.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace Engine {

namespace {

// A vertex after the object and view-projection matrices.
struct ClipVertex {
    Vector4 clip;
    Vector3 world;
    Vector3 normal;
    Color color;
    Vector2 uv;
};

// The attributes interpolated across a triangle, each divided by w at its vertex.
struct Varyings {
    Vector3 world;
    Vector3 normal;
    Color color;
    Vector2 uv;
};

struct Edge {
    float originX, originY, dx, dy;  // the edge taken from its lexicographically smaller end
    float sign;                      // +1 when that is the edge's own direction, -1 when reversed
    bool topLeft;                    // a pixel centre exactly on it belongs to this triangle

    float At(float px, float py) const { return sign * (dx * (py - originY) - dy * (px - originX)); }
};

struct ScreenTriangle {
    Edge edges[3];  // edges[i] is opposite vertex i
    float depth[3];
    float inverseW[3];
    Varyings varyings[3];  // already divided by w
    int xBegin, xEnd, yBegin, yEnd;
};

// The rows [begin, end) a triangle may cover, kept apart so each band of rows finds its triangles without reading
// them whole.
struct RowSpan {
    int begin, end;
};

struct Buffers {
    std::vector<ClipVertex> vertices;
    std::vector<ScreenTriangle> triangles;  // kMostPieces slots per mesh triangle
    std::vector<RowSpan> rowSpans;          // one per slot
    std::vector<uint8_t> snapshot;
};

Buffers& Scratch() {
    static Buffers buffers;
    return buffers;
}

struct ImmediateMatrices {
    Matrix4x4 view = Matrix4x4::identity;
    Matrix4x4 projection = Matrix4x4::identity;
};

ImmediateMatrices& Immediate() {
    static ImmediateMatrices matrices;
    return matrices;
}

const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

ClipVertex Lerp(const ClipVertex& a, const ClipVertex& b, float t) {
    ClipVertex r;
    r.clip = Vector4(a.clip.x + (b.clip.x - a.clip.x) * t, a.clip.y + (b.clip.y - a.clip.y) * t,
                     a.clip.z + (b.clip.z - a.clip.z) * t, a.clip.w + (b.clip.w - a.clip.w) * t);
    r.world = a.world + (b.world - a.world) * t;
    r.normal = a.normal + (b.normal - a.normal) * t;
    r.color = Color::LerpUnclamped(a.color, b.color, t);
    r.uv = Vector2(a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t);
    return r;
}

// Keeps the part of the polygon where distance(v) >= 0 (Sutherland-Hodgman); returns the new count.
template <class Distance>
int ClipPolygon(const ClipVertex* in, int count, ClipVertex* out, Distance&& distance) {
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const ClipVertex& current = in[i];
        const ClipVertex& next = in[(i + 1) % count];
        const float dc = distance(current);
        const float dn = distance(next);
        if (dc >= 0.0f) out[written++] = current;
        if ((dc >= 0.0f) != (dn >= 0.0f)) out[written++] = Lerp(current, next, dc / (dc - dn));
    }
    return written;
}

Edge MakeEdge(float ax, float ay, float bx, float by) {
    Edge edge;
    const bool reversed = ax > bx || (ax == bx && ay > by);
    edge.originX = reversed ? bx : ax;
    edge.originY = reversed ? by : ay;
    edge.dx = reversed ? ax - bx : bx - ax;
    edge.dy = reversed ? ay - by : by - ay;
    edge.sign = reversed ? -1.0f : 1.0f;
    // The triangle is counter-clockwise (y up): a top edge runs leftwards, a left edge downwards.
    const float dx = bx - ax;
    const float dy = by - ay;
    edge.topLeft = (dy == 0.0f && dx < 0.0f) || dy < 0.0f;
    return edge;
}

int PixelFloor(float value, int low, int high) {
    if (!(value > static_cast<float>(low))) return low;
    if (!(value < static_cast<float>(high))) return high;
    return static_cast<int>(std::floor(value));
}

int PixelCeil(float value, int low, int high) {
    if (!(value > static_cast<float>(low))) return low;
    if (!(value < static_cast<float>(high))) return high;
    return static_cast<int>(std::ceil(value));
}

// Screen-space set-up of one clipped triangle; false when it covers no pixel centre or is culled.
bool SetUp(const ClipVertex& v0, const ClipVertex& v1, const ClipVertex& v2, const PixelRect& viewport, MeshCull cull,
           ScreenTriangle& out) {
    const ClipVertex* source[3] = {&v0, &v1, &v2};
    float sx[3], sy[3];
    for (int i = 0; i < 3; ++i) {
        const Vector4& c = source[i]->clip;
        if (!(c.w > 0.0f)) return false;
        const float inverseW = 1.0f / c.w;
        sx[i] = static_cast<float>(viewport.x) + (c.x * inverseW * 0.5f + 0.5f) * static_cast<float>(viewport.width);
        sy[i] = static_cast<float>(viewport.y) + (c.y * inverseW * 0.5f + 0.5f) * static_cast<float>(viewport.height);
        out.depth[i] = c.z * inverseW * 0.5f + 0.5f;
        out.inverseW[i] = inverseW;
    }
    const float area = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sy[1] - sy[0]) * (sx[2] - sx[0]);
    if (!(area != 0.0f) || !std::isfinite(area)) return false;
    // Front faces wind clockwise on the screen (y up), which is a negative area.
    const bool front = area < 0.0f;
    if ((cull == MeshCull::Back && !front) || (cull == MeshCull::Front && front)) return false;

    int order[3] = {0, 1, 2};
    if (area < 0.0f) std::swap(order[1], order[2]);
    float x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        const int from = order[i];
        x[i] = sx[from];
        y[i] = sy[from];
        const ClipVertex& v = *source[from];
        const float w = out.inverseW[from];
        out.varyings[i] = {v.world * w, v.normal * w, Color(v.color.r * w, v.color.g * w, v.color.b * w, v.color.a * w),
                           Vector2(v.uv.x * w, v.uv.y * w)};
    }
    float depth[3] = {out.depth[order[0]], out.depth[order[1]], out.depth[order[2]]};
    float inverseW[3] = {out.inverseW[order[0]], out.inverseW[order[1]], out.inverseW[order[2]]};
    for (int i = 0; i < 3; ++i) {
        out.depth[i] = depth[i];
        out.inverseW[i] = inverseW[i];
    }
    out.edges[0] = MakeEdge(x[1], y[1], x[2], y[2]);
    out.edges[1] = MakeEdge(x[2], y[2], x[0], y[0]);
    out.edges[2] = MakeEdge(x[0], y[0], x[1], y[1]);

    const float minX = std::min({x[0], x[1], x[2]});
    const float maxX = std::max({x[0], x[1], x[2]});
    const float minY = std::min({y[0], y[1], y[2]});
    const float maxY = std::max({y[0], y[1], y[2]});
    // Pixel p is covered only if its centre p + 0.5 lies within the triangle's box.
    out.xBegin = PixelCeil(minX - 0.5f, viewport.x, viewport.xMax());
    out.xEnd = PixelFloor(maxX - 0.5f, viewport.x - 1, viewport.xMax() - 1) + 1;
    out.yBegin = PixelCeil(minY - 0.5f, viewport.y, viewport.yMax());
    out.yEnd = PixelFloor(maxY - 0.5f, viewport.y - 1, viewport.yMax() - 1) + 1;
    return out.xBegin < out.xEnd && out.yBegin < out.yEnd;
}

// A triangle clipped at the near and far planes (-w <= z <= w) is a polygon of up to five corners: up to three
// screen triangles.
constexpr int kMostPieces = 3;
// Rough work per mesh triangle for the set-up, in the units KernelRunner weighs jobs by.
constexpr long long kSetUpWork = 64;

// The screen triangles of one mesh triangle, in out[0..], as many as it returns.
int SetUpClipped(const ClipVertex* const (&corners)[3], const PixelRect& viewport, MeshCull cull, ScreenTriangle* out) {
    bool inside = true;
    bool nearOut = true;
    bool farOut = true;
    for (const ClipVertex* v : corners) {
        const bool nearOk = v->clip.z >= -v->clip.w;
        const bool farOk = v->clip.z <= v->clip.w;
        inside = inside && nearOk && farOk;
        nearOut = nearOut && v->clip.z < -v->clip.w;
        farOut = farOut && v->clip.z > v->clip.w;
    }
    if (nearOut || farOut) return 0;
    if (inside) return SetUp(*corners[0], *corners[1], *corners[2], viewport, cull, out[0]) ? 1 : 0;
    const ClipVertex whole[3] = {*corners[0], *corners[1], *corners[2]};
    ClipVertex nearClipped[4];
    ClipVertex polygon[5];
    const int nearCount = ClipPolygon(whole, 3, nearClipped, [](const ClipVertex& v) { return v.clip.z + v.clip.w; });
    const int count =
        ClipPolygon(nearClipped, nearCount, polygon, [](const ClipVertex& v) { return v.clip.w - v.clip.z; });
    int pieces = 0;
    for (int i = 1; i + 1 < count; ++i) {
        if (SetUp(polygon[0], polygon[i], polygon[i + 1], viewport, cull, out[pieces])) ++pieces;
    }
    return pieces;
}

// An edge's value at four pixel centres, each exactly as Edge::At computes it; the row's share comes once per row.
struct EdgeLanes {
    PixelLanes::F4 sign, dy, originX;
    PixelLanes::I4 topLeft;
    float dx, originY;

    explicit EdgeLanes(const Edge& edge)
        : sign(PixelLanes::Splat(edge.sign)),
          dy(PixelLanes::Splat(edge.dy)),
          originX(PixelLanes::Splat(edge.originX)),
          topLeft(PixelLanes::I4::Splat(edge.topLeft ? -1 : 0)),
          dx(edge.dx),
          originY(edge.originY) {}

    // dx x (py - originY), the same for every pixel of row py.
    PixelLanes::F4 RowTerm(float py) const { return PixelLanes::Splat(dx * (py - originY)); }
    PixelLanes::F4 At(PixelLanes::F4 px, PixelLanes::F4 rowTerm) const {
        return sign * (rowTerm - dy * (px - originX));
    }
    // A centre on the edge belongs to the triangle only for a top or left edge.
    PixelLanes::I4 Covers(PixelLanes::F4 value) const {
        return (value > PixelLanes::Splat(0.0f)) | ((value == PixelLanes::Splat(0.0f)) & topLeft);
    }
};

// A triangle's corner values as four-lane constants, made once per triangle and stripe: the groups' pixel writes
// may alias anything, so reading them from the triangle would reload and broadcast them for every group.
CornerLanes MakeCornerLanes(const ScreenTriangle& triangle) {
    CornerLanes lanes;
    for (int i = 0; i < 3; ++i) {
        const Varyings& v = triangle.varyings[i];
        const float values[CornerLanes::kCount] = {triangle.depth[i],
                                                   triangle.inverseW[i],
                                                   v.normal.x,
                                                   v.normal.y,
                                                   v.normal.z,
                                                   v.uv.x,
                                                   v.uv.y,
                                                   v.world.x,
                                                   v.world.y,
                                                   v.world.z,
                                                   v.color.r,
                                                   v.color.g,
                                                   v.color.b,
                                                   v.color.a};
        for (int a = 0; a < CornerLanes::kCount; ++a) lanes.at[a][i] = PixelLanes::Splat(values[a]);
    }
    return lanes;
}

// Colour x alpha + the pixel under it x (1 - alpha); the depth stays.
void BlendPixel(Color shaded, uint8_t* p) {
    const Color under = PixelMath::LoadRgba8(p);
    const float alpha = std::clamp(shaded.a, 0.0f, 1.0f);
    const float keep = 1.0f - alpha;
    PixelMath::StoreRgba8(p, Color(shaded.r * alpha + under.r * keep, shaded.g * alpha + under.g * keep,
                                   shaded.b * alpha + under.b * keep, alpha + under.a * keep));
}

// What every group of a triangle's rows shares.
struct RowPass {
    const ScreenTriangle& triangle;
    const CornerLanes& corners;
    float* depthBuffer;  // null: no depth test
    uint8_t* pixels;
    int width;
    const KernelContext& context;
    const MeshKernel& kernel;
    MeshBlend blend;
};

// A triangle's groups of four pixels waiting for the fragment stage, shaded together and then written: they cover
// different pixels, so this gives what shading and writing each at once would, with one call per batch.
class QuadBatch {
public:
    explicit QuadBatch(const RowPass& pass) : pass(pass) {}
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Up to four covered pixels from x on row y, with their edge values: the depth test, then the
    // perspective-correct corner weights in lanes (each lane exactly as a single pixel's arithmetic).
    void Add(int x, int y, int lanes, PixelLanes::F4 e0, PixelLanes::F4 e1, PixelLanes::F4 e2, PixelLanes::I4 covered) {
        using PixelLanes::F4;
        const CornerLanes& t = pass.corners;
        const F4 sum = e0 + e1 + e2;
        const F4 l0 = e0 / sum;
        const F4 l1 = e1 / sum;
        const F4 l2 = e2 / sum;
        const F4 depth = t.Blend(CornerLanes::kDepth, l0, l1, l2);
        PixelLanes::I4 shade = covered;
        if (pass.depthBuffer) {
            // Lane by lane: the previous triangle may have just written some of these, one float at a time, and a
            // wide load of narrower pending writes would wait for them to reach the cache.
            const float* stored = pass.depthBuffer + Index(x, y);
            const F4 depths(stored[0], lanes > 1 ? stored[1] : 1.0f, lanes > 2 ? stored[2] : 1.0f,
                            lanes > 3 ? stored[3] : 1.0f);
            shade = shade & (depth <= depths);
        }
        const int mask = MaskBits(shade);
        if (mask == 0) return;
        const F4 w = PixelLanes::Splat(1.0f) / t.Blend(CornerLanes::kInverseW, l0, l1, l2);
        new (&Quads()[count]) FragmentQuad(t, l0 * w, l1 * w, l2 * w, depth, x, y, mask);
        new (&Colors()[count]) QuadColors;
        if (++count == kCapacity) Flush();
    }

    // Shades and writes what was added; the triangle's last groups wait for it.
    void Flush() {
        if (count == 0) return;
        FragmentQuad* quads = Quads();
        QuadColors* colors = Colors();
        pass.kernel.ShadeQuads(pass.context, std::span<const FragmentQuad>(quads, static_cast<size_t>(count)),
                               std::span<QuadColors>(colors, static_cast<size_t>(count)));
        for (int q = 0; q < count; ++q) Write(quads[q], colors[q].lane);
        count = 0;
    }

private:
    static constexpr int kCapacity = 32;

    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(pass.width) + static_cast<size_t>(x);
    }
    void Write(const FragmentQuad& quad, const PixelLanes::F4 (&shaded)[4]) const {
        const size_t index = Index(quad.x(), quad.y());
        uint8_t* p = pass.pixels + index * 4;
        const int mask = quad.mask();
        if (pass.blend == MeshBlend::Alpha) {
            for (int i = 0; i < 4; ++i) {
                if (mask >> i & 1) BlendPixel(PixelMath::ToColor(shaded[i]), p + 4 * i);
            }
            return;
        }
        float* depthSlots = pass.depthBuffer ? pass.depthBuffer + index : nullptr;
        if (mask == 0xF) {
            StoreUnitsAsBytes4(p, shaded[0], shaded[1], shaded[2], shaded[3]);
            if (depthSlots) quad.Depth().Store(depthSlots);
            return;
        }
        float d[4];
        quad.Depth().Store(d);
        for (int i = 0; i < 4; ++i) {
            if (!(mask >> i & 1)) continue;
            StoreUnitsAsBytes(p + 4 * i, shaded[i]);
            if (depthSlots) depthSlots[i] = d[i];
        }
    }

    // Raw room, made into quads and colours only as groups arrive: a whole array would be cleared per triangle.
    FragmentQuad* Quads() { return std::launder(reinterpret_cast<FragmentQuad*>(quadBytes)); }
    QuadColors* Colors() { return std::launder(reinterpret_cast<QuadColors*>(colorBytes)); }

    const RowPass& pass;
    alignas(FragmentQuad) unsigned char quadBytes[kCapacity * sizeof(FragmentQuad)];
    alignas(QuadColors) unsigned char colorBytes[kCapacity * sizeof(QuadColors)];
    int count = 0;
};

// Four pixels of a row per step. Each edge's value is monotonic along a row (float rounding keeps the order), so
// a row's covered pixels are one run: the groups start at its first pixel and the row ends after its last.
void RasterizeRows(const RowPass& pass, int rowBegin, int rowEnd) {
    using PixelLanes::F4;
    using PixelLanes::I4;
    using PixelLanes::Splat;
    const ScreenTriangle& triangle = pass.triangle;
    const int yBegin = std::max(triangle.yBegin, rowBegin);
    const int yEnd = std::min(triangle.yEnd, rowEnd);
    const I4 laneOffsets(0, 1, 2, 3);
    const EdgeLanes edge0(triangle.edges[0]);
    const EdgeLanes edge1(triangle.edges[1]);
    const EdgeLanes edge2(triangle.edges[2]);
    QuadBatch batch(pass);
    for (int y = yBegin; y < yEnd; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        const F4 row0 = edge0.RowTerm(py);
        const F4 row1 = edge1.RowTerm(py);
        const F4 row2 = edge2.RowTerm(py);
        bool inRun = false;
        for (int x = triangle.xBegin; x < triangle.xEnd;) {
            const int lanes = std::min(4, triangle.xEnd - x);
            const F4 px = ToFloat(I4::Splat(x) + laneOffsets) + Splat(0.5f);
            const F4 e0 = edge0.At(px, row0);
            const F4 e1 = edge1.At(px, row1);
            const F4 e2 = edge2.At(px, row2);
            const I4 covered =
                edge0.Covers(e0) & edge1.Covers(e1) & edge2.Covers(e2) & (I4::Splat(lanes) > laneOffsets);
            const int bits = MaskBits(covered);
            if (bits == 0) {
                if (inRun) break;
                x += 4;
                continue;
            }
            if (!inRun) {
                inRun = true;
                const int first = std::countr_zero(static_cast<unsigned>(bits));
                if (first > 0) {
                    x += first;
                    continue;
                }
            }
            batch.Add(x, y, lanes, e0, e1, e2, covered);
            if ((bits & (1 << (lanes - 1))) == 0) break;
            x += 4;
        }
    }
    batch.Flush();
}

bool BindsTexture(const MaterialPropertyBag& bag, const Texture* texture) {
    for (const auto& entry : bag.entries()) {
        if (entry.type == ShaderPropertyType::Texture && entry.texture.Get() == texture) return true;
    }
    return false;
}

MeshUnlitKernel& FallbackKernel() {
    static MeshUnlitKernel kernel;
    return kernel;
}

}  // namespace

void Rasterizer::DrawMesh(const Target& target, const Mesh& mesh, std::span<const Vector3> positions,
                          const Matrix4x4& objectToWorld, const Matrix4x4& worldToClip, const Material& material,
                          int pass) {
    RenderTexture* texture = target.texture;
    if (!texture) return;
    const PixelRect viewport = target.viewport.Intersect({0, 0, texture->width(), texture->height()});
    if (viewport.IsEmpty()) return;
    const std::vector<int>& indices = mesh.triangles();
    if (indices.empty()) return;
    Buffers& scratch = Scratch();

    // A material that reads the texture it draws into reads it as it was before this draw.
    TextureSampler snapshotSampler;
    const TextureSampler* snapshot = nullptr;
    std::span<uint8_t> pixels = texture->colorBuffer();
    if (BindsTexture(material.properties(), texture)) {
        scratch.snapshot.assign(pixels.begin(), pixels.end());
        snapshotSampler = TextureSampler(scratch.snapshot.data(), texture->width(), texture->height(),
                                         TextureFormat::RGBA32, texture->filterMode(), texture->wrapMode());
        snapshot = &snapshotSampler;
    }
    const KernelContext context(material, *texture, pass, snapshot);
    Shader* shader = material.shader().Get();
    MeshKernel* kernel = shader ? dynamic_cast<MeshKernel*>(&shader->kernel()) : nullptr;
    if (!kernel) kernel = &FallbackKernel();
    kernel->BeginDraw(context);
    const MeshCull cull = kernel->cull(context);
    const MeshBlend blend = kernel->blend(context);

    // Vertex stage.
    const std::vector<Vector3>& own = mesh.vertices();
    const std::span<const Vector3> points = positions.size() == own.size() ? positions : std::span<const Vector3>(own);
    const std::vector<Vector3>& normals = mesh.normals();
    const std::vector<Color>& colors = mesh.colors();
    const std::vector<Vector2>& uv = mesh.uv();
    const Matrix4x4 worldToObject = objectToWorld.inverse();
    scratch.vertices.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        ClipVertex& v = scratch.vertices[i];
        v.world = objectToWorld.MultiplyPoint3x4(points[i]);
        v.clip = worldToClip * Vector4(v.world.x, v.world.y, v.world.z, 1.0f);
        if (normals.empty()) {
            v.normal = Vector3::zero;
        } else {
            // The inverse transpose keeps normals perpendicular under non-uniform scale.
            const Vector3 n = normals[i];
            v.normal = Vector3(worldToObject.m00 * n.x + worldToObject.m10 * n.y + worldToObject.m20 * n.z,
                               worldToObject.m01 * n.x + worldToObject.m11 * n.y + worldToObject.m21 * n.z,
                               worldToObject.m02 * n.x + worldToObject.m12 * n.y + worldToObject.m22 * n.z);
        }
        v.color = colors.empty() ? kWhite : colors[i];
        v.uv = uv.empty() ? Vector2::zero : uv[i];
    }

    // Triangle set-up, spread over threads: each mesh triangle fills its own slots, which stay in mesh order; an
    // unused slot's rows are empty.
    const size_t slots = indices.size() / 3 * kMostPieces;
    // Grown, never shrunk: a resize up would clear every slot again.
    if (scratch.triangles.size() < slots) scratch.triangles.resize(slots);
    scratch.rowSpans.resize(slots);
    KernelRunner::ParallelRows(0, static_cast<int>(indices.size() / 3), kSetUpWork, [&](int begin, int end) {
        for (size_t t = static_cast<size_t>(begin); t < static_cast<size_t>(end); ++t) {
            const ClipVertex* corners[3] = {&scratch.vertices[static_cast<size_t>(indices[t * 3])],
                                            &scratch.vertices[static_cast<size_t>(indices[t * 3 + 1])],
                                            &scratch.vertices[static_cast<size_t>(indices[t * 3 + 2])]};
            ScreenTriangle* pieces = &scratch.triangles[t * kMostPieces];
            const int count = SetUpClipped(corners, viewport, cull, pieces);
            for (int piece = 0; piece < kMostPieces; ++piece) {
                scratch.rowSpans[t * kMostPieces + static_cast<size_t>(piece)] =
                    piece < count ? RowSpan{pieces[piece].yBegin, pieces[piece].yEnd} : RowSpan{0, 0};
            }
        }
    });

    uint8_t* colorBytes = pixels.data();
    const int width = texture->width();
    const std::span<const ScreenTriangle> triangles(scratch.triangles.data(), slots);
    float* depthBuffer = target.depth.empty() ? nullptr : target.depth.data();
    const std::vector<RowSpan>& rowSpans = scratch.rowSpans;
    KernelRunner::ParallelRows(
        viewport.y, viewport.yMax(), static_cast<long long>(viewport.width) * 2, [&](int rowBegin, int rowEnd) {
            for (size_t t = 0; t < triangles.size(); ++t) {
                if (rowSpans[t].end <= rowBegin || rowSpans[t].begin >= rowEnd) continue;
                const CornerLanes corners = MakeCornerLanes(triangles[t]);
                RasterizeRows({triangles[t], corners, depthBuffer, colorBytes, width, context, *kernel, blend},
                              rowBegin, rowEnd);
            }
        });
}

void Rasterizer::SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection) {
    Immediate().view = view;
    Immediate().projection = projection;
}

Matrix4x4 Rasterizer::viewMatrix() { return Immediate().view; }

Matrix4x4 Rasterizer::projectionMatrix() { return Immediate().projection; }

void Rasterizer::DrawMeshNow(Ref<Mesh> mesh, const Matrix4x4& matrix, int subMeshIndex) {
    const Mesh* drawn = mesh.Get();
    if (!drawn) throw Core::ArgumentNullException("mesh", "DrawMeshNow needs a mesh.");
    if (subMeshIndex < 0 || subMeshIndex >= drawn->subMeshCount()) {
        // As on the device: a bad sub-mesh is reported and skipped, so a loop over a renderer's materials goes on.
        Debug::LogError("DrawMeshNow: the mesh \"" + drawn->name() + "\" has no sub-mesh " +
                        std::to_string(subMeshIndex) + ".");
        return;
    }
    const Material::ActivePass active = Material::activePass();
    const Material* material = active.material.Get();
    if (!material) throw Core::InvalidOperationException("DrawMeshNow needs a material pass: call SetPass first.");
    RenderTexture* texture = RenderTexture::active().Get();
    if (!texture) return;
    texture->Create();
    Target target;
    target.texture = texture;
    target.depth = texture->depthBuffer();
    target.viewport = {0, 0, texture->width(), texture->height()};
    const ImmediateMatrices& matrices = Immediate();
    DrawMesh(target, *drawn, {}, matrix, matrices.projection * matrices.view, *material, active.pass);
}

}  // namespace Engine
