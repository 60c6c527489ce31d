// A small game picture for the screen frame: a game camera over a textured disc and an interface camera whose
// canvas holds a title bar and a half-transparent panel, both drawing to the screen. Shared by the screen tests,
// the window test and the frame benchmark; header-only, engine code only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace ScreenScene {

using namespace Engine;
using namespace Engine::UI;

struct Scene {
    Ref<Camera> gameCamera;
    Ref<Camera> guiCamera;
    Ref<GameObject> disc;
    Ref<Image> title;
};

inline Ref<Texture2D> NoiseTexture(int size) {
    std::vector<uint8_t> bytes(static_cast<size_t>(size) * size * 4);
    uint32_t state = 12345;
    for (uint8_t& b : bytes) {
        state = state * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(state >> 24);
    }
    auto texture = Object::Create<Texture2D>(size, size, TextureFormat::RGBA32, false);
    texture->LoadRawTextureData(bytes);
    return texture;
}

inline Ref<RectTransform> Panel(const Ref<RectTransform>& parent, Vector2 anchorMin, Vector2 anchorMax, Color color) {
    auto rect = RectTransform::Of(GameObject::Create("Panel"));
    rect->transform()->SetParent(parent->transform(), false);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(Vector2::zero);
    rect->gameObject()->AddComponent<Image>()->SetColor(color);
    return rect;
}

// Both cameras draw to the screen (no target texture): the game camera first (depth 0), the interface camera
// over it (depth 1, clearing depth only).
inline Scene Build() {
    Scene scene;
    scene.disc = GameObject::Create("Disc");
    scene.disc->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    scene.disc->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Disc(20, 51, 1.0f));
    auto material = Object::Create<Material>(MeshUnlitKernel::SharedShader());
    material->SetMainTexture(NoiseTexture(256));
    scene.disc->AddComponent<MeshRenderer>()->SetSharedMaterial(material);

    auto eye = GameObject::Create("GameCamera");
    eye->transform()->SetPosition(Vector3(0, 2.6f, -1.4f));
    eye->transform()->LookAt(Vector3::zero);
    scene.gameCamera = eye->AddComponent<Camera>();
    scene.gameCamera->SetClearFlags(CameraClearFlags::SolidColor);
    scene.gameCamera->SetBackgroundColor(Color(0.35f, 0.22f, 0.12f, 1.0f));

    auto guiEye = GameObject::Create("GuiCamera");
    guiEye->transform()->SetPosition(Vector3(100, 0, 0));  // away from the disc, so it sees only its canvas
    scene.guiCamera = guiEye->AddComponent<Camera>();
    scene.guiCamera->SetClearFlags(CameraClearFlags::Depth);
    scene.guiCamera->SetDepth(1.0f);
    scene.guiCamera->SetCullingMask(1 << 5);

    auto root = GameObject::Create("Canvas");
    root->SetLayer(5);
    auto canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(scene.guiCamera);
    auto scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(Vector2(1080, 1920));
    auto rect = root->GetComponent<RectTransform>();
    auto bar = Panel(rect, Vector2(0, 0.9f), Vector2(1, 1), Color(0.95f, 0.9f, 0.8f, 1.0f));
    scene.title = bar->GetComponent<Image>();
    Panel(rect, Vector2(0.1f, 0.05f), Vector2(0.9f, 0.3f), Color(0.1f, 0.1f, 0.1f, 0.5f));
    return scene;
}

// R, G, B, A of the pixel at (x, y), row 0 the bottom.
inline std::array<int, 4> PixelAt(const RenderTexture& texture, int x, int y) {
    const auto pixels = texture.colorBuffer();
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(texture.width()) + static_cast<size_t>(x)) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

}  // namespace ScreenScene
