// The player's progress on one achievement, reported back through the platform.
#pragma once

#include <string>

#include "core/events/Delegate.h"
#include "core/time/DateTime.h"

namespace Engine {

class IAchievement {
public:
    virtual ~IAchievement() = default;

    virtual void ReportProgress(Core::Delegate<void(bool)> callback) = 0;
    virtual std::string id() const = 0;
    virtual void SetId(std::string value) = 0;
    virtual double percentCompleted() const = 0;  // 0 to 100
    virtual void SetPercentCompleted(double value) = 0;
    virtual bool completed() const = 0;
    virtual bool hidden() const = 0;
    virtual Core::DateTime lastReportedDate() const = 0;
};

}  // namespace Engine
