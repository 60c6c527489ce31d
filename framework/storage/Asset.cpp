// The loading steps shared by the asset handles.
#include "framework/storage/Asset.h"

#include <chrono>
#include <thread>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Instantiate.h"
#include "framework/helpers/CustomDebug.h"
#include "framework/storage/PathUtils.h"

namespace Modules::General::AssetLoading {

// Holds the steps the asset handles share: cutting a project path down to the part after a folder,
// building a request location, fetching and settling a web request, and copying a loaded object.
// The functions keep no state between calls. FetchNow ends in Settle, which asynchronous loads
// call themselves once their request is done. TextAfter leaves its output untouched when the
// folder is missing, so callers must test the result first.
bool TextAfter(std::string_view path, std::string_view folder, std::string& after) {
    const std::size_t found = path.find(folder);
    if (found == std::string_view::npos) return false;
    after = std::string(path.substr(found + folder.size()));
    return true;
}

std::string RequestLocation(std::string_view streamingPath) {
    if (streamingPath.empty()) return "";
    // The file prefix goes on first so that the jar prefix ends up outermost.
    return PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix(streamingPath));
}

std::shared_ptr<Engine::WebRequest> Settle(const std::shared_ptr<Engine::WebRequest>& request) {
    if (!request) return {};
    // A successful request is returned undisposed, and whoever keeps it must dispose it later.
    if (request->result() == Engine::WebRequest::Result::Success) return request;
    CustomDebug::LogError("AssetLink Error WWW :: " + request->error());
    request->Dispose();
    return {};
}

std::shared_ptr<Engine::WebRequest> FetchNow(const std::string& location) {
    auto request = Engine::WebRequest::Get(location);
    request->SendWebRequest();
    while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Settle(request);
}

Engine::Ref<Engine::Object> CopyOf(const Engine::Ref<Engine::Object>& asset) {
    if (auto object = asset.As<Engine::GameObject>()) return Engine::Instantiate(object);
    if (auto component = asset.As<Engine::Component>()) return Engine::Instantiate(component);
    if (auto texture = asset.As<Engine::Texture2D>()) return texture->Clone();
    if (auto material = asset.As<Engine::Material>()) return material->Clone();
    return {};
}

std::string StripExtension(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    // In "UI/Icon.png" start is 3 and dot is 7, which leaves "UI/Icon". In "Tex.v2/Foo" the dot at
    // 3 lies before start at 7, so it belongs to a folder.
    if (dot == std::string_view::npos || dot <= start) return std::string(path);
    return std::string(path.substr(0, dot));
}

std::string NameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    // Only the last extension goes: "archive.tar.gz" gives "archive.tar".
    if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    return std::string(file);
}

}  // namespace Modules::General::AssetLoading
