// Copy-on-write updates of one abstraction's registrations and the exclusivity rule.
#include "framework/ioc/ServiceEntityCollection.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "framework/ioc/ServiceProviderUtilities.h"

namespace Modules::General::Ioc {

// At most one of the two fields is set, and a list holds at least two entities, so the answer
// comes from the list size, or is 1 or 0.
int ServiceEntityCollection::Count() const noexcept {
    if (serviceEntities) return static_cast<int>(serviceEntities->size());
    return serviceEntity ? 1 : 0;
}

// back() needs a non-empty list. That holds because Add starts a list with two entities and Remove
// turns a list of one back into the single field.
std::shared_ptr<ServiceEntity> ServiceEntityCollection::Last() const {
    if (serviceEntities) return serviceEntities->back();
    return serviceEntity;
}

std::shared_ptr<ServiceEntity> ServiceEntityCollection::Item(int index) const {
    if (serviceEntities) {
        // The sign is tested before the cast to std::size_t, which would turn -1 into a huge
        // index.
        if (index < 0 || index >= static_cast<int>(serviceEntities->size())) throw Core::IndexOutOfRangeException();
        return (*serviceEntities)[static_cast<std::size_t>(index)];
    }
    if (serviceEntity && index == 0) return serviceEntity;
    throw Core::IndexOutOfRangeException();
}

// Applies no exclusivity rule; that is the job of CheckAndAdd. The options of the new binding
// replace the previous ones. Starting empty, adding a, b and c gives the single entry a, then the
// list {a, b}, then a fresh list {a, b, c}, while earlier values keep what they had.
ServiceEntityCollection ServiceEntityCollection::Add(std::shared_ptr<ServiceEntity> entity,
                                                     ServiceBindingOptions options) const {
    ServiceEntityCollection result;
    result.serviceBindingOptions = options;
    if (serviceEntities) {
        auto list = std::make_shared<EntityList>(*serviceEntities);
        list->push_back(std::move(entity));
        result.serviceEntities = std::move(list);
    } else if (serviceEntity) {
        result.serviceEntities = std::make_shared<const EntityList>(EntityList{serviceEntity, std::move(entity)});
    } else {
        result.serviceEntity = std::move(entity);
    }
    return result;
}

// The result starts as a copy, so the binding options carry over even when no entity is left. An
// empty result may therefore still say Exclusive and refuse additions, which is why RemoveService
// erases an empty collection instead of storing it. An entity that is not present gives an
// unchanged value.
ServiceEntityCollection ServiceEntityCollection::Remove(const std::shared_ptr<ServiceEntity>& entity) const {
    ServiceEntityCollection result = *this;
    if (serviceEntities) {
        auto list = std::make_shared<EntityList>(*serviceEntities);
        auto found = std::find(list->begin(), list->end(), entity);
        if (found != list->end()) list->erase(found);
        // Restores the rule that a list has two or more entities: {a, b} without b becomes the
        // single entry a, and its list is released.
        if (list->size() == 1) {
            result.serviceEntity = list->front();
            result.serviceEntities.reset();
        } else {
            result.serviceEntities = std::move(list);
        }
    } else if (serviceEntity == entity) {
        result.serviceEntity.reset();
    }
    return result;
}

// An abstraction already held exclusively is refused first, whatever the new binding asks. After
// that an exclusive binding is accepted only by an empty collection. So None after None is added,
// Exclusive after None throws, and None after Exclusive throws.
ServiceEntityCollection ServiceEntityCollection::CheckAndAdd(std::shared_ptr<ServiceEntity> entity,
                                                             const ServiceBinding& binding) const {
    using Utilities = ServiceProviderUtilities;
    if (serviceBindingOptions == ServiceBindingOptions::Exclusive) {
        throw Core::InvalidOperationException(Utilities::CannotOverrideExclusiveBindingExceptionMessage(
            Utilities::DisplayName(entity->ImplementationType()), Utilities::DisplayName(binding.Type)));
    }
    if (binding.Options != ServiceBindingOptions::Exclusive || Empty()) return Add(std::move(entity), binding.Options);
    throw Core::InvalidOperationException(Utilities::CannotApplyExclusiveBindingExceptionMessage(
        Utilities::DisplayName(entity->ImplementationType()), Utilities::DisplayName(binding.Type)));
}

ServiceEntityCollection ServiceEntityCollection::CheckAndAdd(std::shared_ptr<ServiceEntity> entity,
                                                             const Core::Type* abstractionType) const {
    // The options come from the entity's own last binding to this abstraction, and an entity
    // without one throws InvalidCastException. The lookup must precede the move of entity on the
    // next line.
    ServiceBinding binding = entity->GetServiceAbstraction(abstractionType);
    return CheckAndAdd(std::move(entity), binding);
}

}  // namespace Modules::General::Ioc
