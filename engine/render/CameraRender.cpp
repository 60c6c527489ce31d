// Camera::Render: clear, gather and order the visible renderers, hand each to the rasterizer, then the canvases.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/KernelRunner.h"
#include "engine/render/MeshKernel.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/CanvasRendering.h"

namespace Engine {

namespace {

// The sort keys of one renderer, read once while gathering so that comparisons don't have to call
// back into it. The pointer is borrowed for the running render only.
struct DrawItem {
    Renderer* renderer;
    bool blended;
    int sortingLayer;
    int sortingOrder;
    float viewDepth;
    // Index in the renderer list, unique per item, which settles ties.
    size_t creation;
};

// Kept between renders so the vectors reuse their memory. current also serves as the guard against
// nested renders.
struct RenderState {
    Ref<Camera> current;
    std::vector<DrawItem> items;
    std::vector<float> depth;  // for targets without a depth buffer of their own
};

RenderState& State() {
    static RenderState state;
    return state;
}

// Decides which half of the draw order a renderer belongs to. A missing material or shader, or a
// kernel that isn't a MeshKernel, counts as opaque.
bool IsBlended(const Material* material, const RenderTexture& target) {
    if (!material) return false;
    Shader* shader = material->shader().Get();
    auto* kernel = shader ? dynamic_cast<MeshKernel*>(&shader->kernel()) : nullptr;
    if (!kernel) return false;
    const KernelContext context(*material, target, 0, nullptr);
    return kernel->blend(context) == MeshBlend::Alpha;
}

// The creation index differs for every item, so equal keys still have one fixed order even though
// std::sort is not stable. Opaque items at depths 4 and 10 draw as 4, 10; blended ones as 10, 4,
// so that nearer surfaces mix over what is behind them.
bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.blended != b.blended) return !a.blended;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.viewDepth != b.viewDepth) return a.blended ? a.viewDepth > b.viewDepth : a.viewDepth < b.viewDepth;
    return a.creation < b.creation;
}

// The cast truncates toward zero, so this rounds to nearest only for non-negative values, which is
// what pixelRect() supplies.
int RoundPixel(float value) { return static_cast<int>(value + 0.5f); }

// Sixteen copies of a four-byte value.
struct Block {
    uint8_t bytes[64];

    explicit Block(const void* value) {
        for (int i = 0; i < 64; i += 4) std::memcpy(bytes + i, value, 4);
    }
    // Fills count four-byte values from p, a whole block per copy.
    void Fill(uint8_t* p, size_t count) const {
        const size_t total = count * 4;
        size_t done = 0;
        for (; done + sizeof bytes <= total; done += sizeof bytes) std::memcpy(p + done, bytes, sizeof bytes);
        std::memcpy(p + done, bytes, total - done);
    }
};

// Rows spread over the kernel threads: a large target's clear is most of a frame's work outside the rasterizer.
void ClearRect(RenderTexture& texture, const PixelRect& area, bool clearColor, Color color, std::span<float> depth) {
    const size_t width = static_cast<size_t>(texture.width());
    const size_t count = static_cast<size_t>(area.width);
    uint8_t pattern[4];
    PixelMath::StoreRgba8(pattern, color);
    const Block colorBlock(pattern);
    const float far = 1.0f;
    const Block depthBlock(&far);
    // A null pointer marks a buffer that is to be left alone; with both null there is no work to
    // hand to the threads.
    uint8_t* pixels = clearColor ? texture.colorBuffer().data() : nullptr;
    auto* depths = depth.empty() ? nullptr : reinterpret_cast<uint8_t*>(depth.data());
    if (!pixels && !depths) return;
    // Each row range touches only its own rows, so the threads need no lock. The area must already
    // lie inside the texture, since nothing is checked here.
    KernelRunner::ParallelRows(area.y, area.yMax(), area.width, [&](int rowBegin, int rowEnd) {
        for (int y = rowBegin; y < rowEnd; ++y) {
            // One byte offset serves both buffers because a colour and a depth value each take
            // four bytes. Pixel (10, 2) at width 100 is at (200 + 10) * 4 = 840.
            const size_t offset = (static_cast<size_t>(y) * width + static_cast<size_t>(area.x)) * 4;
            if (pixels) colorBlock.Fill(pixels + offset, count);
            if (depths) depthBlock.Fill(depths + offset, count);
        }
    });
}

}  // namespace

Ref<Camera> Camera::current() { return State().current; }

