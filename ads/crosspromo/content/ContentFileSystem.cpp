// std::filesystem errors turned into the cache's I/O errors.
#include "ads/crosspromo/content/ContentFileSystem.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "ads/crosspromo/content/DiskFullCodes.h"

namespace CrossPromo::Content {

namespace fs = std::filesystem;

namespace {

// Carries out the cache's file operations with std::filesystem and file streams. Operations that
// change the disk throw an IOException, while the existence checks answer false and ReadText gives
// nothing on an error. Checked runs a filesystem call and passes a set error code to Fail, which
// picks the HRESULT; WriteText builds its code from errno.
[[noreturn]] void Fail(const std::error_code& error, const std::string& what) {
    // Comparing with a portable condition matches both the system codes of std::filesystem and the
    // generic code made from errno.
    const bool full = error == std::errc::no_space_on_device;
    throw IOException(what + ": " + error.message(), full ? DiskFullCodes::ErrorDiskFull : -2146232800);
}

template <class Operation>
auto Checked(const std::string& what, Operation operation) {
    std::error_code error;
    auto result = operation(error);
    if (error) Fail(error, what);
    return result;
}

}  // namespace

bool ContentFileSystem::FileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool ContentFileSystem::DirectoryExists(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

void ContentFileSystem::CreateDirectory(const std::string& path) {
    // An existing directory is no error: create_directories then returns false and leaves the code
    // clear.
    Checked("Could not create '" + path + "'",
            [&](std::error_code& error) { return fs::create_directories(path, error); });
}

void ContentFileSystem::DeleteFile(const std::string& path) {
    Checked("Could not delete '" + path + "'", [&](std::error_code& error) { return fs::remove(path, error); });
}

void ContentFileSystem::DeleteDirectory(const std::string& path) {
    Checked("Could not delete '" + path + "'", [&](std::error_code& error) { return fs::remove_all(path, error); });
}

void ContentFileSystem::MoveFile(const std::string& from, const std::string& to) {
    Checked("Could not move '" + from + "'", [&](std::error_code& error) {
        // rename returns nothing, but Checked stores a result, hence the true below.
        fs::rename(from, to, error);
        return true;
    });
}

std::optional<std::string> ContentFileSystem::ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit of text, not the bad bit of in, so it reads as empty text.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

void ContentFileSystem::WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing brings a late write error into the check below; the destructor would swallow it.
    out.flush();
    if (!out) {
        // The stream hides the reason; errno still holds it.
        Fail(std::error_code(errno, std::generic_category()), "Could not write '" + path + "'");
    }
}

}  // namespace CrossPromo::Content
