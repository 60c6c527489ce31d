// Loads images into textures: through an external native loader when one is registered, else from the streaming
// assets. Every texture it returns is a fresh one of the size it states.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/render/Texture2D.h"

namespace Modules::General {

class ITextureLoader;

class TextureManager {
public:
    TextureManager() = delete;

    // A native texture of the external loader; 0 is none.
    using NativeHandle = std::uintptr_t;
    // (texture id, native handle): the id is the handle the asynchronous load returned.
    using TextureCallback = std::function<void(NativeHandle textureId, NativeHandle handle)>;

    struct TextureInfo {
        bool exist = false;
        int width = 0;
        int height = 0;
    };

    // None is ignored. An active loader is deinitialised first; the next load initialises the new one.
    static void RegisterLoader(std::shared_ptr<ITextureLoader> loader);
    // A fresh texture with the image at imagePath (streaming-assets relative or a full path). A missing image
    // gives an empty 4 x 4 RGBA texture. Every result is flagged not to be saved and clamps its wrap mode.
    static Engine::Ref<Engine::Texture2D> LoadTexture(const std::string& imagePath, bool doMipMaps);
    // Returns at once: without a loader a fresh preloadWidth x preloadHeight texture whose content the image
    // replaces (size included) when it arrives in a later frame; with one a texture of the image's size whose
    // native image the loader reports through its load callback.
    static Engine::Ref<Engine::Texture2D> LoadTextureAsync(const std::string& imagePath, bool doMipMaps,
                                                           int preloadWidth = 4, int preloadHeight = 4);
    // Forgets a live texture's pending load and, with a loader, releases its native image.
    static void UnloadTexture(const Engine::Ref<Engine::Texture2D>& texture);

    // The native handle behind a texture this manager made; 0 when none.
    static NativeHandle NativeHandleOf(const Engine::Ref<Engine::Texture2D>& texture);
    // Whether a texture still waits for its image.
    static bool IsLoading(const Engine::Ref<Engine::Texture2D>& texture);

    // Called by the external loader, on any thread: touches only the tables, under their lock.
    static void OnTextureLoad(NativeHandle textureId, NativeHandle newHandle);
    static void OnTextureFail(NativeHandle textureId, NativeHandle handle);

    static void ResetForTests();

private:
    struct Pending {
        Engine::Ref<Engine::Texture2D> texture;
        int instanceId = 0;
    };

    static void Initialize();
    static Engine::Ref<Engine::Texture2D> SetUp(Engine::Ref<Engine::Texture2D> texture, bool doMipMaps);
    static void Record(NativeHandle handle, const Engine::Ref<Engine::Texture2D>& texture);

    static bool initialized;
    static bool isExistExternalLoader;
    static std::shared_ptr<ITextureLoader> externalLoader;
    static std::mutex lock;  // guards loadingTextures and nativeHandles
    static std::map<NativeHandle, Pending> loadingTextures;
    static std::map<int, NativeHandle> nativeHandles;  // by texture instance id
};

// The native side of texture loading (the platform bridge implements it).
class ITextureLoader {
public:
    virtual ~ITextureLoader() = default;
    virtual void Init(TextureManager::TextureCallback onTextureLoad, TextureManager::TextureCallback onTextureFail) = 0;
    virtual TextureManager::TextureInfo GetInfo(const std::string& imagePath) = 0;
    virtual TextureManager::NativeHandle LoadTexture(const std::string& imagePath, bool doMipMaps) = 0;
    virtual TextureManager::NativeHandle LoadTextureAsync(const std::string& imagePath, bool doMipMaps) = 0;
    virtual void ReleaseTexture(TextureManager::NativeHandle handle) = 0;
    virtual void Deinit() = 0;
};

}  // namespace Modules::General
