// Message texts of the container, filled as composite formats.
#include "framework/ioc/ServiceProviderUtilities.h"

#include "core/text/Format.h"
#include "core/types/KnownTypes.h"
#include "framework/ioc/TypeNameHelper.h"

namespace Modules::General::Ioc {

// Message building for the container's errors: callers turn types into display names, pass those
// to the function for the failure at hand, and get back finished text to throw. The functions take
// text, not types, and keep no state. One message is handed out as an unfilled format instead, and
// the collection test at the end is a plain type check apart from the messages.
std::string ServiceProviderUtilities::DisplayName(const Core::Type* type) {
    return TypeNameHelper::GetTypeDisplayName(type, true, false);
}

// With "Game.IFoo" as the argument the result is: There is no service of type 'Game.IFoo'.
std::string ServiceProviderUtilities::MissingServiceExceptionMessage(std::string_view serviceType) {
    return Core::Format("There is no service of type '{0}'.", serviceType);
}

// The dependency that could not be found comes first and the service that needed it second; both
// are plain text, so swapped arguments compile and blame the wrong type.
std::string ServiceProviderUtilities::CannotResolveServiceExceptionMessage(std::string_view serviceType,
                                                                           std::string_view clientServiceType) {
    return Core::Format(
        "Unable to resolve service for type '{0}' that required to activate another service of type '{1}'.",
        serviceType, clientServiceType);
}

// Returns the text with {0} still in it, so the caller has to format it with the service's name
// before showing it.
const std::string& ServiceProviderUtilities::CircularDependencyExceptionMessageFormat() {
    // Allocated once and never deleted, so the returned reference stays valid even while other
    // statics are being destroyed.
    static const auto* const text =
        new std::string("A circular dependency was detected for the service of type '{0}'.");
    return *text;
}

std::string ServiceProviderUtilities::NoConstructorMatchExceptionMessage(std::string_view implementationType) {
    return Core::Format(
        "A suitable constructor for type '{0}' could not be located. Ensure the type is concrete and services are "
        "registered for all parameters of a public constructor.",
        implementationType);
}

// The text ends in a colon and names no constructors; listing the candidates is left to the
// caller.
std::string ServiceProviderUtilities::AmbiguousConstructorExceptionMessage(std::string_view implementationType) {
    return Core::Format("Unable to activate type '{0}'. The following constructors are ambiguous:", implementationType);
}

std::string ServiceProviderUtilities::UnableToActivateTypeExceptionMessage(std::string_view implementationType) {
    return Core::Format(
        "No constructor for type '{0}' can be instantiated using services from the service container and default "
        "values.",
        implementationType);
}

std::string ServiceProviderUtilities::CannotAddServiceExceptionMessage(std::string_view implementationType) {
    return Core::Format(
        "Unable to add a new service of type '{0}'. The service container already contains a service with the same "
        "type.",
        implementationType);
}

std::string ServiceProviderUtilities::TypeCannotBeActivatedExceptionMessage(std::string_view implementationType) {
    return Core::Format("Cannot instantiate implementation type '{0}'.", implementationType);
}

// The implementation fills {0}, which appears twice, and the abstraction fills {1}. With Foo and
// IBar, the text says Foo cannot be resolved by IBar and that Foo must inherit the required
// abstractions.
std::string ServiceProviderUtilities::InvalidServiceAbstractionTypeExceptionMessage(std::string_view implementationType,
                                                                                    std::string_view abstractionType) {
    return Core::Format(
        "A service of type '{0}' cannot be resolved by type '{1}'. Ensure the service of type '{0}' inherits all "
        "required abstractions.",
        implementationType, abstractionType);
}

// The order is the reverse of the abstraction message above: service type first, implementation
// second.
std::string ServiceProviderUtilities::InvalidServiceImplementationTypeExceptionMessage(
    std::string_view serviceType, std::string_view implementationType) {
    return Core::Format("A service type '{0}' is not assignable from service implementation type '{1}'.", serviceType,
                        implementationType);
}

// For a binding that meets an abstraction another service already holds exclusively. The next
// message covers the opposite case, where the new binding is the one that wants exclusivity.
std::string ServiceProviderUtilities::CannotOverrideExclusiveBindingExceptionMessage(
    std::string_view implementationType, std::string_view abstractionType) {
    return Core::Format(
        "Unable to make a binding between a service of type '{0}' and a service abstraction of type '{1}' because "
        "the abstraction is already reserved by another service and marked as exclusive.",
        implementationType, abstractionType);
}

// Here the existing bindings need not be exclusive; their presence alone rules out an exclusive
// one.
std::string ServiceProviderUtilities::CannotApplyExclusiveBindingExceptionMessage(std::string_view implementationType,
                                                                                  std::string_view abstractionType) {
    return Core::Format(
        "Unable to make an exclusive binding between a service of type '{0}' and a service abstraction of type '{1}' "
        "because the abstraction is already reserved by other services.",
        implementationType, abstractionType);
}

// Null and non-generic types answer false, so callers can pass a requested type unchecked.
bool ServiceProviderUtilities::IsServiceCollectionType(const Core::Type* type) {
    if (!type || !type->IsConstructedGenericType()) return false;
    // Reducing the type to its definition makes the element type irrelevant: IEnumerable<Foo> and
    // IEnumerable<Bar> both reduce to IEnumerable<T>. This comes after the test above because only
    // a constructed generic has a definition to compare.
    const Core::Type* definition = type->GetGenericTypeDefinition();
    // Definitions are compared by pointer and must be one of these three exactly. A type that
    // merely implements one of them, such as a concrete list class, is not matched and is treated
    // as an ordinary service.
    return definition == Core::KnownTypes::IReadOnlyListOfT() ||
           definition == Core::KnownTypes::IReadOnlyCollectionOfT() || definition == Core::KnownTypes::IEnumerableOfT();
}

}  // namespace Modules::General::Ioc
