// Paths are compared after lexical and symbolic-link resolution, so "data/../../x" is outside "data".
#include "ads/crosspromo/content/CacheFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "ads/crosspromo/CrossPromoDebug.h"

namespace CrossPromo::Content {

namespace fs = std::filesystem;

namespace {

// Builds the cache's paths and carries out its deletions. A single file goes through
// DeleteCachedFile, which asks MayDelete; that resolves the target and the "data" and "temp"
// folders with Canonical and compares them in IsInside. An error in resolving gives an empty path,
// which IsInside refuses, so a doubtful path is kept. Wipe does not ask MayDelete, as it works on
// paths built from the root alone.
fs::path Canonical(const std::string& path) {
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(fs::absolute(path, error), error);
    return error ? fs::path() : canonical;
}

// Strictly inside: the folder itself is not one of its files.
bool IsInside(const fs::path& path, const fs::path& folder) {
    if (path.empty() || folder.empty()) return false;
    // Compares whole path components, so "data2/x" is not inside "data" although the text begins
    // alike. For "data" and "data/a.png" the folder runs out first and "a.png" is left over:
    // inside. For "data" twice both run out: not inside.
    auto [folderEnd, pathAt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end() && pathAt != path.end();
}

bool IsBlank(const std::string& path) { return path.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

CacheFolder::CacheFolder(std::string rootPath, std::shared_ptr<IContentFileSystem> files)
    : rootPath(std::move(rootPath)), files(std::move(files)) {}

std::string CacheFolder::TempPath() const { return (fs::path(rootPath) / "temp").string(); }
std::string CacheFolder::DataPath() const { return (fs::path(rootPath) / "data").string(); }
std::string CacheFolder::ContextFilePath() const { return (fs::path(rootPath) / "context.json").string(); }

bool CacheFolder::MayDelete(const std::string& path) const {
    if (IsBlank(path)) return false;
    const fs::path target = Canonical(path);
    return IsInside(target, Canonical(DataPath())) || IsInside(target, Canonical(TempPath()));
}

void CacheFolder::DeleteCachedFile(const std::string& path) const {
    // Blank paths are dropped here without the log line that a refused path gets.
    if (IsBlank(path)) return;
    if (!MayDelete(path)) {
        CrossPromoDebug::Log(CrossPromoDebug::Tags::ContentProvider, "Not a cached file, kept: '" + path + "'.");
        return;
    }
    if (files->FileExists(path)) files->DeleteFile(path);
}

void CacheFolder::Wipe() const {
    fs::path root = fs::path(rootPath).lexically_normal();
    // "a/xpromo-cache/" has an empty file name, so the comparison below would fail without this
    // step.
    if (root.filename().empty()) root = root.parent_path();  // a trailing separator
    if (root.filename() == RootName) {
        if (files->DirectoryExists(rootPath)) files->DeleteDirectory(rootPath);
        return;
    }
    if (files->DirectoryExists(DataPath())) files->DeleteDirectory(DataPath());
    if (files->DirectoryExists(TempPath())) files->DeleteDirectory(TempPath());
    if (files->FileExists(ContextFilePath())) files->DeleteFile(ContextFilePath());
}

}  // namespace CrossPromo::Content
