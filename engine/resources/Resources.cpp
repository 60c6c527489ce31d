// The asset cache and the search behind every load; the loaders for text, images, sounds and JSON types; the
// end-of-frame pass that finishes later-frame operations.
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "core/errors/Exception.h"
#include "engine/audio/AudioClip.h"
#include "engine/loop/Debug.h"
#include "engine/loop/EngineHooks.h"
#include "engine/loop/Time.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Templates.h"
#include "engine/resources/TextAsset.h"

#ifndef BREWDOCK_ASSETS_DIR
// Being relative, this fallback is resolved against the process's working directory.
#define BREWDOCK_ASSETS_DIR "assets"
#endif

namespace Engine {

namespace {

namespace fs = std::filesystem;

// One file offered to the loaders.
struct AssetSource {
    std::string path;       // the resource path
    std::string fileLabel;  // the file relative to the content root, for log lines
    std::string extension;  // lower case, without the dot
    std::vector<uint8_t> bytes;
};

// One way to turn a file into an asset. accepts is asked before the file is read; load returns
// none on failure, and LoadTyped then goes on to the next loader or file.
struct Loader {
    // A plain pointer is enough, since type_info objects live until the program ends.
    const std::type_info* type;
    bool (*accepts)(const std::string& extension);
    std::function<Ref<Object>(const AssetSource&)> load;
};

// fromTemplate marks what a factory built: such entries survive a change of content root, but are
// destroyed when their path is registered again.
struct CachedAsset {
    Ref<Object> asset;
    bool fromTemplate = false;
};

struct PendingLoad {
    std::shared_ptr<ResourceRequest> request;
    std::string path;  // normalised; empty for a rejected path, which completes with none
    const std::type_info* type;
    bool (*matches)(const Object*);
    // The load runs only in the pass of a later frame than this one, never in the frame that asked
    // for it.
    int requestFrame;
};

bool IsImageExtension(const std::string& extension) {
    return extension == "png" || extension == "jpg" || extension == "jpeg";
}
// JSON and WAV files count as text too, so they can also be loaded as a TextAsset holding their
// raw bytes.
bool IsTextExtension(const std::string& extension) { return !IsImageExtension(extension); }
bool IsJsonExtension(const std::string& extension) { return extension == "json"; }
bool IsWavExtension(const std::string& extension) { return extension == "wav"; }

// The layout an image file asks for: grey PNGs load as R8 (masks read raw bytes), RGB PNGs and JPEGs as RGB24,
// anything with alpha or a palette as RGBA32.
TextureFormat FormatForImage(const std::vector<uint8_t>& bytes) {
    static const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The signature takes 8 bytes, the length and tag 4 each, width and height 4 each and the bit
    // depth 1: 8 + 8 + 8 + 1 = 25. The size check below must stay strictly greater, as byte 25
    // itself is read.
    constexpr std::size_t kColorTypeOffset = 25;  // signature, IHDR length and tag, width, height, bit depth
    if (bytes.size() > kColorTypeOffset &&
        std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin())) {
        switch (bytes[kColorTypeOffset]) {
            case 0:
                return TextureFormat::R8;
            case 2:
                return TextureFormat::RGB24;
            default:
                return TextureFormat::RGBA32;
        }
    }
    // FF D8 is the marker every JPEG file starts with. Bytes that are neither PNG nor JPEG fall
    // through to RGBA32, and it is left to LoadImage to refuse them.
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return TextureFormat::RGB24;
    return TextureFormat::RGBA32;
}

Ref<Object> LoadText(const AssetSource& source) {
    auto asset = Object::Create<TextAsset>(source.bytes);
    asset->SetName(Detail::ResourceName(source.path));
    return asset;
}

Ref<Object> LoadTexture(const AssetSource& source) {
    // The format has to be picked from the header here because the texture is created before it is
    // decoded. That is also why a failed decode must destroy the object again.
    auto texture = Object::Create<Texture2D>(1, 1, FormatForImage(source.bytes), false);
    if (!texture->LoadImage(source.bytes)) {
        Object::DestroyImmediate(texture);
        Debug::LogError("Resource file '" + source.fileLabel + "' is not a PNG or JPEG image.");
        return {};
    }
    texture->SetName(Detail::ResourceName(source.path));
    return texture;
}

// Named by the file while it is read, so a bad file's one error line says which it is; then by the path's last
// component, as every asset.
Ref<Object> LoadAudio(const AssetSource& source) {
    auto clip = AudioClip::LoadWav(source.bytes, source.fileLabel);
    if (clip) clip->SetName(Detail::ResourceName(source.path));
    return clip;
}

// The type a JSON asset names under Resources::TypeKey: the text of a string, the JSON text of anything else,
// "none" when the document is not an object or has no such key.
std::string RecordedType(const nlohmann::json& document) {
    if (!document.is_object()) return "none";
    auto found = document.find(Resources::TypeKey);
    if (found == document.end()) return "none";
    // A key holding the number 5 gives "5", which matches no ordinary type name but lets the
    // refusal message show what the file really says.
    return found->is_string() ? found->get<std::string>() : found->dump();
}

std::string DefaultContentRoot() { return std::string(BREWDOCK_ASSETS_DIR) + "/Resources"; }

struct ResourcesState {
    std::string root = DefaultContentRoot();
    std::vector<Loader> loaders;  // the engine's own first, then the registered JSON types in registration order
    // Keyed by normalised path. Each path has a list because files of several types can share a
    // name: "UI/Cup" may hold both the texture of Cup.png and the text of Cup.json.
    std::map<std::string, std::vector<CachedAsset>, std::less<>> cache;
    std::vector<PendingLoad> loads;
    std::vector<std::shared_ptr<AsyncOperation>> unloads;
    // Zero while no hook is installed.
    HookId frameHook = 0;

