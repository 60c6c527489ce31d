// The debug line of an unreadable reply.
#include "platform/gpgs/GpgsJsonReading.h"

#include "framework/helpers/CustomDebug.h"

namespace Modules::Gpgs::Detail {

void LogUnreadable(std::string_view what, const std::string& error) {
    General::CustomDebug::Log("Gpgs: " + std::string(what) + " could not be read: " + error);
}

}  // namespace Modules::Gpgs::Detail
