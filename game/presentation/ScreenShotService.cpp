// One-shot renders into a texture.
#include "game/presentation/ScreenShotService.h"

#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "gameplay/RequiredTemplate.h"

// Takes a picture off screen: a copy of the camera template renders once into a temporary render
// texture, whose pixels are read back into the returned texture. The camera and the render texture
// are destroyed before the return. RegisterTemplate must have run first, as the camera is found by
// its path.
Engine::Ref<Engine::Texture2D> ScreenShotService::TakeScreenShot(const Engine::Ref<Engine::Transform>& parent,
                                                                 int cullingMask,
                                                                 std::optional<Engine::Color> backColor) {
    auto cameraObject = RequiredTemplate::Instantiate(Paths::ScreenShot::ScreenShotCamera, parent);
    auto camera = cameraObject->GetComponentInChildren<Engine::Camera>();
    if (backColor) camera->SetBackgroundColor(*backColor);
    camera->SetCullingMask(cullingMask);

    auto picture =
        Engine::Object::Create<Engine::Texture2D>(TextureSide, TextureSide, Engine::TextureFormat::RGB24, false);
    auto target = Engine::Object::Create<Engine::RenderTexture>(TextureSide, TextureSide, 24,
                                                                Engine::RenderTextureFormat::ARGB32);
    target->SetAntiAliasing(1);

    camera->SetTargetTexture(target);
    camera->Render();
    // ReadPixels reads from the active render texture, so the target has to be made active after
    // rendering and before the read.
    Engine::RenderTexture::SetActive(target);
    picture->ReadPixels(Engine::Rect(0.0f, 0.0f, TextureSide, TextureSide), 0, 0);
    // ReadPixels fills only the copy in main memory; Apply uploads it for drawing.
    picture->Apply();

    // The target is detached from both the active slot and the camera before it is released, so
    // neither still refers to it.
    Engine::RenderTexture::SetActive({});
    camera->SetTargetTexture({});
    // Destroyed at once, because a camera left until the end of the frame and without a target
    // could draw to the screen.
    Engine::Object::DestroyImmediate(cameraObject);
    target->Release();
    target->DiscardContents();
    Engine::Object::DestroyImmediate(target);
    return picture;
}

Engine::Ref<Engine::GameObject> ScreenShotService::BuildCamera() {
    auto root = Engine::GameObject::Create("ScreenShotCamera");
    auto camera = root->AddComponent<Engine::Camera>();
    // The background colour is used only with a solid colour clear, so backColor in TakeScreenShot
    // depends on this.
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    camera->SetFieldOfView(45.0f);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(200.0f);
    return root;
}

void ScreenShotService::RegisterTemplate() {
    Engine::Resources::RegisterTemplate(Paths::ScreenShot::ScreenShotCamera, &BuildCamera);
}
