// The splash file is local, so the wait is short; the main thread sleeps rather than spins while it lasts.
#include "platform/bridge/SplashHelperAndroid.h"

#include <chrono>
#include <thread>

#include "engine/loop/Application.h"
#include "engine/web/WebRequest.h"
#include "framework/storage/PathUtils.h"
#include "platform/bridge/SplashHelperUtility.h"
#include "platform/bridge/XUAndroidJavaSingletone.h"
#include "platform/device/Utilities.h"

namespace Modules::General {

namespace {

// Loads the packaged splash image into a texture and works out its size on screen. The file is
// fetched by a web request that is polled until done, its bytes are decoded, and the mode from the
// application's meta-data then decides the stored size. A guard owns the texture until the last
// step has succeeded.
constexpr auto LookInterval = std::chrono::milliseconds(5);

// Destroys a texture made for a splash that cannot be shown after all.
struct DiscardUnlessKept {
    Engine::Ref<Engine::Texture2D> texture;
    bool kept = false;
    // Runs on early returns and exceptions alike, so no exit needs its own clean-up.
    ~DiscardUnlessKept() {
        if (!kept && texture) Engine::Object::DestroyImmediate(texture);
    }
};

}  // namespace

std::string SplashHelperAndroid::SplashUrl() {
    const std::string packageRoot = PathUtils::RemoveLastPathComponent(Engine::Application::streamingAssetsPath());
    return PathUtils::AppendWwwFilePrefix(packageRoot + "/res/drawable/" + SplashImageName + ".png");
}

Engine::Ref<Engine::Texture2D> SplashHelperAndroid::LoadSplash() {
    auto request = Engine::WebRequest::Get(SplashUrl());
    request->SendWebRequest();
    while (!request->isDone()) std::this_thread::sleep_for(LookInterval);
    if (request->result() != Engine::WebRequest::Result::Success || !request->downloadHandler()) {
        request->Dispose();
        return {};
    }

    DiscardUnlessKept made{Engine::Object::Create<Engine::Texture2D>(4, 4, Engine::TextureFormat::RGBA32, false)};
    // The bytes belong to the request's handler, so decoding comes before Dispose; holding the
    // result in a bool lets one Dispose serve both outcomes.
    const bool decoded = made.texture->LoadImage(request->downloadHandler()->data());
    request->Dispose();
    if (!decoded) return {};
    made.texture->SetHideFlags(Engine::HideFlags::DontSave);
    made.texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    const int mode =
        XUAndroidJavaSingletone<Utilities>::CallStatic<int32_t>(GetMetaDataMethodName, {SplashMetaDataKey});
    // Uses the decoded texture's dimensions. If this or the lookup above throws, the previous
    // splashSize stays.
    splashSize = SplashHelperUtility::CalculateSplashSize(
        Engine::Vector2(static_cast<float>(made.texture->width()), static_cast<float>(made.texture->height())), mode);
    // Set only after the last call that may throw; from here the caller's reference keeps the
    // texture.
    made.kept = true;
    return made.texture;
}

}  // namespace Modules::General
