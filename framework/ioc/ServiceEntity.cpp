// Binding lookups, descriptor equality and validation of one registration.
#include "framework/ioc/ServiceEntity.h"

#include "core/errors/Exception.h"
#include "framework/ioc/CallSites.h"
#include "framework/ioc/ServiceProviderUtilities.h"

namespace Modules::General::Ioc {

using Utilities = ServiceProviderUtilities;

namespace {

// Error messages are built from types that may themselves be the null being reported, such as a
// binding without a type, so null gives an empty name here instead of reaching DisplayName.
std::string NameOrEmpty(const Core::Type* type) { return type ? Utilities::DisplayName(type) : std::string(); }

}  // namespace

// Parameters and fields share names: inside each initializer's parentheses the name means the
// parameter, so the moves take from the arguments. The plan pointer starts null.
ServiceEntity::ServiceEntity(ServiceLifetime lifetime, std::vector<ServiceBinding> bindings,
                             const Core::Type* implementationType, Core::Object implementationInstance,
                             ServiceFactory implementationFactory)
    : lifetime(lifetime),
      bindings(std::move(bindings)),
      implementationType(implementationType),
      implementationInstance(std::move(implementationInstance)),
      implementationFactory(std::move(implementationFactory)) {}

// Values are taken as they come, without a check. A null implementation type is refused later by
// AddService, while an empty binding list is noticed only by Validate; AddService would record
// such an entity under its implementation type with no abstraction leading to it.
ServiceEntity::ServiceEntity(const IServiceDescriptor& descriptor)
    : lifetime(descriptor.Lifetime()),
      bindings(descriptor.Bindings()),
      implementationType(descriptor.ImplementationType()),
      implementationInstance(descriptor.ImplementationInstance()),
      implementationFactory(descriptor.ImplementationFactory()) {}

// Goes through TryGetServiceAbstraction so that both agree on what counts as bound; the binding
// found is dropped.
bool ServiceEntity::ContainsServiceAbstraction(const Core::Type* abstractionType) const {
    ServiceBinding ignored;
    return TryGetServiceAbstraction(abstractionType, ignored);
}

// Types are compared by pointer, so a base of a bound abstraction does not match. With bindings
// (A, None), (B, None), (A, Exclusive), asking for A starts at the end and gives (A, Exclusive).
bool ServiceEntity::TryGetServiceAbstraction(const Core::Type* abstractionType, ServiceBinding& binding) const {
    for (auto it = bindings.rbegin(); it != bindings.rend(); ++it) {
        if (it->Type == abstractionType) {
            binding = *it;
            return true;
        }
    }
    // A miss overwrites the output too, so a caller reusing one variable never keeps the binding
    // of an earlier lookup.
    binding = ServiceBinding{};
    return false;
}

ServiceBinding ServiceEntity::GetServiceAbstraction(const Core::Type* abstractionType) const {
    ServiceBinding binding;
    if (!TryGetServiceAbstraction(abstractionType, binding)) {
        throw Core::InvalidCastException(Utilities::InvalidServiceAbstractionTypeExceptionMessage(
            NameOrEmpty(implementationType), NameOrEmpty(abstractionType)));
    }
    return binding;
}

// RemoveService relies on this to make sure the descriptor describes the recorded registration and
// does not merely share its implementation type. The single-value fields come first, and the
// binding lists are compared only when those agree.
bool ServiceEntity::EqualsTo(const IServiceDescriptor& descriptor) const {
    if (lifetime != descriptor.Lifetime()) return false;
    if (implementationType != descriptor.ImplementationType()) return false;
    if (!(implementationInstance == descriptor.ImplementationInstance())) return false;
    if (implementationFactory != descriptor.ImplementationFactory()) return false;
    return bindings == descriptor.Bindings();
}

// Stops at the first violation. The null check has to come first because the later checks
// dereference implementationType.
void ServiceEntity::Validate() const {
    if (!implementationType) throw Core::ArgumentNullException("ImplementationType");
    if (bindings.empty()) throw Core::ArgumentException("Bindings is null or empty.");
    // An instance may be of a more derived class than the implementation type, but it excludes a
    // factory and any lifetime other than Singleton: one existing object cannot be a fresh one per
    // scope or request.
    if (implementationInstance) {
        if (!implementationType->IsAssignableFrom(implementationInstance.GetType())) {
            throw Core::InvalidCastException(Utilities::InvalidServiceImplementationTypeExceptionMessage(
                Utilities::DisplayName(implementationType), Utilities::DisplayName(implementationInstance.GetType())));
        }
        if (implementationFactory) {
            throw Core::InvalidOperationException(
                "Ambiguous between ImplementationInstance and ImplementationFactory.");
        }
        if (lifetime != ServiceLifetime::Singleton) {
            throw Core::InvalidOperationException(
                "A service implementation defined by ImplementationInstance can only be a singleton.");
        }
    } else if (!implementationFactory) {
        if (!implementationType->IsClass() || implementationType->IsAbstract() ||
            implementationType->IsGenericTypeDefinition()) {
            throw Core::ArgumentException(
                Utilities::TypeCannotBeActivatedExceptionMessage(implementationType->ToString()));
        }
    }
    // Bindings are tested against the declared implementation type, not the runtime type of an
    // instance. A null binding type is caught before it is dereferenced.
    for (const ServiceBinding& binding : bindings) {
        if (!binding.Type || !binding.Type->IsAssignableFrom(implementationType)) {
            throw Core::InvalidCastException(Utilities::InvalidServiceAbstractionTypeExceptionMessage(
                Utilities::DisplayName(implementationType), NameOrEmpty(binding.Type)));
        }
    }
}

void ServiceEntity::SetCallSite(std::shared_ptr<const ICallSite> site) {
    // The raw pointer is read before the move empties site. The owner is stored before the release
    // store, which pairs with the acquire load in CallSite(): a thread that sees the pointer also
    // sees a finished plan. A second call would replace the owner and could free a plan that
    // readers still use.
    const ICallSite* raw = site.get();
    callSiteOwner = std::move(site);
    callSite.store(raw, std::memory_order_release);
}

}  // namespace Modules::General::Ioc
