// The stored sampling decisions under "app.sampling.new", as the JSON serializer writes them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/helpers/JsonConverter.h"
#include "framework/helpers/OrderedDictionary.h"

namespace Modules::Analytics {

class SamplingServiceStorageDatum {
public:
    std::vector<std::string> EventSamplingData;  // the module's list as last written; never read back for blocking
    std::optional<bool> IsEventSamplingEnabled;  // the drawn decision: true blocked, false joined; none before
};

class SamplingServiceStorage {
public:
    bool IsEventSamplingMigrated = false;  // one migration for the whole storage, not per module
    General::OrderedDictionary<std::string, std::shared_ptr<SamplingServiceStorageDatum>> DataPerModule;
};

// {"IsEventSamplingMigrated": false, "DataPerModule": {"<module>": {"EventSamplingData": [...],
// "IsEventSamplingEnabled": true|false|null}}}; null for none. Reading fails with the package's error for a
// value of the wrong kind.
void to_json(Quarrin::Serialization::Json& node, const std::shared_ptr<SamplingServiceStorage>& storage);
void from_json(const Quarrin::Serialization::Json& node, std::shared_ptr<SamplingServiceStorage>& storage);

}  // namespace Modules::Analytics
