// Formats engine log lines and hands them to stderr and the open captures under one lock.
#include "engine/loop/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "core/errors/Exception.h"
#include "engine/objects/Object.h"

namespace Engine {

namespace {

// Turns each log call into a LogEntry, prints it to stderr and copies it into every open
// LogCapture. The Log and LogException functions all funnel into Write, which builds the entry
// first and takes the lock only to deliver it. Captures add their address to a shared list when
// constructed and take it out when destroyed. This one mutex guards that list and the entries of
// each capture, so stderr and the captures agree on the order of lines.
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

// Pointers are borrowed, not owned; hold LogMutex for as long as the list is in use.
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Log";
}

void Debug::Log(std::string_view message, Ref<Object> context) { Write(LogType::Log, message, std::move(context)); }

void Debug::LogWarning(std::string_view message, Ref<Object> context) {
    Write(LogType::Warning, message, std::move(context));
}

void Debug::LogError(std::string_view message, Ref<Object> context) {
    Write(LogType::Error, message, std::move(context));
}

void Debug::LogException(std::exception_ptr error, Ref<Object> context) {
    Write(LogType::Exception, Core::DescribeException(error), std::move(context));
}

void Debug::LogException(const std::exception& error, Ref<Object> context) {
    std::string text;
    // Looks at the object's real type, so a core exception passed as std::exception still gets its
    // "TypeName: message" form.
    if (auto* own = dynamic_cast<const Core::Exception*>(&error)) {
        text = std::string(own->TypeName()) + ": " + own->Message();
    } else {
        text = error.what();
    }
    Write(LogType::Exception, text, std::move(context));
}

void Debug::Write(LogType type, std::string_view message, Ref<Object> context) {
    LogEntry entry;
    entry.type = type;
    entry.message = std::string(message);
    // Objects are main-thread state; a worker's context is read as it stands, which is enough for a log line.
    if (Object* object = context.Get()) {
        entry.contextName = object->name();
        entry.contextInstanceId = object->GetInstanceID();
    }
    std::lock_guard lock(LogMutex());
    // The id decides, not the name: an object with an empty name still prints its context part.
    if (entry.contextInstanceId != 0) {
        std::fprintf(stderr, "[%s] %s (context: %s)\n", LogTypeName(type), entry.message.c_str(),
                     entry.contextName.c_str());
    } else {
        std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), entry.message.c_str());
    }
    // Keeping the lock through this loop also keeps the captures alive, since a destructor must
    // take the same lock before its capture can go away.
    for (LogCapture* capture : Captures()) capture->Add(entry);
}

LogCapture::LogCapture() {
    std::lock_guard lock(LogMutex());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    auto& captures = Captures();
    // Searches by address, so captures may close in any order, not just the reverse of opening.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

// Takes no lock because Write already holds LogMutex, and std::mutex must not be locked twice by
// one thread.
void LogCapture::Add(const LogEntry& entry) { entries.push_back(entry); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(LogMutex());
    return entries;
}

std::vector<LogEntry> LogCapture::Entries(LogType type) const {
    std::lock_guard lock(LogMutex());
    std::vector<LogEntry> result;
    for (const auto& entry : entries) {
        if (entry.type == type) result.push_back(entry);
    }
    return result;
}

// Compares the whole message: an entry "disk full" does not match "disk" here, but does in
// HasContaining.
bool LogCapture::Has(LogType type, std::string_view message) const {
    std::lock_guard lock(LogMutex());
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& entry) { return entry.type == type && entry.message == message; });
}

bool LogCapture::HasContaining(LogType type, std::string_view text) const {
    std::lock_guard lock(LogMutex());
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& entry) {
        return entry.type == type && entry.message.find(text) != std::string::npos;
    });
}

void LogCapture::Clear() {
    std::lock_guard lock(LogMutex());
    entries.clear();
}

}  // namespace Engine
