// Published on the event bus when the first GDPR popup may be shown; nothing in this game publishes or hears it.
#pragma once

#include "framework/helpers/EventAggregatorInterfaces.h"

namespace Modules::General::Ioc {

class PrivacyFirstGdprPopupReadyToShow : public IEvent {};

}  // namespace Modules::General::Ioc
