// The file operations of the creative cache, behind one interface so a test can make the disk fail; the real one
// reports a full disk with the platform's disk-full codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/errors/Exception.h"

namespace CrossPromo::Content {

// An I/O failure with the platform's HRESULT code, which tells a full disk apart from other failures.
class IOException : public Core::Exception {
public:
    explicit IOException(std::string message = "I/O error occurred.", int32_t hResult = -2146232800)
        : Core::Exception(std::move(message)), hResult(hResult) {}
    int32_t HResult() const noexcept { return hResult; }
    const char* TypeName() const noexcept override { return "System.IO.IOException"; }

private:
    int32_t hResult;
};

class IContentFileSystem {
public:
    virtual ~IContentFileSystem() = default;
    virtual bool FileExists(const std::string& path) = 0;
    virtual bool DirectoryExists(const std::string& path) = 0;
    virtual void CreateDirectory(const std::string& path) = 0;  // with its parents
    virtual void DeleteFile(const std::string& path) = 0;
    virtual void DeleteDirectory(const std::string& path) = 0;  // with everything in it
    virtual void MoveFile(const std::string& from, const std::string& to) = 0;
    virtual std::optional<std::string> ReadText(const std::string& path) = 0;  // nothing when unreadable
    virtual void WriteText(const std::string& path, const std::string& text) = 0;
};

// std::filesystem; every failure is an IOException, a full disk with ErrorDiskFull.
class ContentFileSystem final : public IContentFileSystem {
public:
    bool FileExists(const std::string& path) override;
    bool DirectoryExists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    void DeleteDirectory(const std::string& path) override;
    void MoveFile(const std::string& from, const std::string& to) override;
    std::optional<std::string> ReadText(const std::string& path) override;
    void WriteText(const std::string& path, const std::string& text) override;
};

}  // namespace CrossPromo::Content
