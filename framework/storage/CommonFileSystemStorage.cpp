// Maps the storage's file operations onto std::filesystem and file streams.
#include "framework/storage/CommonFileSystemStorage.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "framework/host/AppHost.h"
#include "framework/host/IAppHost.h"
#include "framework/storage/DurableFile.h"
#include "framework/storage/IStorageService.h"

namespace Modules::Quarrin::Storage {

namespace fs = std::filesystem;

namespace {

// Callers pass the error code of the operation that failed; its message ends the text, after the
// quoted path.
[[noreturn]] void ThrowIo(const std::string& what, const std::string& path, const std::error_code& error) {
    throw IOException(what + " '" + path + "': " + error.message());
}

}  // namespace

std::string StorageScopeName(StorageScope scope) {
    switch (scope) {
        case StorageScope::Undefined:
            return "Undefined";
        case StorageScope::Roaming:
            return "Roaming";
        case StorageScope::Local:
            return "Local";
        case StorageScope::Cache:
            return "Cache";
    }
    // Reached for a value outside the four names, which is given as its number: a scope cast from
    // 7 yields "7". With no default label, a compiler can warn when a new scope lacks a case.
    return std::to_string(static_cast<int>(scope));
}

bool CommonFileSystemStorage::DirectoryExists(const std::string& path) {
    std::error_code error;
    // The error_code overload does not throw on a file-system error; a path that cannot be
    // examined gives false, the same as a missing one.
    return fs::is_directory(path, error);
}

void CommonFileSystemStorage::CreateDirectory(const std::string& path) { DurableFile::CreateDirectories(path); }

void CommonFileSystemStorage::DeleteDirectory(const std::string& path) {
    std::error_code error;
    // A path that names a regular file is refused here too, so remove_all runs on directories
    // alone.
    if (!fs::is_directory(path, error)) throw IOException("Could not find a part of the path '" + path + "'.");
    // Removes the contents recursively and clears the error code on success. A failure partway
    // does not bring back what was already deleted.
    fs::remove_all(path, error);
    if (error) ThrowIo("Unable to delete directory", path, error);
}

std::string CommonFileSystemStorage::GetRootPath(StorageScope scope) {
    auto host = Host::AppHost::Instance();
    // Scope locations belong to the host's storage service, so there is no fallback root without a
    // host.
    if (!host) throw Core::InvalidOperationException("No application host is attached.");
    return host->StorageService()->GetScopeLocation(scope);
}

bool CommonFileSystemStorage::FileExists(const std::string& path) {
    std::error_code error;
    // Directories give false, while a symbolic link is judged by its target.
    return fs::is_regular_file(path, error);
}

std::shared_ptr<std::iostream> CommonFileSystemStorage::CreateFile(const std::string& path) {
    return DurableFile::Create(path);
}

std::shared_ptr<std::istream> CommonFileSystemStorage::OpenFile(const std::string& path) {
    // Tested first so that a missing file can be told apart from one that exists but cannot be
    // opened, which raises IOException below.
    if (!FileExists(path)) throw Core::FileNotFoundException("Could not find file '" + path + "'.");
    // Binary mode keeps line endings untranslated, so stored bytes are read back exactly.
    auto file = std::make_shared<std::ifstream>(path, std::ios::in | std::ios::binary);
    if (!file->is_open()) throw IOException("Unable to open file '" + path + "'.");
    return file;
}

void CommonFileSystemStorage::DeleteFile(const std::string& path) {
    std::error_code error;
    // Deleting a file that is already gone counts as success, unlike DeleteDirectory, which
    // throws.
    if (!fs::exists(path, error)) return;
    fs::remove(path, error);
    if (error) ThrowIo("Unable to delete file", path, error);
}

void CommonFileSystemStorage::CopyFile(const std::string& source, const std::string& destination) {
    std::error_code error;
    if (!fs::is_regular_file(source, error)) throw Core::FileNotFoundException("Could not find file '" + source + "'.");
    if (fs::exists(destination, error)) throw IOException("The file '" + destination + "' already exists.");
    // With copy_options::none an existing destination is an error, so a file that appears after
    // the check above is still not overwritten.
    fs::copy_file(source, destination, fs::copy_options::none, error);
    if (error) ThrowIo("Unable to copy file", source, error);
}

void CommonFileSystemStorage::MoveFile(const std::string& source, const std::string& destination) {
    std::error_code error;
    if (!fs::exists(source, error)) throw Core::FileNotFoundException("Could not find file '" + source + "'.");
    // rename() would replace an existing destination; the storage's contract is to refuse it.
    if (fs::exists(destination, error)) throw IOException("Cannot create a file when that file already exists.");
    DurableFile::Rename(source, destination);
}

// Differs from MoveFile in leaving out the destination check: an existing destination is meant to
// be replaced by the rename. The source must exist, or nothing is touched.
void CommonFileSystemStorage::ReplaceFile(const std::string& source, const std::string& destination) {
    std::error_code error;
    if (!fs::exists(source, error)) throw Core::FileNotFoundException("Could not find file '" + source + "'.");
    DurableFile::Rename(source, destination);
}

}  // namespace Modules::Quarrin::Storage
