// File operations under storage scopes, on which file-backed data sources stand.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "core/errors/Exception.h"
#include "framework/storage/StorageScope.h"

namespace Modules::Quarrin::Storage {

// A failure of the file system itself (missing file, existing destination, access denied, short write).
class IOException : public Core::Exception {
public:
    explicit IOException(std::string message = "I/O error occurred.") : Core::Exception(std::move(message)) {}
    const char* TypeName() const noexcept override { return "System.IO.IOException"; }
};

class IFileSystemStorage {
public:
    virtual ~IFileSystemStorage() = default;

    virtual std::string GetRootPath(StorageScope scope) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    // Creates the file or truncates an existing one; readable and writable. Flushing the stream makes what was
    // written durable, and a flush answers failure (pubsync() -1) when any write or flush before it failed.
    virtual std::shared_ptr<std::iostream> CreateFile(const std::string& path) = 0;
    // An existing file, for reading.
    virtual std::shared_ptr<std::istream> OpenFile(const std::string& path) = 0;
    // A missing file is no error.
    virtual void DeleteFile(const std::string& path) = 0;
    // Both fail when the destination exists. A move is durable once it returns.
    virtual void CopyFile(const std::string& source, const std::string& destination) = 0;
    virtual void MoveFile(const std::string& source, const std::string& destination) = 0;
    // Moves source onto destination, replacing an existing destination in one step, so a reader (or a crash)
    // sees the old file or the new one and never neither; durable once it returns.
    virtual void ReplaceFile(const std::string& source, const std::string& destination) = 0;
};

class IHierarchicalFileSystemStorage : public virtual IFileSystemStorage {
public:
    virtual bool DirectoryExists(const std::string& path) = 0;
    // Creates missing parents too.
    virtual void CreateDirectory(const std::string& path) = 0;
    // Removes the directory with everything in it.
    virtual void DeleteDirectory(const std::string& path) = 0;
};

}  // namespace Modules::Quarrin::Storage