void Camera::Render() {
    RenderState& state = State();
    // Tested before the target, so a nested call throws even for a camera that has nothing to draw
    // into.
    if (state.current) throw Core::InvalidOperationException("A camera cannot render while another is rendering.");
    RenderTexture* texture = target.Get();
    if (!texture || !Detail::IsAlive(*this)) return;
    texture->Create();

    const Rect pixels = pixelRect();
    const int x0 = RoundPixel(pixels.x);
    const int y0 = RoundPixel(pixels.y);
    // Edges are rounded rather than the size, so neighbouring cameras meet exactly. On a target
    // 101 wide split at 0.5, the shared edge 50.5 becomes 51 for both: one covers 0..51, the other
    // 51..101.
    PixelRect area{x0, y0, RoundPixel(pixels.xMax()) - x0, RoundPixel(pixels.yMax()) - y0};
    area = area.Intersect({0, 0, texture->width(), texture->height()});
    if (area.IsEmpty()) return;

    std::span<float> depth = texture->depthBuffer();
    const bool ownDepth = depth.empty();
    if (ownDepth) {
        // Sized for the whole texture, not just the area, so it is addressed by the same row and
        // column as the colour buffer. resize() keeps old contents, hence the forced clear below.
        state.depth.resize(static_cast<size_t>(texture->width()) * static_cast<size_t>(texture->height()));
        depth = state.depth;
    }
    const bool clearColor = clear == CameraClearFlags::Skybox || clear == CameraClearFlags::SolidColor;
    // A buffer of our own holds nothing from before, so it is always cleared.
    const bool clearDepth = clear != CameraClearFlags::Nothing || ownDepth;
    ClearRect(*texture, area, clearColor, background, clearDepth ? depth : std::span<float>());

    const Matrix4x4 view = worldToCameraMatrix();
    const Matrix4x4 projection = projectionMatrix();
    const Matrix4x4 worldToClip = projection * view;

    // Marked as rendering before any renderer is asked to prepare, so a Render() from there is refused too
    // rather than reusing this render's lists.
    const Matrix4x4 previousView = Rasterizer::viewMatrix();
    const Matrix4x4 previousProjection = Rasterizer::projectionMatrix();
    state.current = Ref<Camera>(this);
    Rasterizer::SetViewProjection(view, projection);
    // Undoes the global state on every way out, exceptions included. If current stayed set, every
    // later Render() would be refused.
    struct Restore {
        RenderState& state;
        Matrix4x4 view;
        Matrix4x4 projection;
        ~Restore() {
            state.current.Reset();
            Rasterizer::SetViewProjection(view, projection);
        }
    } restore{state, previousView, previousProjection};

    UI::CanvasRendering::PrepareForCamera(*this);
    state.items.clear();
    const auto& renderers = Detail::AllRenderers();
    // An index, with size() read again each turn, keeps working if PrepareForCamera adds renderers
    // and the list reallocates. Preparation comes before the visibility test, so renderers that
    // end up skipped are prepared as well.
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderer* renderer = renderers[i];
        renderer->PrepareForCamera(*this);
        if (!renderer->isVisibleCandidate() || UI::CanvasRendering::DrawsRenderer(*renderer)) continue;
        const int layer = renderer->gameObject()->layer();
        // The unsigned cast makes the shift fill with zeros. A mask of 5 (binary 101) lets layers
        // 0 and 2 through.
        if (!((static_cast<unsigned>(mask) >> layer) & 1u)) continue;
        // View space looks down -z, so the sign is flipped to make distance positive: a bounds
        // centre 8 units ahead gives 8. One depth stands for the whole renderer.
        const float viewDepth = -view.MultiplyPoint3x4(renderer->bounds().center).z;
        state.items.push_back({renderer, IsBlended(renderer->sharedMaterial().Get(), *texture),
                               renderer->sortingLayerID(), renderer->sortingOrder(), viewDepth, i});
    }
    std::sort(state.items.begin(), state.items.end(), DrawsBefore);

    Rasterizer::Target drawTarget;
    drawTarget.texture = texture;
    drawTarget.depth = depth;
    drawTarget.viewport = area;
    for (const DrawItem& item : state.items) {
        Renderer* renderer = item.renderer;
        const Mesh* mesh = renderer->DrawnMesh();
        if (!mesh) continue;
        const Matrix4x4 objectToWorld = renderer->DrawnLocalToWorld();
        const std::span<const Vector3> positions = renderer->DrawnVertices();
        for (const Ref<Material>& slot : renderer->sharedMaterials()) {
            const Material* material = slot.Get();
            if (!material) continue;
            // A material that reports no passes is still drawn once, with pass 0.
            const int passes = std::max(1, material->passCount());
            for (int pass = 0; pass < passes; ++pass) {
                Rasterizer::DrawMesh(drawTarget, *mesh, positions, objectToWorld, worldToClip, *material, pass);
            }
        }
    }
    // Runs after the sorted list, so canvases draw over it, and before restore ends the render, so
    // current() still names this camera.
    UI::CanvasRendering::DrawForCamera(*this, *texture, area, worldToClip);
}

}  // namespace Engine
