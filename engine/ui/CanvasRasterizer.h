// Draws canvas meshes into a render texture: each mesh's vertices go through a matrix to pixels, triangles cover
// the pixels whose centres they hold (an edge shared by two triangles is drawn once), axis-aligned quads take a
// rectangle fast path, and every pixel is blended over the target (colour x alpha + target x (1 - alpha)) in the
// order the meshes were queued. Rows are spread over threads with each pixel seeing the meshes in order, so the
// picture is the same on any machine. Nothing is allocated once the buffers have grown.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderKernel.h"
#include "engine/render/Texture.h"
#include "engine/ui/VertexHelper.h"

namespace Engine::UI::Detail {

class CanvasRasterizer {
public:
    // Starts drawing into target inside viewport; worldToClip is for the renderers queued (camera drawing).
    void Begin(RenderTexture& target, const PixelRect& viewport, const Matrix4x4& worldToClip);
    // Queues a mesh: positions through toPixels (pixel = (x, y) / w of the product), colours times alpha, drawn
    // only inside clip. A material with a fragment stage shades it (with texture as "_MainTex"); otherwise the
    // texture (its red channel as coverage when coverage is set) times the vertex colour.
    void AddMesh(const VertexHelper& mesh, const Matrix4x4& toPixels, float alpha, const Ref<Texture>& texture,
                 bool coverage, const Ref<Material>& material, const PixelRect& clip);
    // Queues a renderer drawn at this place with its own materials (particles under a canvas).
    void AddRenderer(Renderer& renderer);
    // Draws everything queued, in order, and empties the queue.
    void Flush();

    struct Vertex {
        float x, y, u, v;
        Color color;
    };
    // What one queued item draws with.
    struct Command {
        TextureSampler sampler;
        bool solid = false;            // a white texture: no sampling
        bool coverage = false;         // the texture's red channel scales the colour's alpha
        Ref<Material> material;        // with a fragment stage, else none
        Ref<Texture> texture;          // the material's "_MainTex" while it draws
        Renderer* renderer = nullptr;  // a queued renderer instead of a mesh
        int primitivesBegin = 0;
        int primitivesEnd = 0;
    };
    // A triangle, or an axis-aligned rectangle, set up for scanning: the pixels [x0, x1) x [y0, y1) it may
    // cover (inside its clip), and linear functions of the pixel centre for its edges and attributes.
    struct Primitive {
        int command = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool rect = false;
        // Rectangle: uv at pixel centre (cx, cy) is (u0 + cx * du, v0 + cy * dv); one colour.
        float u0 = 0, du = 0, v0 = 0, dv = 0;
        Color color;
        // Triangle: edge i covers a centre where a*cx + b*cy + c > 0 (or == 0 where inclusive[i]).
        float edge[3][3] = {};
        bool inclusive[3] = {};
        // Attribute k (u, v, r, g, b, a) is plane[k][0] * cx + plane[k][1] * cy + plane[k][2].
        float plane[6][3] = {};
    };

private:
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int command, const PixelRect& clip);
    bool AddRect(const Vertex* quad, int command, const PixelRect& clip);
    void DrawPrimitives(int begin, int end);

    RenderTexture* target = nullptr;
    PixelRect area;
    Matrix4x4 clipMatrix;
    std::vector<Vertex> transformed;
    std::vector<Primitive> primitives;
    std::vector<Command> commands;
};

}  // namespace Engine::UI::Detail
