// Drawing into render textures without a camera: blits through materials (kernels) and texture copies.
#pragma once

#include "engine/objects/Ref.h"

namespace Engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;
struct Matrix4x4;

class Graphics {
public:
    // Copies source into dest: byte for byte when they have the same size and an 8-bit RGBA layout, else
    // sampled with the source's filter (or texel for texel at the same size). A source equal to dest changes
    // nothing. Leaves dest as RenderTexture::active(). None for source is ArgumentNullException("source"),
    // for dest ArgumentNullException("dest") (there is no screen to blit to).
    static void Blit(Ref<Texture> source, Ref<RenderTexture> dest);
    // Sets the material's "_MainTex" to source (which may be none) and runs the shader's pass (every pass in
    // order when pass is -1) over dest; pixels outside the kernel's Region get a copy of source. A bound texture
    // that is dest itself (a self-blit) is read as it was before the pass. Leaves dest as RenderTexture::active().
    // None for material is ArgumentNullException("mat"); a material whose shader is gone is
    // InvalidOperationException; a pass the shader lacks is ArgumentOutOfRangeException("pass").
    // Nothing is allocated once the snapshot buffer has grown to the largest target.
    static void Blit(Ref<Texture> source, Ref<RenderTexture> dest, Ref<Material> material, int pass = -1);
    // Copies every texel of source into destination (the graphics device's copy: readability does not matter),
    // converting between layouts. Sizes must match (ArgumentException("dst")); none is
    // ArgumentNullException("src" / "dst").
    static void CopyTexture(Ref<Texture> source, Ref<Texture> destination);
    // Draws one sub-mesh into RenderTexture::active() with the pass last set by Material::SetPass, through the
    // camera rasterizer.
    static void DrawMeshNow(Ref<Mesh> mesh, const Matrix4x4& matrix, int subMeshIndex = 0);
};

}  // namespace Engine
