// The fragment stage's four-pixel call for kernels that shade one fragment at a time.
#include "engine/render/MeshKernel.h"

#include "engine/render/FragmentQuad.h"

namespace Engine {

// Packs each quad's covered lanes into a dense run, shades it with one ShadeFragments call, then
// scatters the colours back to their own lanes; colors needs an entry per quad.
void MeshKernel::ShadeQuads(const KernelContext& context, std::span<const FragmentQuad> quads,
                            std::span<QuadColors> colors) const {
    for (size_t q = 0; q < quads.size(); ++q) {
        Fragment all[4];
        quads[q].Fragments(all);
        Fragment shaded[4];
        int laneOf[4];
        int count = 0;
        for (int i = 0; i < 4; ++i) {
            if (!(quads[q].mask() >> i & 1)) continue;
            shaded[count] = all[i];
            // With bits 1 and 3 set in the mask, laneOf becomes {1, 3}, so results[1] goes to lane
            // 3.
            laneOf[count++] = i;
        }
        Color results[4];
        ShadeFragments(context, std::span<const Fragment>(shaded, static_cast<size_t>(count)),
                       std::span<Color>(results, static_cast<size_t>(count)));
        for (int j = 0; j < count; ++j) colors[q].lane[laneOf[j]] = PixelMath::ToLanes(results[j]);
    }
}

}  // namespace Engine
