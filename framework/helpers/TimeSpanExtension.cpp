// Time-span texts; "D2" pads to two digits after the minus sign, as the runtime's integer format does.
#include "framework/helpers/TimeSpanExtension.h"

#include "core/text/NumberFormat.h"

namespace Modules::General::TimeSpanExtension {

namespace {

// Builds clock texts from the separate day, hour, minute and second parts of a span, so a part
// that is neither printed nor folded into another is lost. The first three formats print zeros
// unless the span is above zero; the last two print whatever the parts hold.
std::string D2(int value) { return Core::FormatNumber(value, "D2"); }

// Tests the total, so half a second passes and still prints as zeros.
bool IsAboveZero(const Core::TimeSpan& span) { return span.TotalSeconds() > 0.0; }

}  // namespace

std::string ToHHMMSS(const Core::TimeSpan& span) {
    if (!IsAboveZero(span)) return "00:00:00";
    return D2(span.Hours()) + ":" + D2(span.Minutes()) + ":" + D2(span.Seconds());
}

std::string ToHHMM(const Core::TimeSpan& span) {
    if (!IsAboveZero(span)) return "00:00";
    return D2(span.Hours()) + ":" + D2(span.Minutes());
}

std::string ToMMSS(const Core::TimeSpan& span) {
    if (!IsAboveZero(span)) return "00:00";
    return D2(span.Minutes()) + ":" + D2(span.Seconds());
}

std::string ToTimerString(const Core::TimeSpan& span) {
    // 1 h 5 min 7 s gives 65:07.
    return D2(span.Hours() * 60 + span.Minutes()) + ":" + D2(span.Seconds());
}

std::string ToShortTimeString(const Core::TimeSpan& span) {
    // 1 day 2 h 3 min 4 s gives 26:03:04.
    return Core::FormatNumber(span.Days() * 24 + span.Hours(), "") + ":" + D2(span.Minutes()) + ":" +
           D2(span.Seconds());
}

}  // namespace Modules::General::TimeSpanExtension
