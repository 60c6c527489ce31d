// Scan conversion and blending of canvas meshes; rectangles and solid colours take the short paths.
#include "engine/ui/CanvasRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/KernelRunner.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RowSampler.h"

namespace Engine::UI::Detail {

namespace {

using Vertex = CanvasRasterizer::Vertex;
using Primitive = CanvasRasterizer::Primitive;
using Command = CanvasRasterizer::Command;

constexpr float kAlignTolerance = 1e-3f;  // pixels a quad's edges may be off axis and still count as a rectangle

int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

bool Finite(const Vertex& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The first pixel whose centre lies at or after the edge.
int FirstCentreAtOrAfter(float edge) { return CeilToInt(edge - 0.5f); }

inline void Blend(uint8_t* p, float r, float g, float b, float a) {
    using PixelMath::kByteToUnit;
    using PixelMath::UnitToByte;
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
    p[3] = UnitToByte(a + kByteToUnit[p[3]] * keep);
}

// The colour a plain command gives a pixel from its texel and vertex colour.
inline void ShadeTexel(const Command& command, uint8_t* p, const Color& texel, const Color& color) {
    if (command.coverage) {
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
        PixelMath::StoreRgba8(pattern, Color(color.r, color.g, color.b, 1.0f));
        for (int x = x0; x < x1; ++x) std::memcpy(row + x * 4, pattern, 4);
        return;
    }
    for (int x = x0; x < x1; ++x) Blend(row + x * 4, color.r, color.g, color.b, color.a);
}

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
    texels.Locate(UAt(primitive, x0), first, weight);
    texels.Locate(UAt(primitive, x1 - 1), last, weight);
    if (first > last) std::swap(first, last);
    const int count = last - first + 2;
    if (count > 2 * (x1 - x0) + 8) {
        for (int x = x0; x < x1; ++x) ShadePlain(command, row + x * 4, UAt(primitive, x), v, tint);
        return;
    }
    thread_local std::vector<Color> columns;
    columns.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const Color texel = texels.Column(first + i);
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

struct MaterialShading {
    const MeshKernel* kernel = nullptr;
    const KernelContext* context = nullptr;
};

void ShadeRow(const Primitive& primitive, const Command& command, const MaterialShading& shading, uint8_t* row, int y) {
    const float cy = static_cast<float>(y) + 0.5f;
    if (primitive.rect) {
        const int x0 = primitive.x0;
        const int x1 = primitive.x1;
        if (command.solid && !shading.kernel) {
            SolidRectRow(row, x0, x1, primitive.color);
            return;
        }
        const float v = primitive.v0 + cy * primitive.dv;
        if (!shading.kernel && RowSampler::Handles(command.sampler)) {
            TexturedRectRow(primitive, command, row, v);
            return;
        }
        for (int x = x0; x < x1; ++x) {
            const float u = primitive.u0 + (static_cast<float>(x) + 0.5f) * primitive.du;
            if (shading.kernel) {
                Fragment fragment;
                fragment.uv = Vector2(u, v);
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
            inside = inside && (at > 0.0f || (at == 0.0f && primitive.inclusive[i]));
        }
        if (!inside) continue;
        float a[6];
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

bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

const MeshKernel* FragmentStage(const Material* material) {
    if (!material) return nullptr;
    Shader* shader = material->shader().Get();
    return shader ? dynamic_cast<const MeshKernel*>(&shader->kernel()) : nullptr;
}

}  // namespace

void CanvasRasterizer::Begin(RenderTexture& texture, const PixelRect& viewport, const Matrix4x4& worldToClip) {
    target = &texture;
    texture.Create();
    area = viewport.Intersect({0, 0, texture.width(), texture.height()});
    clipMatrix = worldToClip;
    primitives.clear();
    commands.clear();
}

void CanvasRasterizer::AddRenderer(Renderer& renderer) {
    Command command;
    command.renderer = &renderer;
    command.primitivesBegin = command.primitivesEnd = static_cast<int>(primitives.size());
    commands.push_back(command);
}

void CanvasRasterizer::AddMesh(const VertexHelper& mesh, const Matrix4x4& toPixels, float alpha,
                               const Ref<Texture>& texture, bool coverage, const Ref<Material>& material,
                               const PixelRect& clip) {
    if (!target || !(alpha > 0.0f) || mesh.currentIndexCount() < 3) return;
    const PixelRect bounds = clip.Intersect(area);
    if (bounds.IsEmpty()) return;
    Command command;
    const Texture* picture = texture.Get();
    command.solid = !picture || picture == Texture2D::whiteTexture().Get();
    if (!command.solid) command.sampler = picture->sampler();
    command.solid = command.solid || !command.sampler;
    command.coverage = coverage;
    if (FragmentStage(material.Get())) {
        command.material = material;
        command.texture = texture;
    }
    command.primitivesBegin = static_cast<int>(primitives.size());
    const int index = static_cast<int>(commands.size());

    transformed.resize(static_cast<size_t>(mesh.currentVertCount()));
    const auto vertices = mesh.vertices();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const UIVertex& source = vertices[i];
        const Vector4 p = toPixels * Vector4(source.position.x, source.position.y, source.position.z, 1.0f);
        Vertex& out = transformed[i];
        // A point at or behind the eye has no place on the picture; its triangles are dropped.
        const float w = p.w > 1e-6f ? p.w : std::nanf("");
        out.x = p.x / w;
        out.y = p.y / w;
        out.u = source.uv0.x;
        out.v = source.uv0.y;
        out.color = Color(source.color.r, source.color.g, source.color.b, source.color.a * alpha);
    }
    const auto indices = mesh.indices();
    const size_t count = indices.size() - indices.size() % 3;
    for (size_t i = 0; i < count;) {
        const int q = indices[i];
        const bool quadPattern = i + 6 <= count && indices[i + 1] == q + 1 && indices[i + 2] == q + 2 &&
                                 indices[i + 3] == q + 2 && indices[i + 4] == q + 3 && indices[i + 5] == q;
        if (quadPattern && AddRect(&transformed[static_cast<size_t>(q)], index, bounds)) {
            i += 6;
            continue;
        }
        AddTriangle(transformed[static_cast<size_t>(indices[i])], transformed[static_cast<size_t>(indices[i + 1])],
                    transformed[static_cast<size_t>(indices[i + 2])], index, bounds);
        i += 3;
    }
    command.primitivesEnd = static_cast<int>(primitives.size());
    if (command.primitivesEnd > command.primitivesBegin) commands.push_back(command);
}

bool CanvasRasterizer::AddRect(const Vertex* quad, int command, const PixelRect& clip) {
    const Vertex& a = quad[0];
    const Vertex& b = quad[1];
    const Vertex& c = quad[2];
    const Vertex& d = quad[3];
    if (!Finite(a) || !Finite(b) || !Finite(c) || !Finite(d)) return true;  // nothing to draw
    const bool aligned = std::fabs(a.x - b.x) < kAlignTolerance && std::fabs(c.x - d.x) < kAlignTolerance &&
                         std::fabs(b.y - c.y) < kAlignTolerance && std::fabs(a.y - d.y) < kAlignTolerance;
    const bool uvAligned = a.u == b.u && c.u == d.u && b.v == c.v && a.v == d.v;
    if (!aligned || !uvAligned || !SameColor(a.color, b.color) || !SameColor(a.color, c.color) ||
        !SameColor(a.color, d.color)) {
        return false;
    }
    const float left = std::min(a.x, c.x);
    const float right = std::max(a.x, c.x);
    const float bottom = std::min(a.y, b.y);
    const float top = std::max(a.y, b.y);
    Primitive p;
    p.command = command;
    p.rect = true;
    p.x0 = std::max(FirstCentreAtOrAfter(left), clip.x);
    p.x1 = std::min(FirstCentreAtOrAfter(right), clip.xMax());
    p.y0 = std::max(FirstCentreAtOrAfter(bottom), clip.y);
    p.y1 = std::min(FirstCentreAtOrAfter(top), clip.yMax());
    if (p.x0 >= p.x1 || p.y0 >= p.y1) return true;
    p.du = (c.x != a.x) ? (c.u - a.u) / (c.x - a.x) : 0.0f;
    p.u0 = a.u - a.x * p.du;
    p.dv = (b.y != a.y) ? (b.v - a.v) / (b.y - a.y) : 0.0f;
    p.v0 = a.v - a.y * p.dv;
    p.color = a.color;
    primitives.push_back(p);
    return true;
}

void CanvasRasterizer::AddTriangle(const Vertex& a, const Vertex& first, const Vertex& second, int command,
                                   const PixelRect& clip) {
    if (!Finite(a) || !Finite(first) || !Finite(second)) return;
    float det = (first.x - a.x) * (second.y - a.y) - (second.x - a.x) * (first.y - a.y);
    if (!(std::fabs(det) > 1e-12f)) return;
    // Counter-clockwise order puts the inside to the left of every edge.
    const Vertex& b = det > 0.0f ? first : second;
    const Vertex& c = det > 0.0f ? second : first;
    det = std::fabs(det);
    Primitive p;
    p.command = command;
    p.x0 = std::max(static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))), clip.x);
    p.x1 = std::min(CeilToInt(std::max({a.x, b.x, c.x})), clip.xMax());
    p.y0 = std::max(static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))), clip.y);
    p.y1 = std::min(CeilToInt(std::max({a.y, b.y, c.y})), clip.yMax());
    if (p.x0 >= p.x1 || p.y0 >= p.y1) return;
    const Vertex* corners[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        const Vertex& from = *corners[i];
        const Vertex& to = *corners[(i + 1) % 3];
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        p.edge[i][0] = -dy;
        p.edge[i][1] = dx;
        p.edge[i][2] = dy * from.x - dx * from.y;
        // A centre exactly on an edge belongs to one side only: the rule flips with the edge's direction.
        p.inclusive[i] = dy < 0.0f || (dy == 0.0f && dx > 0.0f);
    }
    const float values[3][6] = {{a.u, a.v, a.color.r, a.color.g, a.color.b, a.color.a},
                                {b.u, b.v, b.color.r, b.color.g, b.color.b, b.color.a},
                                {c.u, c.v, c.color.r, c.color.g, c.color.b, c.color.a}};
    const float bx = b.x - a.x;
    const float by = b.y - a.y;
    const float cx = c.x - a.x;
    const float cy = c.y - a.y;
    for (int k = 0; k < 6; ++k) {
        const float db = values[1][k] - values[0][k];
        const float dc = values[2][k] - values[0][k];
        const float ddx = (db * cy - dc * by) / det;
        const float ddy = (dc * bx - db * cx) / det;
        p.plane[k][0] = ddx;
        p.plane[k][1] = ddy;
        p.plane[k][2] = values[0][k] - ddx * a.x - ddy * a.y;
    }
    primitives.push_back(p);
}