    ResourcesState() {
        loaders.push_back(Loader{&typeid(TextAsset), &IsTextExtension, &LoadText});
        loaders.push_back(Loader{&typeid(Texture2D), &IsImageExtension, &LoadTexture});
        loaders.push_back(Loader{&typeid(AudioClip), &IsWavExtension, &LoadAudio});
    }
};

// Built on first use, so code that registers loaders or templates during static initialisation
// finds it ready.
ResourcesState& State() {
    static ResourcesState state;
    return state;
}

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The files "<name>.<extension>" beside the path's last component, by extension.
std::vector<std::pair<std::string, fs::path>> FilesOf(const std::string& path) {
    fs::path full = fs::path(State().root) / path;
    // For "Templates/Cup" this is "Cup.", so "Cupboard.png" does not match.
    std::string prefix = full.filename().string() + ".";
    std::vector<std::pair<std::string, fs::path>> found;
    std::error_code error;
    fs::directory_iterator it(full.parent_path(), error);
    // A folder that is missing or cannot be opened simply has no files; the load then ends with
    // none and no log line.
    if (error) return found;
    for (const fs::directory_entry& entry : it) {
        std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        std::string extension = name.substr(prefix.size());
        // "Cup.en.json" leaves "en.json" here and is skipped: it belongs to the resource "Cup.en",
        // not to "Cup".
        if (extension.find('.') != std::string::npos) continue;
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) continue;
        found.emplace_back(extension, entry.path());
    }
    // Directory order is unspecified, so sorting makes the file that is tried first the same on
    // every machine: "json" comes before "png".
    std::sort(found.begin(), found.end());
    return found;
}

