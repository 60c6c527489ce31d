// Building the stick.
#include "gameplay/StickTemplate.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/render/Texture2D.h"
#include "game/presentation/Billboard.h"
#include "gameplay/PropParts.h"
#include "gameplay/StickController.h"

namespace StickTemplate {

namespace {

using Engine::Color;
using Engine::Vector3;

// A round fingertip mark: white with a soft edge, transparent around it.
Engine::Ref<Engine::Texture2D> FingerTexture() {
    constexpr int kSide = 32;
    auto texture = Engine::Object::Create<Engine::Texture2D>(kSide, kSide);
    texture->SetName("Stick_Finger");
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Measures from the pixel's centre, so the mark is symmetric: x = 0 gives 0.5 / 32 -
            // 0.5, about -0.484, and x = 31 gives +0.484.
            const float dx = (static_cast<float>(x) + 0.5f) / kSide - 0.5f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSide - 0.5f;
            // Alpha is 0 from a distance of 0.5 outwards and 1 within 0.5 - 1/12, about 0.417, so
            // the soft rim is about 2.7 pixels wide. A distance of 0.46 gives 0.04 * 12 = 0.48.
            const float edge = std::clamp((0.5f - std::sqrt(dx * dx + dy * dy)) * 12.0f, 0.0f, 1.0f);
            texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, edge));
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace

Engine::Ref<Engine::GameObject> Build() {
    auto root = Engine::GameObject::Create("Stick");
    // Kept inactive while it is put together, so the stick's references are set before the object
    // is switched on at the end.
    root->SetActive(false);
    auto stick = root->AddComponent<StickController>();

    // At 5 above the foot the tip hangs at 5 - 3.9 = 1.1; lowering this root to 3.9 brings the tip
    // level with the foot.
    auto rotate = PropParts::Child(root, "RotateRoot", Vector3(0.0f, 5.0f, 0.0f));
    auto wood = PropParts::LitMaterial(Color(0.86f, 0.68f, 0.46f, 1.0f), Color(0.46f, 0.3f, 0.2f, 1.0f), 0.15f);
    constexpr float kLength = 9.0f;
    // The model's origin lies at 4.5 - 3.9 = 0.6; half the length below that is -3.9, the height
    // of the pen.
    PropParts::MeshChild(rotate, "Model", Engine::MeshPrimitives::Capsule(0.2f, kLength, 12, 3), wood,
                         Vector3(0.0f, kLength * 0.5f - PenDepth, 0.0f));
    stick->rotateRoot = rotate->transform();
    stick->pen = PropParts::Child(rotate, "Pen", Vector3(0.0f, -PenDepth, 0.0f))->transform();

    auto finger = PropParts::Child(root, "FingerPoint");
    auto fingerMaterial = Engine::Object::Create<Engine::Material>(Engine::MeshUnlitKernel::SharedShader());
    fingerMaterial->SetTexture("_MainTex", FingerTexture());
    stick->fingerSprite =
        PropParts::MeshChild(finger, "FingerSprite", Engine::MeshPrimitives::Quad(1.2f, 1.2f), fingerMaterial);
    // Sits on the sprite, not on FingerPoint, so turning to the camera stays apart from the
    // preview's movement of the point.
    auto billboard = stick->fingerSprite->gameObject()->AddComponent<Billboard>();
    billboard->mode = Billboard::BillboardMode::LookAt;
    stick->fingerPoint = finger->transform();
    stick->fingerBillboard = billboard;
    // Hidden until StickController's RefreshPreview has built a preview.
    finger->SetActive(false);

    root->SetActive(true);
    return root;
}

}  // namespace StickTemplate
