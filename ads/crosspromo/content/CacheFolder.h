// The cache's own folders, and the one rule for deleting: only what lies, made canonical, under "data" or "temp"
// of the root, and the root itself only when it is an "xpromo-cache" folder. An edited index naming another path
// deletes nothing.
#pragma once

#include <memory>
#include <string>

#include "ads/crosspromo/content/ContentFileSystem.h"

namespace CrossPromo::Content {

class CacheFolder {
public:
    static constexpr const char* RootName = "xpromo-cache";

    CacheFolder(std::string rootPath, std::shared_ptr<IContentFileSystem> files);

    const std::string& RootPath() const { return rootPath; }
    std::string TempPath() const;
    std::string DataPath() const;
    std::string ContextFilePath() const;
    IContentFileSystem& Files() const { return *files; }

    bool MayDelete(const std::string& path) const;
    // Deletes the file when it exists and MayDelete allows it; a refused path is logged and left alone.
    void DeleteCachedFile(const std::string& path) const;
    // The whole root when it is the cache's own folder; otherwise its index, "data" and "temp" only.
    void Wipe() const;

private:
    std::string rootPath;
    std::shared_ptr<IContentFileSystem> files;
};

}  // namespace CrossPromo::Content
