// Renders the frames an assertion recorded.
#include "framework/helpers/AssertionException.h"

#include <utility>

namespace Assertions {

// Keeps the failing call site as the one frame and turns it into text only on demand: StackTrace
// passes the exception to GetStackTraceWithoutHiddenMethods, which walks Frames, and stores the
// result for later reads.
AssertionException::AssertionException(std::string message, std::source_location where)
    : Core::Exception(std::move(message)), frames{where} {}

const std::string& AssertionException::StackTrace() const {
    if (!stacktrace) stacktrace = ExceptionExtensions::GetStackTraceWithoutHiddenMethods(*this);
    return *stacktrace;
}

std::string ExceptionExtensions::GetStackTraceWithoutHiddenMethods(const std::exception& exception) {
    // The pointer form of dynamic_cast gives null for other exceptions instead of throwing.
    const auto* assertion = dynamic_cast<const AssertionException*>(&exception);
    if (!assertion) return {};
    std::string text;
    for (const std::source_location& frame : assertion->Frames()) {
        text += frame.function_name();
        text += " (at ";
        text += frame.file_name();
        text += ':';
        text += std::to_string(frame.line());
        text += ")\n";
    }
    return text;
}

}  // namespace Assertions