void CanvasRasterizer::DrawPrimitives(int begin, int end) {
    if (begin >= end) return;
    const Command& first = commands[static_cast<size_t>(primitives[static_cast<size_t>(begin)].command)];
    MaterialShading shading;
    std::optional<KernelContext> context;
    Ref<Texture> previous;
    if (first.material) {
        // The kernel reads "_MainTex" when the draw begins; the material gets its own texture back right after.
        Material& material = *first.material;
        previous = material.mainTexture();
        material.SetMainTexture(first.texture);
        context.emplace(material, *target, 0, nullptr);
        shading.kernel = FragmentStage(&material);
        shading.context = &*context;
        const_cast<MeshKernel*>(shading.kernel)->BeginDraw(*context);
        material.SetMainTexture(previous);
    }
    uint8_t* pixels = target->colorBuffer().data();
    const int width = target->width();
    KernelRunner::ParallelRows(
        area.y, area.yMax(), static_cast<long long>(area.width) * 4, [&](int rowBegin, int rowEnd) {
            for (int i = begin; i < end; ++i) {
                const Primitive& primitive = primitives[static_cast<size_t>(i)];
                const int y0 = std::max(primitive.y0, rowBegin);
                const int y1 = std::min(primitive.y1, rowEnd);
                const Command& command = commands[static_cast<size_t>(primitive.command)];
                for (int y = y0; y < y1; ++y) {
                    ShadeRow(primitive, command, shading, pixels + static_cast<size_t>(y) * width * 4, y);
                }
            }
        });
}

