// The native texture manager: its start-up method runs before the first scene and does nothing on Android; its
// loader is the platform's texture loader, empty on Android.
#pragma once

#include <string>

#include "framework/storage/TextureManager.h"

class XUTextureManager {
public:
    XUTextureManager() = delete;

    // An engine start hook.
    static void RuntimeInitialize() {}
    // Adds RuntimeInitialize to the engine's start hooks; the app's start-up calls this once.
    static void RegisterEngineStartHooks();

    // The texture manager's native loader. Android has no native image loading: nothing exists and every load
    // gives the null handle; the callbacks are kept only so native code could report through them.
    class XUTextureLoader final : public Modules::General::ITextureLoader {
    public:
        using Handle = Modules::General::TextureManager::NativeHandle;
        using Callback = Modules::General::TextureManager::TextureCallback;

        void Init(Callback onTextureLoad, Callback onTextureFail) override;
        Modules::General::TextureManager::TextureInfo GetInfo(const std::string& imagePath) override;
        Handle LoadTexture(const std::string& imagePath, bool doMipMaps) override;
        Handle LoadTextureAsync(const std::string& imagePath, bool doMipMaps) override;
        void ReleaseTexture(Handle handle) override;
        void Deinit() override;

        // Entry points for native code: forward to the stored callback when set.
        static void OnTextureLoad(Handle textureId, Handle newTexture);
        static void OnTextureFail(Handle textureId, Handle newTexture);

        static void ResetForTests();

    private:
        static Callback callbackTextureLoad;
        static Callback callbackTextureFail;
    };
};
