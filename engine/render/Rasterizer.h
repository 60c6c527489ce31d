// The software rasterizer behind Camera::Render and immediate mesh drawing: vertices through the object and
// view-projection matrices, triangles clipped at the near and far planes, back faces culled, pixel centres
// covered by the top-left rule (shared edges are drawn once), a depth test (less or equal) and the material's
// fragment stage with perspective-correct uv, normal, colour and position. Rows are spread over threads; each
// pixel sees the triangles in mesh order whatever the thread count, so images are identical on any machine.
#pragma once

#include <span>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/render/ShaderKernel.h"

namespace Engine {

class Material;
class Mesh;
class RenderTexture;

class Rasterizer {
public:
    struct Target {
        RenderTexture* texture = nullptr;  // created, with its colour buffer
        std::span<float> depth;            // one value per pixel, 1 = far; empty: no depth test
        PixelRect viewport;                // the pixels clip space maps to; drawing stays inside it
    };

    // Draws every triangle of mesh (at positions instead of its vertices when that span holds one per vertex)
    // with one pass of the material. Main thread only; allocates nothing once its buffers have grown.
    static void DrawMesh(const Target& target, const Mesh& mesh, std::span<const Vector3> positions,
                         const Matrix4x4& objectToWorld, const Matrix4x4& worldToClip, const Material& material,
                         int pass);

    // The view and projection immediate drawing uses: the rendering camera's while Camera::Render runs,
    // otherwise what was last set here (identity at first: the mesh matrix then maps straight to clip space,
    // -1..1 across the target).
    static void SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection);
    static Matrix4x4 viewMatrix();
    static Matrix4x4 projectionMatrix();

    // Draws the mesh now into RenderTexture::active() with the pass chosen by Material::SetPass, using its
    // depth buffer when it has one. Nothing is drawn without an active target (there is no screen), nor for a
    // sub-mesh the mesh lacks (an engine error line "DrawMeshNow: the mesh "<name>" has no sub-mesh <i>."). None
    // for mesh is ArgumentNullException("mesh"); no pass set (or its material gone) InvalidOperationException.
    static void DrawMeshNow(Ref<Mesh> mesh, const Matrix4x4& matrix, int subMeshIndex = 0);
};

}  // namespace Engine
