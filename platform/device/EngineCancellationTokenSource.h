// The device services' own cancellation-source type; it adds nothing to the standard source.
#pragma once

#include "core/tasks/CancellationToken.h"

namespace Modules::General {

class EngineCancellationTokenSource : public Core::CancellationTokenSource {
public:
    using Core::CancellationTokenSource::CancellationTokenSource;
};

}  // namespace Modules::General
