// Building the aim marker and drawing its cross and circle.
#include "gameplay/CoffeeAimTemplate.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "gameplay/CoffeeAim.h"
#include "gameplay/PropParts.h"
#include "gameplay/shaders/PitcherShaders.h"

namespace CoffeeAimTemplate {

namespace {

using Engine::Color;
using Engine::Ref;
using Engine::Vector3;

constexpr int kSide = 64;

// A texture whose alpha at (dx, dy) from the centre, in halves of the side, is coverage(dx, dy).
Ref<Engine::Texture2D> Draw(const std::string& name, Color colour, const std::function<float(float, float)>& coverage) {
    auto texture = Engine::Object::Create<Engine::Texture2D>(kSide, kSide);
    texture->SetName(name);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = ((static_cast<float>(x) + 0.5f) / kSide - 0.5f) * 2.0f;
            const float dy = ((static_cast<float>(y) + 0.5f) / kSide - 0.5f) * 2.0f;
            Color pixel = colour;
            pixel.a = std::clamp(coverage(dx, dy), 0.0f, 1.0f);
            texture->SetPixel(x, y, pixel);
        }
    }
    texture->Apply();
    return texture;
}

// Soft-edged band of the given half width around a distance of zero.
float Band(float distance, float halfWidth) { return (halfWidth - std::fabs(distance)) * 14.0f; }

// Drawn once and shared by every marker (again after an engine reset destroyed them).
Ref<Engine::Texture2D> CrossTexture() {
    static Ref<Engine::Texture2D> cross;
    if (!cross)
        cross = Draw("Aim_Cross", Color(0.9f, 0.22f, 0.16f, 1.0f), [](float dx, float dy) {
            const float onDiagonal = std::min(std::fabs(dx - dy), std::fabs(dx + dy)) / std::sqrt(2.0f);
            const float inside = (0.85f - std::max(std::fabs(dx), std::fabs(dy))) * 14.0f;
            return std::min(Band(onDiagonal, 0.14f), inside);
        });
    return cross;
}

Ref<Engine::Texture2D> CircleTexture() {
    static Ref<Engine::Texture2D> circle;
    if (!circle) {
        circle = Draw("Aim_Circle", Color(1.0f, 0.78f, 0.3f, 1.0f),
                      [](float dx, float dy) { return Band(std::sqrt(dx * dx + dy * dy) - 0.72f, 0.1f); });
    }
    return circle;
}

// One part: a quad lying on the drink under a node the cross feedback may scale.
CoffeeAim::StateObj Part(const Ref<Engine::GameObject>& parent, const std::string& name,
                         Ref<Engine::Texture2D> texture) {
    auto object = PropParts::Child(parent, name);
    auto point = PropParts::Child(object, "AnimPoint");
    auto material = Engine::Object::Create<Engine::Material>(Engine::Shader::Find(PitcherShaders::AimMarker));
    material->SetTexture("_MainTex", std::move(texture));
    auto quad = PropParts::MeshChild(point, "Quad", Engine::MeshPrimitives::Quad(MarkerSize, MarkerSize), material);
    quad->transform()->SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    CoffeeAim::StateObj part;
    part.gameObj = object;
    part.material = material;
    part.animPoint = point->transform();
    return part;
}

}  // namespace

Ref<Engine::GameObject> Build() {
    auto root = Engine::GameObject::Create("Coffee_aim");
    root->SetActive(false);
    auto aim = root->AddComponent<CoffeeAim>();
    auto movePoint = PropParts::Child(root, "MovePoint");
    aim->movePoint = movePoint->transform();
    aim->pinObj = Part(movePoint, "Pin", nullptr);
    aim->crossObj = Part(movePoint, "Cross", CrossTexture());
    aim->circleObj = Part(movePoint, "Circle", CircleTexture());
    root->SetActive(true);
    return root;
}

}  // namespace CoffeeAimTemplate
