// The platform's file system as a storage; scope roots come from the storage service of the attached host.
#pragma once

#include <memory>
#include <string>

#include "framework/storage/IFileSystemStorage.h"

namespace Modules::Quarrin::Storage {

// File-system failures surface as IOException (FileNotFoundException for a missing file on open). Files are
// written and moved through DurableFile, so a flushed file and a finished move survive a power loss.
class CommonFileSystemStorage : public virtual IHierarchicalFileSystemStorage {
public:
    bool DirectoryExists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    void DeleteDirectory(const std::string& path) override;

    // Fails with InvalidOperationException while no host is attached.
    std::string GetRootPath(StorageScope scope) override;
    bool FileExists(const std::string& path) override;
    std::shared_ptr<std::iostream> CreateFile(const std::string& path) override;
    std::shared_ptr<std::istream> OpenFile(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    void CopyFile(const std::string& source, const std::string& destination) override;
    void MoveFile(const std::string& source, const std::string& destination) override;
    void ReplaceFile(const std::string& source, const std::string& destination) override;
};

}  // namespace Modules::Quarrin::Storage
