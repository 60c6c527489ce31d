// The A/B test-data classes the A/B-test service must hold, by assembly-qualified name, in the order added.
#pragma once

#include <string>
#include <vector>

#include "core/types/Type.h"
#include "framework/helpers/ScriptableSingleton.h"

namespace Modules::General {

// Marks a service field whose type is an A/B test-data class it reads; only the authoring tools look at it.
struct RequiredAbData {};

class RequiredAbDataStorage final : public ScriptableSingleton<RequiredAbDataStorage> {
public:
    // "<full name>, <namespace>", the form the configured class names take.
    static std::string AssemblyQualifiedName(const Core::Type* type);

    // Classes GetAllTestDataTypes can find by name: the table is fixed at start-up, nothing is loaded.
    static void RegisterTestDataClass(const Core::Type* type);
    static void ResetClassesForTests();

    // Registers the JSON loader of "RequiredAbDataStorage.json": {"$type": "RequiredAbDataStorage",
    // "requiredAbDataClasses": ["...", ...]}.
    static void RegisterAsset();

    void AddTestData(const Core::Type* type);     // appended unless already listed; none does nothing
    void RemoveTestData(const Core::Type* type);  // removed when listed
    // One entry per listed name in order; nullptr for a name that matches no registered class (never make one).
    std::vector<const Core::Type*> GetAllTestDataTypes() const;

    const std::vector<std::string>& RequiredAbDataClasses() const { return requiredAbDataClasses; }

private:
    std::vector<std::string> requiredAbDataClasses;
};

}  // namespace Modules::General
