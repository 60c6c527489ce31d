// The fragment stage of a shader kernel: what the camera's rasterizer (and Graphics-style immediate mesh
// drawing) calls once per covered pixel. A kernel that can draw meshes derives from both ShaderKernel and
// MeshKernel; a material whose kernel is not a MeshKernel is drawn unlit (its "_MainTex" at the uv, times
// "_Color" when it has one, times the vertex colour).
#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/ShaderKernel.h"

namespace Engine {

class FragmentQuad;
struct QuadColors;

// One covered pixel with the triangle's attributes interpolated perspective-correctly at the pixel's centre.
struct Fragment {
    Vector2 uv;             // the mesh's uv; zero when it has none
    Vector3 normal;         // world space, unit length; zero when the mesh has no normals
    Color color;            // the mesh's vertex colour; white when it has none
    Vector3 worldPosition;  // the point on the triangle under the pixel centre
    float depth = 0.0f;     // 0 at the near plane, 1 at the far plane
    int x = 0;              // the target pixel
    int y = 0;
};

enum class MeshCull { Off, Back, Front };
enum class MeshBlend {
    Opaque,  // writes the colour and the depth
    Alpha,   // colour x alpha + target x (1 - alpha); tests depth, does not write it
};

class MeshKernel {
public:
    virtual ~MeshKernel() = default;

    // Once per draw of a pass, on the drawing thread, before any Shade: read the properties the pass needs.
    virtual void BeginDraw(const KernelContext& context) { (void)context; }
    // The colour of one fragment; may run on several threads at once, so it must not change the kernel.
    virtual Color Shade(const KernelContext& context, const Fragment& fragment) const = 0;
    // colors[i] = Shade(context, fragments[i]) for each of a few fragments of one row (the rasterizer passes up to
    // four at a time); a kernel overrides it to shade them side by side, with the same colours.
    virtual void ShadeFragments(const KernelContext& context, std::span<const Fragment> fragments,
                                std::span<Color> colors) const {
        for (size_t i = 0; i < fragments.size(); ++i) colors[i] = Shade(context, fragments[i]);
    }
    // What the rasterizer calls, for groups of four pixels of a row, several of one triangle at a time: lane i
    // of colors[q] (lanes r, g, b, a) is Shade's colour of lane i of quads[q] for each lane set in its mask; the
    // others are not read. The default hands the set lanes' fragments to ShadeFragments; a kernel overrides it to
    // interpolate only what it reads and shade four side by side, with the same colours.
    virtual void ShadeQuads(const KernelContext& context, std::span<const FragmentQuad> quads,
                            std::span<QuadColors> colors) const;

    virtual MeshCull cull(const KernelContext& context) const {
        (void)context;
        return MeshCull::Back;
    }
    virtual MeshBlend blend(const KernelContext& context) const {
        (void)context;
        return MeshBlend::Opaque;
    }
};

}  // namespace Engine