bool ReadBytes(const fs::path& file, std::vector<uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

Ref<Object> FromCache(const std::string& path, bool (*matches)(const Object*)) {
    auto it = State().cache.find(path);
    if (it == State().cache.end()) return {};
    for (const CachedAsset& entry : it->second) {
        // Entries whose object is gone, or is of another type, are passed over, so a cached text
        // does not answer a request for the texture of the same path.
        if (Object* asset = entry.asset.Get(); asset && matches(asset)) return entry.asset;
    }
    return {};
}

void AddToCache(const std::string& path, const Ref<Object>& asset, bool fromTemplate) {
    auto& list = State().cache[path];
    // Dead entries are dropped first, so a path that is loaded again after its asset was destroyed
    // does not collect them.
    list.erase(std::remove_if(list.begin(), list.end(), [](const CachedAsset& entry) { return !entry.asset; }),
               list.end());
    list.push_back(CachedAsset{asset, fromTemplate});
}

// The game objects and components of a template below its root object, gathered as raw pointers so that no
// handle made while walking counts as a holder.
void CollectParts(GameObject& object, std::vector<Object*>& parts) {
    for (const auto& component : object.GetComponents<Component>()) parts.push_back(component.Get());
    Transform* transform = object.transform().Get();
    for (int i = 0; i < transform->childCount(); ++i) {
        GameObject* child = transform->GetChild(i)->gameObject().Get();
        parts.push_back(child);
        CollectParts(*child, parts);
    }
}

// Besides the cache, the only holder of a live object's liveness is the object itself.
bool IsHeldElsewhere(Object& asset) {
    // Two counts are expected, the object's own and the cache entry's, so a third means someone
    // holds a handle. The parts below the root are not in the cache, hence the limit of 1 for
    // them. One outside handle to any child or component keeps the whole template. Holding an
    // extra Ref to the asset in the caller would make everything look used.
    if (Detail::LivenessOf(asset).use_count() > 2) return true;
    auto* object = dynamic_cast<GameObject*>(&asset);
    if (!object) return false;
    std::vector<Object*> parts;
    CollectParts(*object, parts);
    return std::any_of(parts.begin(), parts.end(),
                       [](Object* part) { return Detail::LivenessOf(*part).use_count() > 1; });
}

// Sweeps the cache in path order. An asset held only by another cached asset that is visited later
// is still kept, and can go in a later sweep at the earliest.
void UnloadUnused() {
    for (auto& [path, list] : State().cache) {
        std::vector<CachedAsset> kept;
        std::vector<Ref<Object>> unused;
        for (CachedAsset& entry : list) {
            // A raw pointer on purpose: a Ref copied here would raise the count that
            // IsHeldElsewhere compares.
            Object* asset = entry.asset.Get();
            if (!asset) continue;
            bool pinned = (asset->hideFlags() & HideFlags::DontUnloadUnusedAsset) == HideFlags::DontUnloadUnusedAsset;
            if (pinned || IsHeldElsewhere(*asset)) {
                kept.push_back(std::move(entry));
            } else {
                unused.push_back(std::move(entry.asset));
            }
        }
        // The list is settled before anything is destroyed, so code run by a destruction finds no
        // entry for the dying asset.
        list = std::move(kept);
        for (auto& asset : unused) Object::DestroyImmediate(asset);
    }
    // Done after the loop, since erasing a path while iterating over the map would invalidate the
    // iterator.
    std::erase_if(State().cache, [](const auto& item) { return item.second.empty(); });
}

}  // namespace

const std::string& Resources::contentRoot() { return State().root; }

void Resources::SetContentRoot(std::string directory) {
    auto& s = State();
    s.root = std::move(directory);
    for (auto& [path, list] : s.cache) {
        // Assets read from files belong to the old folder and are forgotten, so the next load
        // reads the new one. They are not destroyed here. Templates do not depend on the folder
        // and stay.
        std::erase_if(list, [](const CachedAsset& entry) { return !entry.fromTemplate; });
    }
    std::erase_if(s.cache, [](const auto& item) { return item.second.empty(); });
}

