// Registration of the texture manager's start hook, and the empty native texture loader.
#include "platform/bridge/XUTextureManager.h"

#include <utility>

#include "engine/loop/EngineHooks.h"

// Registers the start hook and implements a loader that loads nothing: queries give an empty
// TextureInfo and loads give handle 0. The callbacks passed to Init stay in place until Deinit or
// ResetForTests empties them, and OnTextureLoad and OnTextureFail forward to them in between.
void XUTextureManager::RegisterEngineStartHooks() {
    Engine::EngineHooks::AddStartHook("XUTextureManager.RuntimeInitialize", &XUTextureManager::RuntimeInitialize);
}

// Static, so all loader objects share one pair: Init on a second loader replaces the callbacks of
// the first, and Deinit on either one clears them for both.
XUTextureManager::XUTextureLoader::Callback XUTextureManager::XUTextureLoader::callbackTextureLoad;
XUTextureManager::XUTextureLoader::Callback XUTextureManager::XUTextureLoader::callbackTextureFail;

void XUTextureManager::XUTextureLoader::Init(Callback onTextureLoad, Callback onTextureFail) {
    callbackTextureLoad = std::move(onTextureLoad);
    callbackTextureFail = std::move(onTextureFail);
}

Modules::General::TextureManager::TextureInfo XUTextureManager::XUTextureLoader::GetInfo(const std::string&) {
    return {};
}

XUTextureManager::XUTextureLoader::Handle XUTextureManager::XUTextureLoader::LoadTexture(const std::string&, bool) {
    return 0;
}

// Returns 0 at once and calls neither callback, so a caller must go by the handle and not wait for
// a failure report.
XUTextureManager::XUTextureLoader::Handle XUTextureManager::XUTextureLoader::LoadTextureAsync(const std::string&,
                                                                                              bool) {
    return 0;
}

void XUTextureManager::XUTextureLoader::ReleaseTexture(Handle) {}

void XUTextureManager::XUTextureLoader::Deinit() {
    callbackTextureLoad = nullptr;
    callbackTextureFail = nullptr;
}

void XUTextureManager::XUTextureLoader::OnTextureLoad(Handle textureId, Handle newTexture) {
    if (callbackTextureLoad) callbackTextureLoad(textureId, newTexture);
}

void XUTextureManager::XUTextureLoader::OnTextureFail(Handle textureId, Handle newTexture) {
    if (callbackTextureFail) callbackTextureFail(textureId, newTexture);
}

void XUTextureManager::XUTextureLoader::ResetForTests() {
    callbackTextureLoad = nullptr;
    callbackTextureFail = nullptr;
}
