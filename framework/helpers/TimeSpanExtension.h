// Clock-style texts of a time span ("02:03:04", "65:07"); each component carries the span's sign.
#pragma once

#include <string>

#include "core/time/TimeSpan.h"

namespace Modules::General::TimeSpanExtension {

// "hh:mm:ss" of the hours, minutes and seconds components (whole days dropped); "00:00:00" unless the span is
// above zero seconds.
std::string ToHHMMSS(const Core::TimeSpan& span);
// "hh:mm" of the hours and minutes components; "00:00" unless above zero.
std::string ToHHMM(const Core::TimeSpan& span);
// "mm:ss" of the minutes and seconds components; "00:00" unless above zero.
std::string ToMMSS(const Core::TimeSpan& span);
// "mm:ss" with the hours folded into the minutes (hours x 60 + minutes), whole days dropped; no zero special case,
// so a negative span prints its signs ("-01:-05").
std::string ToTimerString(const Core::TimeSpan& span);
// "h:mm:ss" with the days folded into the hours (days x 24 + hours), at least one hour digit.
std::string ToShortTimeString(const Core::TimeSpan& span);

}  // namespace Modules::General::TimeSpanExtension
