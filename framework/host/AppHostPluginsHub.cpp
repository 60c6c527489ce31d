// Registration, lookup, removal and layer order of the host's plug-ins.
#include "framework/host/AppHostPluginsHub.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "core/types/ClassName.h"

namespace Modules::Quarrin::Host {

namespace {

// Keeps each plug-in in two places: a map keyed by its class, which enforces one plug-in per class
// and answers lookups, and a chunk for its layer, which the host walks. Adding and removing touch
// both, so a change to one must be matched in the other. The class is the dynamic type of the
// object, so a plug-in is not found under its base class or interface. Chunks are made on demand,
// dropped when empty, and sorted only when the chunk list is requested.
std::type_index ClassOf(const IAppHostPlugin& plugin) { return typeid(plugin); }

std::string FullName(std::type_index type) { return Core::ClassName(type, true); }

}  // namespace

AppHostPluginPtr AppHostPluginsHub::Chunk::Get(std::type_index pluginType) const {
    for (const auto& plugin : plugins) {
        if (ClassOf(*plugin) == pluginType) return plugin;
    }
    return nullptr;
}

bool AppHostPluginsHub::Chunk::Remove(const AppHostPluginPtr& plugin) {
    auto found = std::find(plugins.begin(), plugins.end(), plugin);
    if (found == plugins.end()) return false;
    plugins.erase(found);
    return true;
}

bool AppHostPluginsHub::Chunk::Remove(std::type_index pluginType) {
    auto found = std::find_if(plugins.begin(), plugins.end(),
                              [&](const AppHostPluginPtr& plugin) { return ClassOf(*plugin) == pluginType; });
    if (found == plugins.end()) return false;
    plugins.erase(found);
    return true;
}

void AppHostPluginsHub::AddPlugin(const AppHostPluginPtr& plugin) {
    if (!plugin) return;
    std::type_index type = ClassOf(*plugin);
    // Checked before either structure changes, so a refused plug-in leaves the hub as it was.
    if (uniquePlugins.count(type)) {
        throw Core::InvalidOperationException("Failed to add plugin of type '" + FullName(type) +
                                              "' because it already exists.");
    }
    uniquePlugins.emplace(type, plugin);
    auto chunk = GetChunk(plugin->Layer());
    if (!chunk) {
        chunk = std::make_shared<Chunk>(plugin->Layer());
        chunks.push_back(chunk);
        // Only a new chunk can break the layer order; a plug-in joining an existing chunk just
        // goes to its end.
        isSorted = false;
    }
    chunk->Add(plugin);
}

AppHostPluginPtr AppHostPluginsHub::GetPlugin(std::type_index pluginType) const {
    auto found = uniquePlugins.find(pluginType);
    if (found == uniquePlugins.end()) {
        throw Core::KeyNotFoundException("The given key '" + FullName(pluginType) +
                                         "' was not present in the dictionary.");
    }
    return found->second;
}

bool AppHostPluginsHub::ContainsPlugin(const AppHostPluginPtr& plugin) const {
    if (!plugin) return false;
    auto found = uniquePlugins.find(ClassOf(*plugin));
    // Compares the instance too: a second object of a registered class gives false.
    return found != uniquePlugins.end() && found->second == plugin;
}

bool AppHostPluginsHub::RemovePlugin(const AppHostPluginPtr& plugin) {
    if (!plugin) return false;
    uniquePlugins.erase(ClassOf(*plugin));
    auto chunk = GetChunk(plugin->Layer());
    if (!chunk) return false;
    bool removed = chunk->Remove(plugin);
    DropChunkIfEmpty(chunk);
    return removed;
}

bool AppHostPluginsHub::RemovePlugin(std::type_index pluginType) {
    auto found = uniquePlugins.find(pluginType);
    if (found == uniquePlugins.end()) return false;
    // Read before the erase, which invalidates the iterator.
    AppHostLayer layer = found->second->Layer();
    uniquePlugins.erase(found);
    auto chunk = GetChunk(layer);
    if (!chunk) return false;
    bool removed = chunk->Remove(pluginType);
    DropChunkIfEmpty(chunk);
    return removed;
}

std::shared_ptr<AppHostPluginsHub::Chunk> AppHostPluginsHub::GetChunk(AppHostLayer layer) const {
    for (const auto& chunk : chunks) {
        // Compares by value, so Application and Default, both 0, share one chunk.
        if (chunk->Layer() == layer) return chunk;
    }
    return nullptr;
}

void AppHostPluginsHub::Clear() {
    chunks.clear();
    uniquePlugins.clear();
    isSorted = true;
}

void AppHostPluginsHub::Sort() {
    if (isSorted) return;
    // Descending by number: chunks created as 0, 100, 10 are walked as 100, 10, 0.
    std::stable_sort(chunks.begin(), chunks.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->Layer()) > static_cast<int>(b->Layer());
    });
    isSorted = true;
}

const std::vector<std::shared_ptr<AppHostPluginsHub::Chunk>>& AppHostPluginsHub::Chunks() {
    Sort();
    return chunks;
}

// The argument must be the caller's own pointer, not a reference to an element of chunks, because
// std::remove shifts those elements while still comparing against it. Erasing keeps the order of
// the rest, so isSorted stays valid.
void AppHostPluginsHub::DropChunkIfEmpty(const std::shared_ptr<Chunk>& chunk) {
    if (chunk->Count() != 0) return;
    chunks.erase(std::remove(chunks.begin(), chunks.end(), chunk), chunks.end());
}

}  // namespace Modules::Quarrin::Host
