// The one place where errors nobody can catch (fire-and-forget work, posted callbacks) are reported.
#pragma once

#include <exception>
#include <functional>

namespace Core {

using UnhandledExceptionHandler = std::function<void(std::exception_ptr)>;

// Replaces the process-wide handler; nullptr restores the default, which writes one line to stderr.
void SetUnhandledExceptionHandler(UnhandledExceptionHandler handler);
// Hands the error to the handler; never throws (a throwing handler is itself reported to stderr).
void ReportUnhandledException(std::exception_ptr error) noexcept;

}  // namespace Core
