// The table of service classes by name, and the framework's own entries in it.
#include "framework/initialization/InitQueueServiceClass.h"

#include <mutex>

#include "engine/loop/Debug.h"
#include "framework/RemoteAvailabilityService.h"
#include "framework/StatisticsManager.h"
#include "framework/SystemPopupService.h"
#include "framework/datastate/DataStateService.h"
#include "framework/scheduling/IScheduler.h"
#include "framework/scheduling/Scheduler.h"

namespace Modules::General::InitializationQueue {

namespace {
// Keeps one process-wide list of service classes, guarded by a mutex, from which the start-up
// queue gets its creation recipes by configured name or by C++ type. RegisterKnownServices has to
// run before the framework's entries can be found, because nothing here fills the list on its own.
// Lookups return copies, so a recipe's create function runs after the lock is released and may
// itself use the table.
struct Table {
    std::mutex lock;
    std::vector<InitQueueServiceClass> classes;
};
// A function-local static is built on first use, with thread-safe initialization, so callers do
// not depend on the order of static construction.
Table& Classes() {
    static Table table;
    return table;
}

// The scheduler is a persistent scene component: its instance is a copy of the configured template, or else the
// one Scheduler::Instance makes or finds,
// registered under its interface (the component type itself has no type registration of its own).
InitQueueServiceClass SchedulerClass() {
    InitQueueServiceClass cls;
    cls.name = "Modules.General.Scheduler, Modules.General";
    cls.shortName = "Scheduler";
    // Lookup by type needs the concrete Scheduler; the interface is used only for registration.
    cls.type = typeid(Scheduler);
    cls.attribute = InitQueueServiceAttribute(-250, Core::TypeOf<Abstraction::IScheduler>());
    cls.create = [](const ServiceSource& source) -> std::optional<CreatedService> {
        // A component cannot come from an asset path alone. When both paths are set, the template
        // wins.
        if (!source.serviceAsset.empty() && source.serviceTemplate.empty()) return std::nullopt;
        std::shared_ptr<Abstraction::IScheduler> scheduler;
        if (source.serviceTemplate.empty()) {
            scheduler = Scheduler::Instance();
        } else if (auto component = Detail::MakeComponent<Scheduler>(source, "Scheduler"); component && *component) {
            scheduler = Detail::EngineOwned(*component);
        }
        // Reached with null when the template loads nothing or its copy has no Scheduler
        // component; the queue then skips the entry.
        if (!scheduler) return std::nullopt;
        CreatedService created;
        // Must precede the std::move below, which empties scheduler. The initializable field stays
        // null, so the queue registers the scheduler without waiting for a report.
        created.instance = scheduler;
        created.registerInstance =
            SingletonRegistration<Abstraction::IScheduler, Abstraction::IScheduler>(std::move(scheduler));
        return created;
    };
    return cls;
}
}  // namespace

void Detail::LogMissingSource(const std::string& shortName, const char* kind, const std::string& path) {
    Engine::Debug::LogError("Service " + shortName + " has no " + kind + " at \"" + path + "\"; it is not started");
}

void ServiceClassRegistry::RegisterKnownServices() {
    // The sequence of these calls does not set the start order; the order numbers do:
    // DataStateService -667, SystemPopupService -300, Scheduler -250, StatisticsManager -10,
    // RemoteAvailabilityService 3.
    Register(SchedulerClass());
    Register(ServiceClassFor<DataStateService, IDataStateService>("Modules.General.DataStateService, Modules.General",
                                                                  "DataStateService", -667));
    Register(ServiceClassFor<SystemPopupService, Abstraction::ISystemPopupService>(
        "Modules.General.SystemPopupService, Modules.General", "SystemPopupService", -300));
    Register(ServiceClassFor<StatisticsManager, IStatisticsManager>(
        "Modules.General.StatisticsManager, Modules.General", "StatisticsManager", -10));
    // No interface is given, so this service is created and takes its turn but is not registered
    // in the container.
    Register(ServiceClassFor<RemoteAvailabilityService>("Modules.General.RemoteAvailabilityService, Modules.General",
                                                        "RemoteAvailabilityService", 3));
}

void ServiceClassRegistry::Register(InitQueueServiceClass serviceClass) {
    Table& table = Classes();
    std::lock_guard guard(table.lock);
    for (auto& existing : table.classes) {
        if (existing.name == serviceClass.name) {
            // Replacing in place keeps names unique. It also means that calling
            // RegisterKnownServices again puts the framework's entry back over a custom one of the
            // same name.
            existing = std::move(serviceClass);
            return;
        }
    }
    table.classes.push_back(std::move(serviceClass));
}

std::optional<InitQueueServiceClass> ServiceClassRegistry::Find(const std::string& name) {
    Table& table = Classes();
    std::lock_guard guard(table.lock);
    for (const auto& existing : table.classes) {
        // The whole assembly-qualified name must match exactly, including case and the module
        // part; shortName is not tried.
        if (existing.name == name) return existing;
    }
    return std::nullopt;
}

std::optional<InitQueueServiceClass> ServiceClassRegistry::Find(std::type_index type) {
    Table& table = Classes();
    std::lock_guard guard(table.lock);
    for (const auto& existing : table.classes) {
        // Types need not be unique in the table: if two names share one type, the entry registered
        // first is returned.
        if (existing.type == type) return existing;
    }
    return std::nullopt;
}

void ServiceClassRegistry::ResetForTests() {
    Table& table = Classes();
    std::lock_guard guard(table.lock);
    table.classes.clear();
}

}  // namespace Modules::General::InitializationQueue
