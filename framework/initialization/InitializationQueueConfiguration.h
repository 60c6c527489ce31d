// The settings asset that lists the start-up queue's service classes, with their source and store filter.
#pragma once

#include <string>
#include <vector>

#include "framework/helpers/ScriptableSingleton.h"
#include "framework/initialization/SupportedPlarforms.h"

namespace Modules::General::InitializationQueue {

struct ServiceBinding {
    std::string serviceClass;     // assembly-qualified class name, looked up in ServiceClassRegistry
    std::string serviceTemplate;  // template resource path, or empty
    std::string serviceAsset;     // settings-asset resource path, or empty
    SupportedPlarforms supportedPlarforms = SupportedPlarforms::All;
};

// Loaded from "InitializationQueueConfiguration.json": {"$type": "InitializationQueueConfiguration",
// "serviceBindings": [{"serviceClass": "...", "serviceTemplate": "", "serviceAsset": "", "supportedPlarforms": 31}]}.
// Missing fields keep their defaults; an entry that is not an object or has no class name is logged to the engine
// log and left out.
class InitializationQueueConfiguration final : public ScriptableSingleton<InitializationQueueConfiguration> {
public:
    // Registers the JSON loader; call once at start-up, before the first load.
    static void RegisterAsset();

    const std::vector<ServiceBinding>& ServiceBindings() const { return serviceBindings; }

    // Authoring operations, keyed by the assembly-qualified class name.
    const ServiceBinding* GetBinding(const std::string& serviceClass) const;
    // Updates the entry of that class, else appends one; an empty name does nothing.
    void AddBinding(const std::string& serviceClass, std::string serviceTemplate, std::string serviceAsset,
                    SupportedPlarforms supportedPlarforms);
    void RemoveBinding(const std::string& serviceClass);

private:
    std::vector<ServiceBinding> serviceBindings;  // in the order the author entered them
};

}  // namespace Modules::General::InitializationQueue
