// Reading the start-up queue's configuration asset, and its authoring operations.
#include "framework/initialization/InitializationQueueConfiguration.h"

#include <algorithm>

#include "engine/loop/Debug.h"

namespace Modules::General::InitializationQueue {

namespace {
// Turns the start-up queue's JSON asset into an ordered list of bindings and edits that list by
// class name. The loader installed by RegisterAsset empties the list and then appends one binding
// per usable entry, so loading into the same object replaces its earlier contents. Loading does
// not merge duplicates: two entries with one class name both stay, while lookup, update and
// removal act on the first match alone. An update rewrites an entry in place and a new one goes to
// the end, so existing entries keep their relative order.
std::string TextField(const nlohmann::json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

void InitializationQueueConfiguration::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<InitializationQueueConfiguration>(
        [](InitializationQueueConfiguration& configuration, const nlohmann::json& json) {
            configuration.serviceBindings.clear();
            // The list is already empty at this point, so a document of the wrong shape leaves a
            // configuration that starts no service.
            if (!json.is_object()) return;
            auto list = json.find("serviceBindings");
            if (list == json.end() || !list->is_array()) return;
            for (const auto& entry : *list) {
                std::string serviceClass = entry.is_object() ? TextField(entry, "serviceClass") : std::string();
                if (serviceClass.empty()) {
                    Engine::Debug::LogError("InitializationQueueConfiguration: entry without a service class left out");
                    continue;
                }
                ServiceBinding binding;
                binding.serviceClass = std::move(serviceClass);
                binding.serviceTemplate = TextField(entry, "serviceTemplate");
                binding.serviceAsset = TextField(entry, "serviceAsset");
                auto platforms = entry.find("supportedPlarforms");
                // Text, a fraction or a missing field keeps the default All. The mask 31 keeps
                // just the five declared flags: 34 (32 + 2) becomes 2, which is Google, and 32
                // becomes None, which no store target accepts.
                if (platforms != entry.end() && platforms->is_number_integer()) {
                    binding.supportedPlarforms = static_cast<SupportedPlarforms>(platforms->get<int>() & 31);
                }
                configuration.serviceBindings.push_back(std::move(binding));
            }
        });
}

const ServiceBinding* InitializationQueueConfiguration::GetBinding(const std::string& serviceClass) const {
    for (const auto& binding : serviceBindings) {
        // The result points into the vector, so appending, removing or reloading bindings can
        // leave it dangling; use it at once and do not store it.
        if (binding.serviceClass == serviceClass) return &binding;
    }
    return nullptr;
}

void InitializationQueueConfiguration::AddBinding(const std::string& serviceClass, std::string serviceTemplate,
                                                  std::string serviceAsset, SupportedPlarforms supportedPlarforms) {
    if (serviceClass.empty()) return;
    for (auto& binding : serviceBindings) {
        if (binding.serviceClass == serviceClass) {
            binding.serviceTemplate = std::move(serviceTemplate);
            binding.serviceAsset = std::move(serviceAsset);
            binding.supportedPlarforms = supportedPlarforms;
            return;
        }
    }
    serviceBindings.push_back(
        ServiceBinding{serviceClass, std::move(serviceTemplate), std::move(serviceAsset), supportedPlarforms});
}

void InitializationQueueConfiguration::RemoveBinding(const std::string& serviceClass) {
    auto it = std::find_if(serviceBindings.begin(), serviceBindings.end(),
                           [&](const ServiceBinding& binding) { return binding.serviceClass == serviceClass; });
    // Erasing end() is undefined, so an unknown name has to be filtered out here and changes
    // nothing.
    if (it != serviceBindings.end()) serviceBindings.erase(it);
}

}  // namespace Modules::General::InitializationQueue
