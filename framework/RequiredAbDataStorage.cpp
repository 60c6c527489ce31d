// The list of required A/B test-data classes and the table that turns their names back into classes.
#include "framework/RequiredAbDataStorage.h"

#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>

namespace Modules::General {

namespace {
// Keeps two separate lists: the names of the required classes, held by each storage object and
// filled from JSON or AddTestData, and a process-wide table of registered classes.
// GetAllTestDataTypes joins them by comparing assembly-qualified names, so a class must be
// registered before the lookup to be found. The mutex guards only the table, not the names.
struct ClassTable {
    std::mutex lock;
    std::vector<const Core::Type*> classes;
};
// Built on first use, so a registration made during static initialisation finds it ready.
ClassTable& Classes() {
    static ClassTable table;
    return table;
}
}  // namespace

std::string RequiredAbDataStorage::AssemblyQualifiedName(const Core::Type* type) {
    // A full name "A.B" in namespace "A" gives "A.B, A". Names in the JSON must match this
    // exactly, spacing included.
    return type->FullName() + ", " + type->Namespace();
}

void RequiredAbDataStorage::RegisterTestDataClass(const Core::Type* type) {
    if (!type) return;
    ClassTable& table = Classes();
    std::lock_guard guard(table.lock);
    if (std::find(table.classes.begin(), table.classes.end(), type) == table.classes.end())
        table.classes.push_back(type);
}

void RequiredAbDataStorage::ResetClassesForTests() {
    ClassTable& table = Classes();
    std::lock_guard guard(table.lock);
    table.classes.clear();
}

void RequiredAbDataStorage::RegisterAsset() {
    Engine::Resources::RegisterJsonAsset<RequiredAbDataStorage>(
        [](RequiredAbDataStorage& storage, const nlohmann::json& json) {
            // Cleared before any check, so a reload replaces the old names and malformed JSON
            // leaves the list empty.
            storage.requiredAbDataClasses.clear();
            if (!json.is_object()) return;
            auto list = json.find("requiredAbDataClasses");
            if (list == json.end() || !list->is_array()) return;
            for (const auto& name : *list) {
                if (!name.is_string()) continue;
                auto text = name.get<std::string>();
                auto& names = storage.requiredAbDataClasses;
                // A repeated name keeps its first position.
                if (std::find(names.begin(), names.end(), text) == names.end()) names.push_back(std::move(text));
            }
        });
}

void RequiredAbDataStorage::AddTestData(const Core::Type* type) {
    if (!type) return;
    std::string name = AssemblyQualifiedName(type);
    if (std::find(requiredAbDataClasses.begin(), requiredAbDataClasses.end(), name) == requiredAbDataClasses.end())
        requiredAbDataClasses.push_back(std::move(name));
}

void RequiredAbDataStorage::RemoveTestData(const Core::Type* type) {
    if (!type) return;
    std::erase(requiredAbDataClasses, AssemblyQualifiedName(type));
}

std::vector<const Core::Type*> RequiredAbDataStorage::GetAllTestDataTypes() const {
    ClassTable& table = Classes();
    std::lock_guard guard(table.lock);
    std::vector<const Core::Type*> types;
    for (const auto& name : requiredAbDataClasses) {
        auto found = std::find_if(table.classes.begin(), table.classes.end(),
                                  [&](const Core::Type* type) { return AssemblyQualifiedName(type) == name; });
        // The nullptr holds the missing name's place, so entry i of the result still belongs to
        // name i.
        types.push_back(found == table.classes.end() ? nullptr : *found);
    }
    return types;
}

}  // namespace Modules::General
