// Shared arrangements of the user-interface tests: a clean render world, an interface camera rendering into a
// texture of the screen's size, a canvas in front of it scaled to a reference resolution, and element builders.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/math/Color32.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace UiTests {

using namespace Engine;
using namespace Engine::UI;

struct CanvasRig {
    RenderTests::RenderWorld world;

    // A perspective camera at the origin looking down +z renders width x height pixels; the canvas, 100 units in
    // front of it, scales the reference resolution by match (0 width, 1 height).
    CanvasRig(int width, int height, Vector2 reference = Vector2(1080, 1920), float match = 0.0f) {
        auto eye = GameObject::Create("UICamera");
        camera = eye->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color(0, 0, 0, 1));
        camera->SetTargetTexture(Object::Create<RenderTexture>(width, height, 24));
        auto root = GameObject::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        scaler = root->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution(reference);
        scaler->SetMatchWidthOrHeight(match);
    }

    Ref<RectTransform> canvasRect() const { return canvas->GetComponent<RectTransform>(); }

    // A new element under parent (the canvas when none), anchored as given with zero offsets.
    Ref<RectTransform> Element(const std::string& name, Ref<RectTransform> parent = {},
                               Vector2 anchorMin = Vector2(0, 0), Vector2 anchorMax = Vector2(1, 1)) {
        auto object = GameObject::Create(name);
        auto rect = object->AddComponent<RectTransform>();
        rect->transform()->SetParent(parent ? parent->transform() : canvas->transform(), false);
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetSizeDelta(Vector2::zero);
        rect->SetAnchoredPosition(Vector2::zero);
        return rect;
    }

    // The element's rectangle on the target in whole pixels: left, bottom, right, top.
    std::array<int, 4> PixelRect(const Ref<RectTransform>& rect) const {
        Canvas::ForceUpdateCanvases();
        const Rect r = RectTransformUtility::GetScreenRect(rect, camera);
        return {static_cast<int>(std::lround(r.xMin())), static_cast<int>(std::lround(r.yMin())),
                static_cast<int>(std::lround(r.xMax())), static_cast<int>(std::lround(r.yMax()))};
    }

    const RenderTexture& Render() const {
        camera->Render();
        return *camera->targetTexture();
    }

    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<CanvasScaler> scaler;
};

// A 200 x 100 screen at scale 1, so canvas units are pixels.
struct SmallScreen : CanvasRig {
    SmallScreen() : CanvasRig(200, 100, Vector2(200, 100)) {}

    // An element with its bottom-left corner at (x, y) pixels.
    Ref<GameObject> At(const std::string& name, float x, float y, float width, float height,
                       Ref<RectTransform> parent = {}) {
        auto rect = Element(name, parent, Vector2(0, 0), Vector2(0, 0));
        rect->SetPivot(Vector2(0, 0));
        rect->SetSizeDelta(Vector2(width, height));
        rect->SetAnchoredPosition(Vector2(x, y));
        return rect->gameObject();
    }
    Ref<Image> ImageAt(const std::string& name, float x, float y, float width, float height,
                       Ref<RectTransform> parent = {}) {
        return At(name, x, y, width, height, std::move(parent))->AddComponent<Image>();
    }
};

using Pixel = std::array<int, 4>;
inline constexpr Pixel kBlack{0, 0, 0, 255};
inline constexpr Pixel kWhite{255, 255, 255, 255};
inline constexpr Pixel kRed{255, 0, 0, 255};
inline constexpr Pixel kGreen{0, 255, 0, 255};
inline constexpr Pixel kBlue{0, 0, 255, 255};

inline std::array<int, 4> PixelAt(const RenderTexture& texture, int x, int y) {
    const auto bytes = texture.colorBuffer();
    const size_t i = (static_cast<size_t>(y) * texture.width() + x) * 4;
    return {bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
}

}  // namespace UiTests
