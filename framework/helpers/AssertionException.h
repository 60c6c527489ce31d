// The failure of a debug assertion, with the call site that failed it as its stack trace.
#pragma once

#include <exception>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "core/errors/Exception.h"

namespace Assertions {

// C++ exceptions carry no stack of their own, so an assertion records the frame that called it; the assertion's
// own frames are the hidden ones and are never recorded.
class AssertionException : public Core::Exception {
public:
    explicit AssertionException(std::string message, std::source_location where = std::source_location::current());

    // Innermost first; one frame: the caller of the assertion.
    const std::vector<std::source_location>& Frames() const noexcept { return frames; }
    // GetStackTraceWithoutHiddenMethods of this exception, computed on first read and kept.
    const std::string& StackTrace() const;
    const char* TypeName() const noexcept override { return "Assertions.AssertionException"; }

private:
    std::vector<std::source_location> frames;
    mutable std::optional<std::string> stacktrace;
};

class ExceptionExtensions {
public:
    ExceptionExtensions() = delete;

    // Each recorded frame as "function (at file:line)" followed by "\n", innermost first; "" for an exception that
    // recorded none (every exception but an assertion's).
    static std::string GetStackTraceWithoutHiddenMethods(const std::exception& exception);
};

}  // namespace Assertions
