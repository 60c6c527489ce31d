// Blit and texture copies over the CPU buffers, with the pixel work spread by KernelRunner.
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/render/BuiltinKernels.h"
#include "engine/render/KernelRunner.h"
#include "engine/render/Material.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace Engine {

namespace {

// Writes pixels straight into the memory of render textures and 2D textures. Both Blit overloads
// create the target, fill its colour buffer and, once that has succeeded, make it the active
// render texture. The material overload first binds the source, then for each pass builds a
// KernelContext, calls the kernel's Begin, asks for its Region and runs it over bands of rows.
// CopyOutside serves both: it fills what a kernel leaves uncovered, and the whole target when a
// plain copy has to convert or resample.
bool IsRgba8(TextureFormat format) { return format == TextureFormat::RGBA32 || format == TextureFormat::ARGB32; }

// A null texture, or one that is not a render texture, falls through the cast, so callers may pass
// unset bindings.
void EnsureCreated(Texture* texture) {
    if (auto* target = dynamic_cast<RenderTexture*>(texture)) target->Create();
}

std::string SizeText(const Texture& texture) {
    return std::to_string(texture.width()) + " x " + std::to_string(texture.height());
}

// The destination as it was before a pass, reused from blit to blit.
std::vector<uint8_t>& SnapshotBuffer() {
    // One buffer per calling thread. Worker threads read it through the sampler they are handed,
    // so it must stay unchanged until the pass has finished.
    thread_local std::vector<uint8_t> buffer;
    return buffer;
}

// Gives every pixel of target outside keep a copy of from.
void CopyOutside(const TextureSampler& from, uint8_t* pixels, int width, int height, const PixelRect& keep) {
    // Matching rows pass a cost of 0, which keeps KernelRunner on the calling thread. Other copies
    // count 4 units per pixel, so a row 256 wide costs 1024 and a large target may be shared.
    const bool rowCopies = IsRgba8(from.format()) && from.width() == width && from.height() == height;
    KernelRunner::ParallelRows(0, height, rowCopies ? 0 : width * 4, [&](int rowBegin, int rowEnd) {
        for (int y = rowBegin; y < rowEnd; ++y) {
            uint8_t* row = pixels + static_cast<size_t>(y) * width * 4;
            // An empty keep has yMax() equal to y, so each row takes this branch and the whole
            // target is copied.
            if (y < keep.y || y >= keep.yMax()) {
                CopyKernel::CopyRow(from, row, y, 0, width, width, height);
            } else {
                // With width 100 and keep spanning columns 20 to 60, this copies columns 0 to 19
                // and the next call 60 to 99.
                CopyKernel::CopyRow(from, row, y, 0, keep.x, width, height);
                CopyKernel::CopyRow(from, row, y, keep.xMax(), width, width, height);
            }
        }
    });
}

// Compares identity, not content; a self-blit is recognised this way.
bool BindsTexture(const MaterialPropertyBag& bag, const Texture* texture) {
    for (const auto& entry : bag.entries()) {
        if (entry.type == ShaderPropertyType::Texture && entry.texture.Get() == texture) return true;
    }
    return false;
}

void CreateBoundTargets(const MaterialPropertyBag& bag) {
    for (const auto& entry : bag.entries()) {
        if (entry.type == ShaderPropertyType::Texture) EnsureCreated(entry.texture.Get());
    }
}

}  // namespace

void Graphics::Blit(Ref<Texture> source, Ref<RenderTexture> dest) {
    Texture* from = source.Get();
    RenderTexture* target = dest.Get();
    if (!from) throw Core::ArgumentNullException("source", "Blit needs a source texture to copy.");
    if (!target) {
        throw Core::ArgumentNullException("dest", "Blit needs a destination render texture; there is no screen.");
    }
    target->Create();
    // A self-blit skips the copy, as memcpy must not be given overlapping ranges, but the target
    // is still created and made active.
    if (from != target) {
        EnsureCreated(from);
        const TextureSampler view = from->sampler();
        uint8_t* pixels = target->colorBuffer().data();
        const int width = target->width();
        const int height = target->height();
        if (IsRgba8(view.format()) && view.width() == width && view.height() == height) {
            std::memcpy(pixels, view.Row(0), static_cast<size_t>(width) * height * 4);
        } else {
            // The empty rectangle keeps nothing, so CopyOutside writes every pixel.
            CopyOutside(view, pixels, width, height, PixelRect{});
        }
    }
    RenderTexture::SetActive(dest);
}

