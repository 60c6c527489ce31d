// File download handler: bytes go to disk as they arrive, and the file is closed when the transfer ends.
#include "engine/web/DownloadHandlerFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/errors/Exception.h"

namespace Engine {

DownloadHandlerFile::DownloadHandlerFile(std::string path) : filePath(std::move(path)) {
    std::filesystem::path parent = std::filesystem::path(filePath).parent_path();
    std::error_code ignored;  // a folder that cannot be made shows as the open failing below
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    file = std::fopen(filePath.c_str(), "wb");
    if (!file)
        throw Core::InvalidOperationException("Cannot create the file '" + filePath + "': " + std::strerror(errno));
}

DownloadHandlerFile::~DownloadHandlerFile() { Close(); }

bool DownloadHandlerFile::ReceiveData(const uint8_t* bytes, size_t count) {
    return file && std::fwrite(bytes, 1, count, file) == count;
}

void DownloadHandlerFile::CompleteContent(bool) { Close(); }

void DownloadHandlerFile::Close() {
    if (file) std::fclose(file);
    file = nullptr;
}

}  // namespace Engine
