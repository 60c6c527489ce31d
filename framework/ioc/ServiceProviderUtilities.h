// Every message text of the service container, and the test for the collection types it fills itself.
#pragma once

#include <string>
#include <string_view>

#include "core/types/Type.h"

namespace Modules::General::Ioc {

// Arguments are the texts to fill in: display names (DisplayName below) unless a caller says otherwise.
class ServiceProviderUtilities {
public:
    ServiceProviderUtilities() = delete;

    // The container's rendering of a type in messages: the full display name without generic parameter names.
    static std::string DisplayName(const Core::Type* type);

    static std::string MissingServiceExceptionMessage(std::string_view serviceType);
    static std::string CannotResolveServiceExceptionMessage(std::string_view serviceType,
                                                            std::string_view clientServiceType);
    static const std::string& CircularDependencyExceptionMessageFormat();
    static std::string NoConstructorMatchExceptionMessage(std::string_view implementationType);
    static std::string AmbiguousConstructorExceptionMessage(std::string_view implementationType);
    static std::string UnableToActivateTypeExceptionMessage(std::string_view implementationType);
    static std::string CannotAddServiceExceptionMessage(std::string_view implementationType);
    static std::string TypeCannotBeActivatedExceptionMessage(std::string_view implementationType);
    static std::string InvalidServiceAbstractionTypeExceptionMessage(std::string_view implementationType,
                                                                     std::string_view abstractionType);
    static std::string InvalidServiceImplementationTypeExceptionMessage(std::string_view serviceType,
                                                                        std::string_view implementationType);
    static std::string CannotOverrideExclusiveBindingExceptionMessage(std::string_view implementationType,
                                                                      std::string_view abstractionType);
    static std::string CannotApplyExclusiveBindingExceptionMessage(std::string_view implementationType,
                                                                   std::string_view abstractionType);

    // A constructed IReadOnlyList<T>, IReadOnlyCollection<T> or IEnumerable<T>: the requests the container
    // answers with an array of everything bound to T.
    static bool IsServiceCollectionType(const Core::Type* type);
};

}  // namespace Modules::General::Ioc
