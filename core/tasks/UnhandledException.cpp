/*
 * Holds a single process-wide handler behind a mutex and passes reported errors to it. A report
 * copies the handler under the lock, then calls the copy. Without a handler, or when it throws,
 * the error goes to stderr.
 */
#include "core/tasks/UnhandledException.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "core/errors/Exception.h"

namespace Core {

namespace {

std::mutex handlerMutex;
UnhandledExceptionHandler installedHandler;

void WriteToStderr(const std::exception_ptr& error) noexcept {
    try {
        std::string line = "Unhandled exception: " + DescribeException(error) + "\n";
        std::fputs(line.c_str(), stderr);
    } catch (...) {
        // Building the line can itself throw, for example when memory runs out; a fixed literal
        // needs no allocation.
        std::fputs("Unhandled exception\n", stderr);
    }
}

}  // namespace

void SetUnhandledExceptionHandler(UnhandledExceptionHandler handler) {
    std::lock_guard<std::mutex> lock(handlerMutex);
    installedHandler = std::move(handler);
}

void ReportUnhandledException(std::exception_ptr error) noexcept {
    try {
        UnhandledExceptionHandler handler;
        {
            // Called outside the lock, so a handler may replace itself.
            std::lock_guard<std::mutex> lock(handlerMutex);
            handler = installedHandler;
        }
        if (handler) {
            handler(error);
            return;
        }
    } catch (...) {
        // Control then falls through, so the handler's own error is written first and the original
        // after it.
        WriteToStderr(std::current_exception());
    }
    WriteToStderr(error);
}

}  // namespace Core