void Graphics::Blit(Ref<Texture> source, Ref<RenderTexture> dest, Ref<Material> material, int pass) {
    Material* mat = material.Get();
    RenderTexture* target = dest.Get();
    if (!mat) throw Core::ArgumentNullException("mat", "Blit needs a material; use Blit(source, dest) to copy.");
    if (!target) {
        throw Core::ArgumentNullException("dest", "Blit needs a destination render texture; there is no screen.");
    }
    Shader* shader = mat->shader().Get();
    if (!shader) throw Core::InvalidOperationException("Material '" + mat->name() + "' has no shader to blit with.");
    ShaderKernel& kernel = shader->kernel();
    const int passes = kernel.passCount();
    // With 2 passes, -1, 0 and 1 are accepted. All argument checks come before SetMainTexture, so
    // a rejected call leaves the material as it was.
    if (pass >= passes || pass < -1) {
        throw Core::ArgumentOutOfRangeException("pass", "Shader '" + shader->name() + "' has " +
                                                            std::to_string(passes) + " passes; pass " +
                                                            std::to_string(pass) + " does not exist.");
    }

    // The source must be bound before the two scans of the properties below, so that it too is
    // created and a source equal to the target is noticed. The binding stays on the material
    // afterwards.
    mat->SetMainTexture(source);
    target->Create();
    CreateBoundTargets(mat->properties());
    Texture* from = source.Get();
    const bool readsTarget = BindsTexture(mat->properties(), target);
    const int width = target->width();
    const int height = target->height();
    const PixelRect full{0, 0, width, height};
    // A negative cost counts as 0, which means no sharing. The 64-bit type keeps the product with
    // the region's width from overflowing an int.
    const long long cost = std::max(0, kernel.costPerPixel());

    // With 3 passes, pass -1 runs 0, 1 and 2, while pass 1 runs just 1.
    for (int p = pass < 0 ? 0 : pass; p < (pass < 0 ? passes : pass + 1); ++p) {
        uint8_t* pixels = target->colorBuffer().data();
        TextureSampler snapshot;
        if (readsTarget) {
            std::vector<uint8_t>& buffer = SnapshotBuffer();
            // Taken again for each pass, so pass 1 reads what pass 0 wrote. The copy also keeps
            // bands from reading pixels that another band is overwriting.
            buffer.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
            snapshot = TextureSampler(buffer.data(), width, height, TextureFormat::RGBA32, target->filterMode(),
                                      target->wrapMode());
        }
        // The context points at the target and the snapshot. Both outlive the bands, because
        // ParallelRows returns only when the rows are done.
        const KernelContext context(*mat, *target, p, readsTarget ? &snapshot : nullptr);
        kernel.Begin(context);
        const PixelRect region = kernel.Region(context).Intersect(full);
        // When the source is the target, the pixels outside the region already hold the right
        // colours; without a source they keep what they had.
        if (region != full && from && from != target) {
            if (const TextureSampler view = from->sampler()) CopyOutside(view, pixels, width, height, region);
        }
        // Tested after the copy above, so a pass with an empty region still shows the source.
        if (region.IsEmpty()) continue;
        KernelRunner::ParallelRows(region.y, region.yMax(), cost * region.width, [&](int rowBegin, int rowEnd) {
            // Each band is limited to its own rows and the region's columns, so concurrent Run
            // calls get separate pixels to write.
            const PixelBand band(pixels, width, height, region.x, region.xMax(), rowBegin, rowEnd);
            kernel.Run(context, band);
        });
    }
    RenderTexture::SetActive(dest);
}

void Graphics::CopyTexture(Ref<Texture> source, Ref<Texture> destination) {
    Texture* from = source.Get();
    Texture* to = destination.Get();
    if (!from) throw Core::ArgumentNullException("src");
    if (!to) throw Core::ArgumentNullException("dst");
    if (from->width() != to->width() || from->height() != to->height()) {
        throw Core::ArgumentException("CopyTexture needs textures of one size: the source is " + SizeText(*from) +
                                          ", the destination " + SizeText(*to) + ".",
                                      "dst");
    }
    // Comes after the null and size checks; copying a texture onto itself changes nothing.
    if (from == to) return;
    EnsureCreated(from);
    const TextureSampler view = from->sampler();
    const size_t count = static_cast<size_t>(from->width()) * from->height();
    if (auto* target = dynamic_cast<RenderTexture*>(to)) {
        uint8_t* out = target->colorBuffer().data();
        if (IsRgba8(view.format())) {
            std::memcpy(out, view.Row(0), count * 4);
            return;
        }
        for (int y = 0; y < view.height(); ++y) {
            // The output pointer moves 4 bytes per texel and runs on from row to row, so x must
            // stay the inner loop.
            for (int x = 0; x < view.width(); ++x, out += 4) PixelMath::StoreRgba8(out, view.Load(x, y));
        }
        return;
    }
    auto* texture = dynamic_cast<Texture2D*>(to);
    if (!texture) throw Core::NotSupportedException("CopyTexture cannot write into '" + to->name() + "'.");
    std::span<uint8_t> out = texture->devicePixels();
    // RGBA32 and ARGB32 count as one layout here, so a copy between them moves bytes without
    // reordering channels.
    const bool sameLayout =
        view.format() == texture->format() || (IsRgba8(view.format()) && IsRgba8(texture->format()));
    if (sameLayout) {
        std::memcpy(out.data(), view.Row(0), out.size());
        return;
    }
    const int bytes = BytesPerPixel(texture->format());
    uint8_t* p = out.data();
    for (int y = 0; y < view.height(); ++y) {
        // The step is the destination's texel size: at 3 bytes per pixel, the texel at x = 2 in
        // row 0 starts at byte 6.
        for (int x = 0; x < view.width(); ++x, p += bytes) texture->StoreColor(p, view.Load(x, y));
    }
}

void Graphics::DrawMeshNow(Ref<Mesh> mesh, const Matrix4x4& matrix, int subMeshIndex) {
    Rasterizer::DrawMeshNow(std::move(mesh), matrix, subMeshIndex);
}

}  // namespace Engine
