// Back-end type keys and their names; a process-wide table answers stored names.
#include "telemetry/analytics/AnalyticsServiceType.h"

#include <map>
#include <mutex>
#include <typeinfo>

#include "core/types/ClassName.h"
#include "framework/ioc/Services.h"
#include "telemetry/analytics/IAnalyticsManagerSettings.h"

namespace Modules::Analytics {

namespace {

struct KnownTypes {
    std::mutex lock;
    std::map<std::string, const Core::Type*> byName;
    std::map<std::string, const Core::Type*> standIns;  // made once per name, kept for the process
};

KnownTypes& Known() {
    // Never deleted, so the table stays valid for calls made during static destruction.
    static KnownTypes* const known = new KnownTypes();
    return *known;
}

// Descriptors live for the process, so a stand-in made before a reset is reused after it.
const Core::Type* StandIn(const std::string& fullName) {
    KnownTypes& known = Known();
    // Held across Define as well, so two threads asking for one new name cannot both define it.
    std::lock_guard guard(known.lock);
    if (auto found = known.standIns.find(fullName); found != known.standIns.end()) return found->second;
    Core::TypeDefinition definition;
    // "Modules.Adjust.Foo" splits at the last dot into "Modules.Adjust" and "Foo"; a name without
    // a dot gets an empty namespace.
    const std::size_t dot = fullName.rfind('.');
    definition.namespaceName = dot == std::string::npos ? std::string() : fullName.substr(0, dot);
    definition.name = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
    const Core::Type* type = Core::Type::Define(definition);
    known.standIns.emplace(fullName, type);
    return type;
}

const Core::Type* Remembered(const std::string& fullName) {
    KnownTypes& known = Known();
    std::lock_guard guard(known.lock);
    auto found = known.byName.find(fullName);
    return found == known.byName.end() ? nullptr : found->second;
}

}  // namespace

const Core::Type* AnalyticsServiceType::Of(const General::Abstraction::IAnalyticsService& service) {
    const Core::Type* type = Core::FindType(typeid(service));
    if (!type) type = StandIn(Core::ClassName(typeid(service), true));
    Remember(type);
    return type;
}

const std::string& AnalyticsServiceType::NameOf(const Core::Type* type) { return type->FullName(); }

const Core::Type* AnalyticsServiceType::FromName(const std::string& fullName) {
    if (auto settings = General::Services::AnalyticsManagerSettings()) {
        for (const auto& service : settings->Services()) {
            if (!service) continue;
            // Of also remembers each back end it passes, so those names still resolve later
            // without the settings.
            const Core::Type* type = Of(*service);
            if (type->FullName() == fullName) return type;
        }
    }
    if (const Core::Type* type = Remembered(fullName)) return type;
    return StandIn(fullName);
}

void AnalyticsServiceType::Remember(const Core::Type* type) {
    if (!type) return;
    KnownTypes& known = Known();
    std::lock_guard guard(known.lock);
    // Assignment replaces an older entry, so the latest type with a given full name wins.
    known.byName[type->FullName()] = type;
}

void AnalyticsServiceType::ResetForTests() {
    KnownTypes& known = Known();
    std::lock_guard guard(known.lock);
    known.byName.clear();
}

}  // namespace Modules::Analytics
