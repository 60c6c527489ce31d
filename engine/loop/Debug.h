// The engine's log: writes in every build, to stderr and to any LogCapture a test has open; any thread may log.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"

namespace Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);  // "Error", "Assert", "Warning", "Log", "Exception"

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string contextName;    // name of the engine object the entry points at; empty without one
    int contextInstanceId = 0;  // 0 without a context
};

class Debug {
public:
    // The context names the engine object the line is about; a dead or missing context is simply left out.
    static void Log(std::string_view message, Ref<Object> context = {});
    static void LogWarning(std::string_view message, Ref<Object> context = {});
    static void LogError(std::string_view message, Ref<Object> context = {});
    // The entry's message is the error's description ("System.InvalidOperationException: text" for the core
    // kinds, what() for others).
    static void LogException(std::exception_ptr error, Ref<Object> context = {});
    static void LogException(const std::exception& error, Ref<Object> context = {});
    static void Write(LogType type, std::string_view message, Ref<Object> context = {});
};

// Records every entry written while it is open (from any thread); captures may nest, each sees every entry.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Entries of one type, in order.
    std::vector<LogEntry> Entries(LogType type) const;
    // True when an entry of the type has exactly this message.
    bool Has(LogType type, std::string_view message) const;
    // True when an entry of the type contains the text.
    bool HasContaining(LogType type, std::string_view text) const;
    void Clear();

private:
    friend class Debug;
    void Add(const LogEntry& entry);
    std::vector<LogEntry> entries;
};

}  // namespace Engine
