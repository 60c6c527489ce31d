// Base of the loadable asset handles: a packaged resource or a streaming-assets file fetched by web request.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/web/WebRequest.h"

namespace Modules::General {

// Main thread. An asynchronous load whose asset has been destroyed before it ends drops its result and calls
// nothing.
class Asset {
public:
    using Callback = std::function<void()>;

    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // Unloads.
    virtual void Dispose() { Unload(); }
    virtual bool IsLoaded() const = 0;
    // Blocks the calling thread until loaded (a web request is polled every 1 ms).
    virtual void Load() = 0;
    virtual void LoadAsync(Callback callback) = 0;
    // False when nothing was loaded.
    virtual bool Unload() = 0;
    // The object itself: assets are handles, not values.
    virtual Asset& Copy() { return *this; }

protected:
    Asset() = default;
    // Turns false when this asset is destroyed, for the asynchronous completions to test.
    std::weak_ptr<void> AliveToken() const { return alive; }

private:
    std::shared_ptr<void> alive = std::make_shared<int>(0);
};

namespace AssetLoading {
// The text after the first occurrence of folder, or nullopt-like "" with found = false.
bool TextAfter(std::string_view path, std::string_view folder, std::string& after);
// The request location of a streaming path: "jar:" and "file://" prefixed unless present; "" for "".
std::string RequestLocation(std::string_view streamingPath);
// Sends a request and waits for it on the calling thread; on an error logs it, disposes it and gives none.
std::shared_ptr<Engine::WebRequest> FetchNow(const std::string& location);
// After an asynchronous request: the request on success, else none (the error logged, the request disposed).
std::shared_ptr<Engine::WebRequest> Settle(const std::shared_ptr<Engine::WebRequest>& request);
// A new copy: an instance of a scene object (or of a component's object), a clone of a texture or material;
// none for anything else.
Engine::Ref<Engine::Object> CopyOf(const Engine::Ref<Engine::Object>& asset);
// path without the extension of its last component ("Tex.v2/Foo" stays whole; ".hidden" keeps its dot).
std::string StripExtension(std::string_view path);
// The file name without its extension, for display.
std::string NameOf(std::string_view path);
}  // namespace AssetLoading

}  // namespace Modules::General
