// Texture loading through the external loader or the streaming assets, and the table of pending native images.
#include "framework/storage/TextureManager.h"

#include <utility>

#include "engine/objects/Object.h"
#include "engine/render/TextureFormat.h"
#include "framework/storage/AssetStreaming.h"

namespace Modules::General {

// Hands out engine textures and fills them from a registered external loader or, without one, from
// the streaming assets. Two static tables under one mutex link the steps: nativeHandles maps a
// texture's instance id to its native image, and loadingTextures maps a handle to the texture
// still waiting for it. The first load runs Initialize, which picks the source and gives the
// loader the callbacks that later close pending entries. UnloadTexture removes a texture from both
// tables and then releases its native image.
bool TextureManager::initialized = false;
bool TextureManager::isExistExternalLoader = false;
std::shared_ptr<ITextureLoader> TextureManager::externalLoader;
std::mutex TextureManager::lock;
// Keyed by the handle the load started with, which OnTextureLoad can replace with another in
// nativeHandles.
std::map<TextureManager::NativeHandle, TextureManager::Pending> TextureManager::loadingTextures;
std::map<int, TextureManager::NativeHandle> TextureManager::nativeHandles;

namespace {
Engine::Ref<Engine::Texture2D> FreshTexture(int width, int height, bool doMipMaps) {
    return Engine::Object::Create<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32, doMipMaps, false);
}
}  // namespace

void TextureManager::Initialize() {
    // Gives a loader its callbacks once per registration; RegisterLoader clears the flag so that
    // the next load comes through here again.
    if (initialized) return;
    isExistExternalLoader = externalLoader != nullptr;
    if (isExistExternalLoader) externalLoader->Init(&TextureManager::OnTextureLoad, &TextureManager::OnTextureFail);
    initialized = true;
}

void TextureManager::RegisterLoader(std::shared_ptr<ITextureLoader> loader) {
    if (!loader) return;
    // Deinit goes to a loader that has had Init; one replaced before any load is simply dropped.
    if (initialized && isExistExternalLoader && externalLoader) externalLoader->Deinit();
    externalLoader = std::move(loader);
    initialized = false;
}

void TextureManager::Record(NativeHandle handle, const Engine::Ref<Engine::Texture2D>& texture) {
    std::lock_guard<std::mutex> guard(lock);
    nativeHandles[texture->GetInstanceID()] = handle;
}

// Both load methods end here, so the caller gets a texture even when the image does not exist or
// its handle is 0: a 4 by 4 placeholder without an entry in either table.
Engine::Ref<Engine::Texture2D> TextureManager::SetUp(Engine::Ref<Engine::Texture2D> texture, bool doMipMaps) {
    if (!texture) texture = FreshTexture(4, 4, doMipMaps);
    texture->SetHideFlags(texture->hideFlags() | Engine::HideFlags::DontSave);
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    return texture;
}

Engine::Ref<Engine::Texture2D> TextureManager::LoadTexture(const std::string& imagePath, bool doMipMaps) {
    Initialize();
    Engine::Ref<Engine::Texture2D> texture;
    if (isExistExternalLoader) {
        const TextureInfo info = externalLoader->GetInfo(imagePath);
        if (info.exist) {
            const NativeHandle handle = externalLoader->LoadTexture(imagePath, doMipMaps);
            if (handle != 0) {
                texture = FreshTexture(info.width, info.height, doMipMaps);
                Record(handle, texture);
            }
        }
    } else {
        // The 4 by 4 size is a starting point that stays when no data arrives.
        texture = FreshTexture(4, 4, doMipMaps);
        AssetStreaming image(imagePath);
        if (auto request = image.GetWWW(); request && request->downloadHandler()) {
            texture->LoadImage(request->downloadHandler()->data());
        }
        image.Unload();
    }
    return SetUp(texture, doMipMaps);
}

