// Canvas meshes to primitives: vertices to pixels, quads that stay axis-aligned to rectangles, the rest to
// triangles; then the queue drawn in order, rows spread over threads.
#include "engine/ui/CanvasRasterizer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/render/KernelRunner.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasShading.h"

namespace Engine::UI::Detail {

namespace {

using Vertex = CanvasRasterizer::Vertex;
using Primitive = CanvasRasterizer::Primitive;
using Command = CanvasRasterizer::Command;

// Collects canvas meshes and renderers as commands, then draws them in the order they were added.
// Begin sets the target, the drawable area and the matrix, and has to come first, since without a
// target AddMesh adds nothing and Flush returns at once. AddMesh projects vertices to pixels and
// appends rectangles or triangles to one shared list, of which each command owns a contiguous
// range. Flush walks the commands, hands renderers to the general rasterizer, draws the primitive
// ranges in row bands, and empties both lists.
constexpr float kAlignTolerance = 1e-3f;  // pixels a quad's edges may be off axis and still count as a rectangle

int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

// Also catches points behind the eye, whose coordinates AddMesh turns into NaN.
bool Finite(const Vertex& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The first pixel whose centre lies at or after the edge.
int FirstCentreAtOrAfter(float edge) { return CeilToInt(edge - 0.5f); }

bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Null without a material or shader, or when the kernel is not a mesh kernel; AddMesh then leaves
// the material out and the mesh draws as a plain command.
const MeshKernel* FragmentStage(const Material* material) {
    if (!material) return nullptr;
    Shader* shader = material->shader().Get();
    return shader ? dynamic_cast<const MeshKernel*>(&shader->kernel()) : nullptr;
}

}  // namespace

void CanvasRasterizer::Begin(RenderTexture& texture, const PixelRect& viewport, const Matrix4x4& worldToClip) {
    // Only the address is kept, so the texture must outlive the last Flush that draws into it.
    target = &texture;
    texture.Create();
    // Meshes are clipped to this area, which keeps their pixel bounds inside the texture.
    area = viewport.Intersect({0, 0, texture.width(), texture.height()});
    clipMatrix = worldToClip;
    primitives.clear();
    commands.clear();
}

void CanvasRasterizer::AddRenderer(Renderer& renderer) {
    Command command;
    command.renderer = &renderer;
    // An empty range: the command only marks the renderer's place in the order. The renderer is
    // held by address until Flush.
    command.primitivesBegin = command.primitivesEnd = static_cast<int>(primitives.size());
    commands.push_back(command);
}

void CanvasRasterizer::AddMesh(const VertexHelper& mesh, const Matrix4x4& toPixels, float alpha,
                               const Ref<Texture>& texture, bool coverage, const Ref<Material>& material,
                               const PixelRect& clip) {
    // Written as a negated comparison so that a NaN alpha is turned away along with zero and
    // negative ones.
    if (!target || !(alpha > 0.0f) || mesh.currentIndexCount() < 3) return;
    const PixelRect bounds = clip.Intersect(area);
    if (bounds.IsEmpty()) return;
    Command command;
    const Texture* picture = texture.Get();
    command.solid = !picture || picture == Texture2D::whiteTexture().Get();
    if (!command.solid) command.sampler = picture->sampler();
    command.solid = command.solid || !command.sampler;
    command.coverage = coverage;
    // A stored material is what makes Flush run this command alone, so it is set only when there
    // is a kernel to run.
    if (FragmentStage(material.Get())) {
        command.material = material;
        command.texture = texture;
    }
    command.primitivesBegin = static_cast<int>(primitives.size());
    // The position this command will take if it is pushed at the end. Nothing else may push a
    // command before then, or the primitives would point at the wrong one.
    const int index = static_cast<int>(commands.size());

    transformed.resize(static_cast<size_t>(mesh.currentVertCount()));
    const auto vertices = mesh.vertices();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const UIVertex& source = vertices[i];
        const Vector4 p = toPixels * Vector4(source.position.x, source.position.y, source.position.z, 1.0f);
        Vertex& out = transformed[i];
        // A point at or behind the eye has no place on the picture; its triangles are dropped.
        const float w = p.w > 1e-6f ? p.w : std::nanf("");
        // A NaN w makes both coordinates NaN, which AddRect and AddTriangle reject.
        out.x = p.x / w;
        out.y = p.y / w;
        out.u = source.uv0.x;
        out.v = source.uv0.y;
        out.color = Color(source.color.r, source.color.g, source.color.b, source.color.a * alpha);
    }
    const auto indices = mesh.indices();
    // Drops a trailing incomplete triangle, so the three reads below stay within the indices.
    const size_t count = indices.size() - indices.size() % 3;
    for (size_t i = 0; i < count;) {
        // Looks for two triangles over four consecutive vertices, such as 4, 5, 6, 6, 7, 4 with q
        // = 4.
        const int q = indices[i];
        const bool quadPattern = i + 6 <= count && indices[i + 1] == q + 1 && indices[i + 2] == q + 2 &&
                                 indices[i + 3] == q + 2 && indices[i + 4] == q + 3 && indices[i + 5] == q;
        // True means the quad is dealt with, even if nothing was visible. On false only its first
        // triangle is added here, and the next turn of the loop adds the second.
        if (quadPattern && AddRect(&transformed[static_cast<size_t>(q)], index, bounds)) {
            i += 6;
            continue;
        }
        AddTriangle(transformed[static_cast<size_t>(indices[i])], transformed[static_cast<size_t>(indices[i + 1])],
                    transformed[static_cast<size_t>(indices[i + 2])], index, bounds);
        i += 3;
    }
    command.primitivesEnd = static_cast<int>(primitives.size());
    // A command without primitives is dropped; no primitive refers to its index, so the next
    // command can take it.
    if (command.primitivesEnd > command.primitivesBegin) commands.push_back(command);
}

// Expects the corners in order around the quad, with a and b on one vertical side and c and d on
// the other. Returns false only when the shape, texture coordinates or colours need triangles.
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
    // Taking the minimum and maximum lets mirrored quads through; the signed slopes below keep
    // their picture mirrored.
    const float left = std::min(a.x, c.x);
    const float right = std::max(a.x, c.x);
    const float bottom = std::min(a.y, b.y);
    const float top = std::max(a.y, b.y);
    Primitive p;
    p.command = command;
    p.rect = true;
    // Ends are exclusive and both edges use the same rounding. Edges at 10.2 and 12.5 cover
    // columns 10 and 11, and a neighbour starting at 12.5 begins at column 12, leaving no gap or
    // overlap.
    p.x0 = std::max(FirstCentreAtOrAfter(left), clip.x);
    p.x1 = std::min(FirstCentreAtOrAfter(right), clip.xMax());
    p.y0 = std::max(FirstCentreAtOrAfter(bottom), clip.y);
    p.y1 = std::min(FirstCentreAtOrAfter(top), clip.yMax());
    if (p.x0 >= p.x1 || p.y0 >= p.y1) return true;
    // Stores u as a line over x, u0 + x * du. With u going from 0 to 1 between x = 10 and 20, du
    // is 0.1 and u0 is -1, so x = 15 gives 0.5.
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
    // Twice the signed area; its sign tells the winding, and a value near zero means there is no
    // area to fill or divide by.
    float det = (first.x - a.x) * (second.y - a.y) - (second.x - a.x) * (first.y - a.y);
    if (!(std::fabs(det) > 1e-12f)) return;
    // Counter-clockwise order puts the inside to the left of every edge.
    const Vertex& b = det > 0.0f ? first : second;
    const Vertex& c = det > 0.0f ? second : first;
    det = std::fabs(det);
    Primitive p;
    p.command = command;
    // The box is rounded outwards and only limits the search; the edge functions decide which
    // pixels are inside.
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
        // The edge as a linear function of x and y, positive to its left. From (0, 0) to (4, 0) it
        // is 4 * y, positive above. With counter-clockwise corners, left and bottom edges come out
        // inclusive, the same choice AddRect's rounding makes.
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
    // Fits a plane through the three corner values of each attribute. For corners (0, 0), (4, 0),
    // (0, 4) with u of 0, 1, 0, det is 16, ddx is 4 / 16 = 0.25 and ddy is 0. The division relies
    // on det having been made positive together with the corner swap.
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
    // The first primitive's command decides the material for the whole range, so a range must
    // never mix a material command with others.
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
            // Each band goes through all the primitives in list order and draws only its own rows,
            // so overlapping elements blend in the same order however the rows are divided.
            for (int i = begin; i < end; ++i) {
                const Primitive& primitive = primitives[static_cast<size_t>(i)];
                const int y0 = std::max(primitive.y0, rowBegin);
                const int y1 = std::min(primitive.y1, rowEnd);
                const Command& command = commands[static_cast<size_t>(primitive.command)];
                for (int y = y0; y < y1; ++y) {
                    // Four bytes per pixel, with rows stored one after another from y = 0.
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
                // Every material slot draws the whole mesh, one after another; empty slots are
                // skipped, and a material reporting no passes still gets one.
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
        // Ranges were appended in command order without gaps, so one span from the first begin to
        // the last end covers the whole run.
        DrawPrimitives(command.primitivesBegin, commands[last - 1].primitivesEnd);
        at = last;
    }
    // The target, area and matrix stay set, so more can be added and flushed without another
    // Begin.
    primitives.clear();
    commands.clear();
}

}  // namespace Engine::UI::Detail
