// A fresh, empty folder under the system's temporary directory, removed with everything in it when the owner goes.
#pragma once

#include <filesystem>
#include <string>

namespace TestSupport {

class TemporaryFolder {
public:
    // The folder's name starts with "brewdock-<purpose>-" and ends in a unique suffix; throws std::runtime_error
    // when it cannot be made.
    explicit TemporaryFolder(const std::string& purpose = "test");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::string& name) const { return folder / name; }
    std::string string() const { return folder.string(); }

private:
    std::filesystem::path folder;
};

}  // namespace TestSupport
