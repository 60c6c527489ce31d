// Writing the module's log lines through the framework's debug log.
#include "ads/crosspromo/CrossPromoDebug.h"

#include "ads/crosspromo/CrossPromoSettings.h"
#include "core/errors/Exception.h"
#include "core/text/Format.h"
#include "framework/helpers/CustomDebug.h"

namespace CrossPromo {

// Builds the log line and writes it only if both the framework's log and the module's settings
// allow it. The exception overload turns the error into text and takes the same path.
std::string CrossPromoDebug::Line(const std::string& tag, const std::string& message) {
    return Core::Format("{0}{1} :: {2}", std::string("[CrossPromo]"), tag, message);
}

void CrossPromoDebug::Log(const std::string& tag, const std::string& message) {
    // Asked first, so the settings are not even fetched while the framework's log is off.
    if (!Modules::General::CustomDebug::Enable()) return;
    if (!CrossPromoSettings::Instance()->IsDebug()) return;
    Modules::General::CustomDebug::Log(Line(tag, message));
}

void CrossPromoDebug::Log(const std::string& tag, const std::exception_ptr& error) {
    Log(tag, Core::DescribeException(error));
}

}  // namespace CrossPromo