// Tries the cache, then the templates, then the files. A rejected path or a type without a loader
// is logged; a resource that does not exist returns none silently.
Ref<Object> Resources::LoadTyped(std::string_view path, const std::type_info& type, Matcher matches) {
    std::optional<std::string> normalized = Detail::NormalizeResourcePath(path);
    if (!normalized) {
        Debug::LogError(Detail::RejectedResourcePathMessage(path));
        return {};
    }
    if (normalized->empty()) return {};
    if (Ref<Object> cached = FromCache(*normalized, matches)) return cached;

    const bool anyType = type == typeid(Object);
    if (anyType || type == typeid(GameObject)) {
        // For an Object request a template wins over files of the same name, and the files are not
        // tried even when building it gives none.
        if (Templates::Has(*normalized)) {
            Ref<GameObject> built = Templates::BuildTemplate(*normalized);
            if (built) AddToCache(*normalized, built, true);
            return built;
        }
        // Game objects come only from templates, so there is no file search for them.
        if (!anyType) return {};
    }
    auto& loaders = State().loaders;
    if (!anyType && std::none_of(loaders.begin(), loaders.end(), [&](const Loader& l) { return *l.type == type; })) {
        Debug::LogError("Resources cannot load '" + *normalized + "' as " + Detail::ShortTypeName(type) +
                        ": no loader is registered for that type.");
        return {};
    }

    // With Cup.json and Cup.png, an Object request offers the JSON file first, and to the text
    // loader before the others, as that one was added first.
    for (const auto& [extension, file] : FilesOf(*normalized)) {
        AssetSource source{*normalized, *normalized + "." + extension, LowerCase(extension), {}};
        bool read = false;
        // By index and by copy: a loader may load other resources, and a JSON loader may register more types.
        for (std::size_t i = 0; i < State().loaders.size(); ++i) {
            Loader loader = State().loaders[i];
            if ((!anyType && *loader.type != type) || !loader.accepts(source.extension)) continue;
            // The file is read once, when the first suitable loader turns up, and its bytes are
            // shared by the loaders after it. Files no loader wants are never opened.
            if (!read) {
                if (!ReadBytes(file, source.bytes)) {
                    Debug::LogError("Resource file '" + source.fileLabel + "' could not be read.");
                    break;
                }
                read = true;
            }
            Ref<Object> asset = loader.load(source);
            if (!asset) continue;
            // Cached before it is matched, so an asset that does not match remains available to
            // other requests while the search goes on.
            AddToCache(*normalized, asset, false);
            if (matches(asset.Get())) return asset;
        }
    }
    return {};
}

std::shared_ptr<ResourceRequest> Resources::QueueLoad(std::string_view path, const std::type_info& type,
                                                      Matcher matches) {
    auto request = std::make_shared<ResourceRequest>();
    std::optional<std::string> normalized = Detail::NormalizeResourcePath(path);
    // A bad path is logged at once but still queued, so the caller gets a request that completes
    // like any other, with no asset.
    if (!normalized) Debug::LogError(Detail::RejectedResourcePathMessage(path));
    State().loads.push_back(
        PendingLoad{request, normalized.value_or(std::string()), &type, matches, Time::frameCount()});
    return request;
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto operation = std::make_shared<AsyncOperation>();
    State().unloads.push_back(operation);
    return operation;
}

void Resources::UnloadAsset(const Ref<Object>& asset) {
    Object* target = asset.Get();
    if (!target) return;
    auto* object = dynamic_cast<GameObject*>(target);
    // The root of a template's copy has a template path as well, but sits in a loaded scene;
    // requiring both conditions keeps such copies from being taken for assets.
    bool isTemplate = object && !object->templatePath().empty() && !object->scene().isLoaded();
    if ((object && !isTemplate) || dynamic_cast<Component*>(target)) {
        Debug::LogError("UnloadAsset may only be used on assets; '" + target->name() +
                        "' is a game object or component in a scene.");
        return;
    }
    for (auto& [path, list] : State().cache) {
        // The asset is removed under every path before it is destroyed, so no later load can be
        // handed the dead object.
        std::erase_if(list, [&](const CachedAsset& entry) { return entry.asset == asset; });
    }
    std::erase_if(State().cache, [](const auto& item) { return item.second.empty(); });
    Object::DestroyImmediate(asset);
}

