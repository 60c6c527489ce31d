// Reads the packaged build information once; a malformed resource is a build defect, logged, and read as empty.
#include "framework/helpers/BuildInfo.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/loop/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace Modules::General {

namespace {

// Holds one lazily loaded map behind a mutex. The first lookup runs Load under the lock and stores
// the result, even an empty one, so a missing or malformed resource is not tried again until
// ResetForTests. Readers get a shared_ptr and search the map after the lock is released.
struct Cache {
    std::mutex mutex;
    std::shared_ptr<const BuildInfo::Dictionary> dictionary;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::shared_ptr<const BuildInfo::Dictionary> Load() {
    auto dictionary = std::make_shared<BuildInfo::Dictionary>();
    auto asset = Engine::Resources::Load<Engine::TextAsset>(BuildInfo::BuildInfoFileResourcePath);
    if (!asset) return dictionary;
    try {
        const auto document = nlohmann::json::parse(asset->text());
        // Needed because items() also walks an array, with the indexes as keys: ["x"] would
        // otherwise be read as "0" = "x".
        if (!document.is_object()) throw std::invalid_argument("the document is not a JSON object");
        for (const auto& [key, value] : document.items()) {
            if (!value.is_string()) throw std::invalid_argument("the value of \"" + key + "\" is not a string");
            (*dictionary)[key] = value.get<std::string>();
        }
    } catch (const std::exception& error) {
        // The engine log writes in every build, so a broken pipeline output is seen even in the shipped build.
        Engine::Debug::LogError("Build information '" + std::string(BuildInfo::BuildInfoFileResourcePath) +
                                "' is not a JSON object of strings and is ignored: " + error.what());
        // Entries copied before the bad one are dropped too, so the map is all or nothing.
        dictionary->clear();
    }
    return dictionary;
}

}  // namespace

std::shared_ptr<const BuildInfo::Dictionary> BuildInfo::BuildInfoDictionary() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    if (!cache.dictionary) cache.dictionary = Load();
    return cache.dictionary;
}

std::string BuildInfo::GetInfoByKey(std::string_view key) {
    // This local pointer keeps the map alive through the search even if ResetForTests drops the
    // cached one meanwhile.
    const auto dictionary = BuildInfoDictionary();
    const auto found = dictionary->find(std::string(key));
    return found == dictionary->end() ? std::string() : found->second;
}

void BuildInfo::ResetForTests() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.dictionary.reset();
}

}  // namespace Modules::General
