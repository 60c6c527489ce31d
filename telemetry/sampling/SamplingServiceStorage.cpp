// The stored decisions' JSON form.
#include "telemetry/sampling/SamplingServiceStorage.h"

namespace Modules::Analytics {

using Json = Quarrin::Serialization::Json;

void to_json(Json& node, const std::shared_ptr<SamplingServiceStorage>& storage) {
    if (!storage) {
        node = nullptr;
        return;
    }
    node = Json::object();
    node["IsEventSamplingMigrated"] = storage->IsEventSamplingMigrated;
    Json modules = Json::object();
    for (const auto& [name, datum] : storage->DataPerModule) {
        if (!datum) {
            // The module keeps its key with a null value; from_json turns that back into a datum
            // without a decision, not into a null pointer.
            modules[name] = nullptr;
            continue;
        }
        Json entry = Json::object();
        entry["EventSamplingData"] = datum->EventSamplingData;
        // Null keeps "not drawn yet" apart from false, which means joined. Both arms are spelled
        // as Json because the conditional needs one common type.
        entry["IsEventSamplingEnabled"] =
            datum->IsEventSamplingEnabled ? Json(*datum->IsEventSamplingEnabled) : Json(nullptr);
        modules[name] = std::move(entry);
    }
    node["DataPerModule"] = std::move(modules);
}

void from_json(const Json& node, std::shared_ptr<SamplingServiceStorage>& storage) {
    if (node.is_null()) {
        storage = nullptr;
        return;
    }
    storage = std::make_shared<SamplingServiceStorage>();
    // An absent flag reads as false, so the one migration is still open for such a storage, and an
    // absent or null DataPerModule simply gives no modules.
    storage->IsEventSamplingMigrated = node.value("IsEventSamplingMigrated", false);
    const auto modules = node.find("DataPerModule");
    if (modules == node.end() || modules->is_null()) return;
    for (auto it = modules->begin(); it != modules->end(); ++it) {
        auto datum = std::make_shared<SamplingServiceStorageDatum>();
        // A null module, or one with absent or null fields, keeps the datum's defaults: an empty
        // list and no decision, so SamplingService draws it as if it were new.
        if (!it.value().is_null()) {
            const auto events = it.value().find("EventSamplingData");
            if (events != it.value().end() && !events->is_null())
                datum->EventSamplingData = events->get<std::vector<std::string>>();
            const auto enabled = it.value().find("IsEventSamplingEnabled");
            if (enabled != it.value().end() && !enabled->is_null())
                datum->IsEventSamplingEnabled = enabled->get<bool>();
        }
        storage->DataPerModule.Set(it.key(), datum);
    }
}

}  // namespace Modules::Analytics
