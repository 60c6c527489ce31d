// A download handler that writes the body straight into a file instead of keeping it in memory.
#pragma once

#include <cstdio>
#include <string>

#include "engine/web/DownloadHandler.h"

namespace Engine {

// The file is created (or emptied), with any missing folders, when the handler is made, so even an answer
// without a body leaves it behind. The worker writes it; it is closed before the request reports done.
class DownloadHandlerFile final : public DownloadHandler {
public:
    // Throws InvalidOperationException "Cannot create the file '<path>': <reason>" when it cannot be opened.
    explicit DownloadHandlerFile(std::string path);
    ~DownloadHandlerFile() override;
    DownloadHandlerFile(const DownloadHandlerFile&) = delete;
    DownloadHandlerFile& operator=(const DownloadHandlerFile&) = delete;

    const std::string& path() const { return filePath; }

protected:
    bool ReceiveData(const uint8_t* bytes, size_t count) override;  // false when the disk refuses the bytes
    void CompleteContent(bool succeeded) override;

private:
    void Close();

    std::string filePath;
    std::FILE* file = nullptr;
};

}  // namespace Engine