void CanvasRasterizer::Flush() {
    if (!target) return;
    size_t at = 0;
    while (at < commands.size()) {
        Command& command = commands[at];
        if (command.renderer) {
            Renderer& renderer = *command.renderer;
            if (const Mesh* mesh = renderer.DrawnMesh(); mesh && Engine::Detail::IsAlive(renderer)) {
                Rasterizer::Target drawTarget;
                drawTarget.texture = target;
                drawTarget.viewport = area;
                const Matrix4x4 objectToWorld = renderer.DrawnLocalToWorld();
                for (const Ref<Material>& slot : renderer.sharedMaterials()) {
                    const Material* material = slot.Get();
                    if (!material) continue;
                    for (int pass = 0; pass < std::max(1, material->passCount()); ++pass) {
                        Rasterizer::DrawMesh(drawTarget, *mesh, renderer.DrawnVertices(), objectToWorld, clipMatrix,
                                             *material, pass);
                    }
                }
            }
            ++at;
            continue;
        }
        // Plain commands run together; a material command runs alone, its kernel holding that draw's state.
        size_t last = at + 1;
        if (!command.material) {
            while (last < commands.size() && !commands[last].renderer && !commands[last].material) ++last;
        }
        DrawPrimitives(command.primitivesBegin, commands[last - 1].primitivesEnd);
        at = last;
    }
    primitives.clear();
    commands.clear();
}

}  // namespace Engine::UI::Detail
