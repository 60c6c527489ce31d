// The A/B-test service as other services see it: the test-data objects it holds, by class.
#pragma once

#include <memory>

#include "core/types/TypeOf.h"

namespace Modules::General::Abstraction {

class IAbTestService {
public:
    virtual ~IAbTestService() = default;

    // The held test-data object whose class is dataType or derives from it. InvalidOperationException "The
    // service is not ready." before the service is ready; KeyNotFoundException "Test data of type '{0}' does not
    // exist in the collection." when none is held.
    virtual Core::Object GetTestData(const Core::Type* dataType) = 0;

    template <class T>
    std::shared_ptr<T> GetTestData() {
        return GetTestData(Core::TypeOf<T>()).template Cast<T>();
    }
};

BREWDOCK_INTERFACE(IAbTestService, "Modules.General.Abstraction", "IAbTestService") {}

}  // namespace Modules::General::Abstraction