void Resources::AddJsonLoader(const std::type_info& type, std::string typeName, Maker make, UntypedFill fill) {
    // The returns inside spell out Ref<Object>() because a lambda's deduced return type must be
    // the same at each of them.
    auto load = [typeName = std::move(typeName), make, fill = std::move(fill)](const AssetSource& source) {
        nlohmann::json document;
        try {
            document = nlohmann::json::parse(source.bytes.begin(), source.bytes.end());
        } catch (const nlohmann::json::exception& error) {
            Debug::LogError("Resource file '" + source.fileLabel + "' is not valid JSON: " + error.what());
            return Ref<Object>();
        }
        // A document written for another type would otherwise fill a T with defaults and pass for one.
        const std::string found = RecordedType(document);
        if (found != typeName) {
            Debug::LogError("Resource file '" + source.fileLabel + "' was refused: expected " + typeName + ", found " +
                            found + ".");
            return Ref<Object>();
        }
        // The type key has done its work, and fill should see only the fields of the type itself.
        document.erase(std::string(Resources::TypeKey));
        Ref<Object> asset = make();
        asset->SetName(Detail::ResourceName(source.path));
        try {
            fill(*asset, document);
        } catch (...) {
            // A half-filled asset must not survive. Any exception from fill ends as one log line
            // and none, so a bad file does not throw through the load.
            Object::DestroyImmediate(asset);
            Debug::LogError("Resource file '" + source.fileLabel + "' could not be loaded as " + typeName + ": " +
                            Core::DescribeException(std::current_exception()));
            return Ref<Object>();
        }
        return asset;
    };
    auto& loaders = State().loaders;
    // Registering a type again replaces its loader in place and keeps its position in the search.
    // Comparing accepts as well protects the engine's own loaders, which use other functions.
    auto existing = std::find_if(loaders.begin(), loaders.end(),
                                 [&](const Loader& l) { return *l.type == type && l.accepts == &IsJsonExtension; });
    if (existing != loaders.end()) {
        existing->load = std::move(load);
    } else {
        loaders.push_back(Loader{&type, &IsJsonExtension, std::move(load)});
    }
}

void Resources::RegisterTemplate(std::string_view path, std::function<Ref<GameObject>()> factory) {
    std::optional<std::string> normalized = Detail::NormalizeResourcePath(path);
    if (!normalized || normalized->empty()) {
        throw Core::ArgumentException("The template path '" + std::string(path) + "' is not a resource path.", "path");
    }
    if (!factory) throw Core::ArgumentNullException("factory", "A template needs a factory.");
    // Both checks above throw before this, so a failed registration leaves the old template and
    // its cached object untouched.
    Templates::Register(*normalized, std::move(factory));
    auto it = State().cache.find(*normalized);
    if (it == State().cache.end()) return;
    std::vector<Ref<Object>> replaced;
    std::erase_if(it->second, [&](const CachedAsset& entry) {
        if (!entry.fromTemplate) return false;
        replaced.push_back(entry.asset);
        return true;
    });
    // Destroyed only after the cache has let go of them; the next load builds from the new
    // factory.
    for (auto& old : replaced) Object::DestroyImmediate(old);
}

bool Resources::HasTemplate(std::string_view path) {
    std::optional<std::string> normalized = Detail::NormalizeResourcePath(path);
    return normalized && Templates::Has(*normalized);
}

void Resources::InstallFrameHook() {
    auto& s = State();
    // The old hook goes first, so installing twice does not run the pass twice a frame.
    if (s.frameHook != 0) EngineHooks::Remove(s.frameHook);
    s.frameHook = EngineHooks::AddEndOfFrameHook([] { RunFramePass(); });
}

void Resources::RunFramePass() {
    auto& s = State();
    const int frame = Time::frameCount();
    std::vector<PendingLoad> due;
    std::vector<PendingLoad> waiting;
    // A load queued in frame 10 fails 10 < 10 and waits for the pass of frame 11. The list is
    // emptied before anything runs, because loaders and completion handlers may queue more loads
    // while due is being worked through.
    for (PendingLoad& load : s.loads) (load.requestFrame < frame ? due : waiting).push_back(std::move(load));
    s.loads = std::move(waiting);
    for (PendingLoad& load : due) {
        if (!load.path.empty()) load.request->loaded = LoadTyped(load.path, *load.type, load.matches);
        // Completed after the asset is stored, so handlers can already read it.
        load.request->Complete();
    }
    if (State().unloads.empty()) return;
    // Taken out first, so an unload requested by a completion handler below waits for the next
    // pass. One sweep serves all requests gathered so far. Assets loaded above count as held
    // during it, since due still keeps their requests.
    auto unloads = std::move(State().unloads);
    State().unloads.clear();
    UnloadUnused();
    for (auto& operation : unloads) operation->Complete();
}

void Resources::ResetForTests() {
    // The fresh state has the default root and the engine's three loaders. Registered JSON types
    // are forgotten, and operations still queued are dropped without completing.
    State() = ResourcesState{};
    Templates::Reset();
}

}  // namespace Engine
