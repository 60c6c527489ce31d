// The registrations bound to one abstraction, in binding order, as an immutable value.
#pragma once

#include <memory>
#include <vector>

#include "framework/ioc/ServiceEntity.h"

namespace Modules::General::Ioc {

// Every operation returns a new value and never changes a list another copy may be reading: the registry
// hands collections to resolutions running on other threads while it keeps registering.
class ServiceEntityCollection {
public:
    using EntityList = std::vector<std::shared_ptr<ServiceEntity>>;

    bool Empty() const noexcept { return !serviceEntity && !serviceEntities; }
    int Count() const noexcept;
    // The most recently bound entity; null when empty.
    std::shared_ptr<ServiceEntity> Last() const;
    // IndexOutOfRangeException outside 0..Count()-1.
    std::shared_ptr<ServiceEntity> Item(int index) const;
    // The options of the binding most recently added.
    ServiceBindingOptions BindingOptions() const noexcept { return serviceBindingOptions; }

    ServiceEntityCollection Add(std::shared_ptr<ServiceEntity> entity, ServiceBindingOptions options) const;
    // Removes the first occurrence (by identity); a list left with one entity turns back into a single entry.
    ServiceEntityCollection Remove(const std::shared_ptr<ServiceEntity>& entity) const;
    // The exclusivity rule: InvalidOperationException when the abstraction is reserved exclusively, or when an
    // exclusive binding meets an abstraction that already has entities.
    ServiceEntityCollection CheckAndAdd(std::shared_ptr<ServiceEntity> entity, const ServiceBinding& binding) const;
    ServiceEntityCollection CheckAndAdd(std::shared_ptr<ServiceEntity> entity, const Core::Type* abstractionType) const;

private:
    std::shared_ptr<ServiceEntity> serviceEntity;       // the only entity, when there is exactly one
    std::shared_ptr<const EntityList> serviceEntities;  // two or more, in binding order
    ServiceBindingOptions serviceBindingOptions = ServiceBindingOptions::None;
};

}  // namespace Modules::General::Ioc