Engine::Ref<Engine::Texture2D> TextureManager::LoadTextureAsync(const std::string& imagePath, bool doMipMaps,
                                                                int preloadWidth, int preloadHeight) {
    Initialize();
    Engine::Ref<Engine::Texture2D> texture;
    if (isExistExternalLoader) {
        const TextureInfo info = externalLoader->GetInfo(imagePath);
        if (info.exist) {
            const NativeHandle handle = externalLoader->LoadTextureAsync(imagePath, doMipMaps);
            if (handle != 0) {
                texture = FreshTexture(info.width, info.height, doMipMaps);
                // Both tables change under one lock, so a callback on another thread sees neither
                // entry or both.
                std::lock_guard<std::mutex> guard(lock);
                nativeHandles[texture->GetInstanceID()] = handle;
                loadingTextures[handle] = Pending{texture, texture->GetInstanceID()};
            }
        }
    } else {
        texture = FreshTexture(preloadWidth, preloadHeight, doMipMaps);
        // Without a native image the texture's own id keys its pending load.
        const auto handle = static_cast<NativeHandle>(texture->GetInstanceID());
        {
            // The entry must exist before the request starts, because the callback finds its
            // texture through the table and ignores the data when the entry is gone.
            std::lock_guard<std::mutex> guard(lock);
            nativeHandles[texture->GetInstanceID()] = handle;
            loadingTextures[handle] = Pending{texture, texture->GetInstanceID()};
        }
        auto image = std::make_shared<AssetStreaming>(imagePath);
        // Capturing image keeps it alive until the answer comes. Capturing the handle instead of
        // the texture lets UnloadTexture cancel the load by erasing the entry.
        image->GetWWWAsync([image, handle](std::shared_ptr<Engine::WebRequest> request) {
            Engine::Ref<Engine::Texture2D> target;
            {
                std::lock_guard<std::mutex> guard(lock);
                auto found = loadingTextures.find(handle);
                if (found != loadingTextures.end()) {
                    target = found->second.texture;
                    loadingTextures.erase(found);
                }
            }
            // Runs after the lock is released, so decoding does not hold up other users of the
            // tables; target's own reference replaces the one erased with the entry.
            if (request && request->downloadHandler() && target) target->LoadImage(request->downloadHandler()->data());
            image->Unload();
        });
        // A path that names nothing never calls back: forget the pending load at once.
        if (!image->IsLoaded() && imagePath.empty()) {
            std::lock_guard<std::mutex> guard(lock);
            loadingTextures.erase(handle);
        }
    }
    return SetUp(texture, doMipMaps);
}

// Swaps the starting handle for the final one. With texture 42 pending under handle 7, a call with
// (7, 9) sets nativeHandles[42] to 9 and erases entry 7, so IsLoading turns false and
// UnloadTexture will release 9.
void TextureManager::OnTextureLoad(NativeHandle textureId, NativeHandle newHandle) {
    std::lock_guard<std::mutex> guard(lock);
    if (newHandle == 0) return;
    auto found = loadingTextures.find(textureId);
    if (found == loadingTextures.end()) return;
    nativeHandles[found->second.instanceId] = newHandle;
    loadingTextures.erase(found);
}

// Ends the wait but leaves nativeHandles alone, so UnloadTexture still releases the handle the
// load began with.
void TextureManager::OnTextureFail(NativeHandle textureId, NativeHandle) {
    std::lock_guard<std::mutex> guard(lock);
    loadingTextures.erase(textureId);
}

void TextureManager::UnloadTexture(const Engine::Ref<Engine::Texture2D>& texture) {
    if (!texture) return;
    NativeHandle handle = 0;
    {
        std::lock_guard<std::mutex> guard(lock);
        auto known = nativeHandles.find(texture->GetInstanceID());
        // A second unload of the same texture stops here, which keeps its handle from being
        // released twice.
        if (known == nativeHandles.end() || known->second == 0) return;
        handle = known->second;
        nativeHandles.erase(known);
        // Pending entries are keyed by handle, so the texture's entries are found by instance id;
        // erase returns the next iterator and keeps the loop valid.
        for (auto it = loadingTextures.begin(); it != loadingTextures.end();) {
            it = it->second.instanceId == texture->GetInstanceID() ? loadingTextures.erase(it) : std::next(it);
        }
    }
    // Called outside the lock, because a loader that answered with one of the callbacks on this
    // thread would block on the mutex.
    if (isExistExternalLoader && externalLoader) externalLoader->ReleaseTexture(handle);
}

// Gives 0 for a null or unknown texture. Without an external loader a texture from
// LoadTextureAsync answers with its own instance id, and one from LoadTexture with 0.
TextureManager::NativeHandle TextureManager::NativeHandleOf(const Engine::Ref<Engine::Texture2D>& texture) {
    if (!texture) return 0;
    std::lock_guard<std::mutex> guard(lock);
    auto found = nativeHandles.find(texture->GetInstanceID());
    return found == nativeHandles.end() ? 0 : found->second;
}

bool TextureManager::IsLoading(const Engine::Ref<Engine::Texture2D>& texture) {
    if (!texture) return false;
    std::lock_guard<std::mutex> guard(lock);
    for (const auto& [handle, pending] : loadingTextures) {
        if (pending.instanceId == texture->GetInstanceID()) return true;
    }
    return false;
}

// Goes back to the state before the first load, dropping the loader without Deinit and the handles
// without ReleaseTexture.
void TextureManager::ResetForTests() {
    std::lock_guard<std::mutex> guard(lock);
    initialized = false;
    isExistExternalLoader = false;
    externalLoader.reset();
    loadingTextures.clear();
    nativeHandles.clear();
}

}  // namespace Modules::General
