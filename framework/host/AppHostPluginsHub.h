// The host's plug-ins, one per concrete class, grouped in chunks by layer and walked highest layer first.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/host/IAppHost.h"

namespace Modules::Quarrin::Host {

using AppHostPluginPtr = std::shared_ptr<IAppHostPlugin>;

class AppHostPluginsHub {
public:
    // The plug-ins of one layer, in insertion order.
    class Chunk {
    public:
        explicit Chunk(AppHostLayer layer) : layer(layer) {}
        AppHostLayer Layer() const { return layer; }
        int Count() const { return static_cast<int>(plugins.size()); }
        // The first plug-in of exactly that class, or none.
        AppHostPluginPtr Get(std::type_index pluginType) const;
        template <class T>
        std::shared_ptr<T> Get() const {
            return std::dynamic_pointer_cast<T>(Get(typeid(T)));
        }
        void Add(AppHostPluginPtr plugin) { plugins.push_back(std::move(plugin)); }
        bool Remove(const AppHostPluginPtr& plugin);
        bool Remove(std::type_index pluginType);
        void Clear() { plugins.clear(); }
        const std::vector<AppHostPluginPtr>& Plugins() const { return plugins; }

    private:
        AppHostLayer layer;
        std::vector<AppHostPluginPtr> plugins;
    };

    // InvalidOperationException "Failed to add plugin of type '{0}' because it already exists." for a class
    // already registered; none is ignored.
    void AddPlugin(const AppHostPluginPtr& plugin);
    // KeyNotFoundException for a class not registered.
    AppHostPluginPtr GetPlugin(std::type_index pluginType) const;
    template <class T>
    std::shared_ptr<T> GetPlugin() const {
        return std::dynamic_pointer_cast<T>(GetPlugin(typeid(T)));
    }
    bool ContainsPlugin(std::type_index pluginType) const { return uniquePlugins.count(pluginType) != 0; }
    template <class T>
    bool ContainsPlugin() const {
        return ContainsPlugin(typeid(T));
    }
    bool ContainsPlugin(const AppHostPluginPtr& plugin) const;
    bool RemovePlugin(const AppHostPluginPtr& plugin);
    bool RemovePlugin(std::type_index pluginType);
    template <class T>
    bool RemovePlugin() {
        return RemovePlugin(std::type_index(typeid(T)));
    }
    std::shared_ptr<Chunk> GetChunk(AppHostLayer layer) const;
    bool ContainsChunk(AppHostLayer layer) const { return GetChunk(layer) != nullptr; }
    void Clear();
    // Stable: chunks of the same layer never occur, plug-ins keep their insertion order.
    void Sort();
    // Sorted, highest layer first.
    const std::vector<std::shared_ptr<Chunk>>& Chunks();

private:
    void DropChunkIfEmpty(const std::shared_ptr<Chunk>& chunk);

    std::vector<std::shared_ptr<Chunk>> chunks;
    std::unordered_map<std::type_index, AppHostPluginPtr> uniquePlugins;
    bool isSorted = true;
};

}  // namespace Modules::Quarrin::Host
