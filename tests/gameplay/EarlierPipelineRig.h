// The earlier painter on its own: a clean engine with the coffee kernels and the gameplay loaders over the shipped
// content, its paint textures and materials, a surface disc on the "Result" layer and a camera looking down on it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "game/flow/ProjectLayers.h"
#include "gameplay/CoffeeEffectController.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/shaders/PaintShaders.h"
#include "gameplay/shaders/SurfaceShaders.h"
#include "tests/gameplay/GameplayTestSupport.h"

namespace GameplayTests {

// A size x size single-channel mask whose byte at (x, y) is value(x, y).
inline Engine::Ref<Engine::Texture2D> MaskOf(int size, const std::function<uint8_t(int, int)>& value) {
    auto mask = Engine::Object::Create<Engine::Texture2D>(size, size, Engine::TextureFormat::R8, false);
    std::vector<uint8_t> bytes(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) bytes[static_cast<size_t>(y) * size + x] = value(x, y);
    }
    mask->LoadRawTextureData(bytes);
    return mask;
}

inline Engine::Ref<Engine::Material> MaterialOn(const char* shader) {
    return Engine::Object::Create<Engine::Material>(Engine::Shader::Find(shader));
}

class EarlierPipelineRig {
public:
    explicit EarlierPipelineRig(int size = 128) {
        Engine::Resources::SetContentRoot(std::string(BREWDOCK_ASSETS_DIR) + "/Resources");
        Engine::FrameLoop::Start();
        // Each frame's input edges end with the frame, as the engine's runtime arranges.
        Engine::EngineHooks::AddEndOfFrameHook([] { Engine::Input::EndFrame(); });
        RegisterProjectLayers();

        rt1 = Engine::Object::Create<Engine::RenderTexture>(size, size, 0);
        rt2 = Engine::Object::Create<Engine::RenderTexture>(size, size, 0);
        milk = MaterialOn(PaintShaders::HistoryMilk);
        coffee = MaterialOn(PaintShaders::HistoryCoffee);
        twisting = MaterialOn(PaintShaders::Twist);

        auto surfaceObject = Engine::GameObject::Create("Surface");
        surfaceObject->SetLayer(Engine::LayerMask::NameToLayer("Result"));
        surface = surfaceObject->AddComponent<CoffeeSurfaceMesh>();

        auto object = Engine::GameObject::Create("Effect");
        object->SetActive(false);
        controller = object->AddComponent<CoffeeEffectController>();
        controller->InitBlackMaterial = MaterialOn(SurfaceShaders::InitBlack);
        controller->MaterialMilk = milk;
        controller->MaterialCoffee = coffee;
        controller->MaterialTwisting = twisting;
        controller->surface = surface;
        controller->rt1 = rt1;
        controller->rt2 = rt2;
        controller->maxHeight = 1.0f;
        auto cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->transform()->SetPosition(Engine::Vector3(0.0f, 10.0f, 0.0f));
        cameraObject->transform()->LookAt(Engine::Vector3::zero, Engine::Vector3::forward);
        controller->Camera = cameraObject->AddComponent<Engine::Camera>();
        object->SetActive(true);
    }

    // A contact at the surface uv, as the stream's or the pen's ray would report it.
    void Touch(Engine::Vector2 uv) {
        Engine::RaycastHit hit;
        hit.textureCoord = uv;
        hit.point = Engine::Vector3(uv.x - 0.5f, 0.0f, uv.y - 0.5f);
        controller->UpdateControlPosition(hit);
    }
    void Frame() { Engine::FrameLoop::Step(1.0f / 60.0f); }

    ContentWorld content;
    Engine::Ref<Engine::RenderTexture> rt1;
    Engine::Ref<Engine::RenderTexture> rt2;
    Engine::Ref<Engine::Material> milk;
    Engine::Ref<Engine::Material> coffee;
    Engine::Ref<Engine::Material> twisting;
    Engine::Ref<CoffeeSurfaceMesh> surface;
    Engine::Ref<CoffeeEffectController> controller;
};

}  // namespace GameplayTests
