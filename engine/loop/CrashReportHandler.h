// The engine's crash-report handler: key-value metadata attached to the next crash report, recorded here.
#pragma once

#include <map>
#include <string>

namespace Engine {

// Thread-safe; a key set again keeps its latest value.
class CrashReportHandler {
public:
    CrashReportHandler() = delete;

    static void SetUserMetadata(const std::string& key, const std::string& value);
    static std::map<std::string, std::string> UserMetadata();
    static void ResetForTests();
};

}  // namespace Engine
