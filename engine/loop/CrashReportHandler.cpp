// The recorded crash-report metadata.
#include "engine/loop/CrashReportHandler.h"

#include <mutex>

namespace Engine {

namespace {

// Keeps the metadata in one process-wide map that is touched only while this mutex is held.
std::mutex metadataLock;
std::map<std::string, std::string>& Metadata() {
    static std::map<std::string, std::string> metadata;
    return metadata;
}

}  // namespace

void CrashReportHandler::SetUserMetadata(const std::string& key, const std::string& value) {
    std::lock_guard guard(metadataLock);
    Metadata()[key] = value;
}

// The copy is made before the guard releases the lock, so callers can walk it while other threads
// keep writing.
std::map<std::string, std::string> CrashReportHandler::UserMetadata() {
    std::lock_guard guard(metadataLock);
    return Metadata();
}

void CrashReportHandler::ResetForTests() {
    std::lock_guard guard(metadataLock);
    Metadata().clear();
}

}  // namespace Engine
