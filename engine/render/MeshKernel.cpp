// The fragment stage's four-pixel call for kernels that shade one fragment at a time.
#include "engine/render/MeshKernel.h"

#include "engine/render/FragmentQuad.h"

namespace Engine {

void MeshKernel::ShadeQuad(const KernelContext& context, const FragmentQuad& quad, PixelLanes::F4 (&colors)[4]) const {
    Fragment all[4];
    quad.Fragments(all);
    Fragment shaded[4];
    int laneOf[4];
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        if (!(quad.mask() >> i & 1)) continue;
        shaded[count] = all[i];
        laneOf[count++] = i;
    }
    Color results[4];
    ShadeFragments(context, std::span<const Fragment>(shaded, static_cast<size_t>(count)),
                   std::span<Color>(results, static_cast<size_t>(count)));
    for (int j = 0; j < count; ++j) colors[laneOf[j]] = PixelMath::ToLanes(results[j]);
}

}  // namespace Engine
