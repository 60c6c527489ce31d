// How analytics names a back end: by its implementation class's type, written as that type's full name.
#pragma once

#include <string>

#include "core/types/TypeOf.h"
#include "telemetry/analytics/IAnalyticsService.h"

namespace Modules::Analytics {

class AnalyticsServiceType {
public:
    AnalyticsServiceType() = delete;

    // The registered type of the back end's own class; an unregistered class gets a descriptor named from its C++
    // spelling, so two back end classes never share a key.
    static const Core::Type* Of(const General::Abstraction::IAnalyticsService& service);

    // The full name with namespace ("Modules.Adjust.AdjustAnalyticsServiceImplementor").
    static const std::string& NameOf(const Core::Type* type);
    // A stored name back as a type: a back end of the registered analytics settings with that name, else a type
    // seen by Of or Remember, else a descriptor of that name that no running back end has. Any thread.
    static const Core::Type* FromName(const std::string& fullName);
    // Lets FromName answer with this type.
    static void Remember(const Core::Type* type);

    static void ResetForTests();
};

}  // namespace Modules::Analytics
