// A JSON-lines record of an SDK stand-in's calls in the persistent data path; each line is written whole.
#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace Sdks {

// Thread-safe. A file that cannot be written gives one engine-log line per process and is not tried again; the
// caller's in-memory record goes on either way. Without a persistent data path nothing is written.
class JsonLinesTrace {
public:
    explicit JsonLinesTrace(std::string fileName) : fileName(std::move(fileName)) {}

    void Append(const nlohmann::json& line);
    // Forgets a failed write, so the next test writes again.
    void ResetForTests();
    // The full path of the file for the current persistent data path; "" without one.
    std::string Path() const;

private:
    std::string fileName;
    std::mutex lock;
    bool failed = false;
};

}  // namespace Sdks
