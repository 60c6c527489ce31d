// The cache's file descriptor: one reference at creation, the cache's own.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/crosspromo/content/CacheFolder.h"
#include "ads/crosspromo/content/IContentFileDescriptor.h"

namespace CrossPromo::Content {

class ContentFileDescriptor final : public IContentFileDescriptor {
public:
    ContentFileDescriptor(std::optional<std::string> path, std::optional<std::string> eTag,
                          std::shared_ptr<const CacheFolder> folder);

    const std::optional<std::string>& Path() const override { return path; }
    const std::optional<std::string>& ETag() const override { return eTag; }
    int ReferenceCount() const override { return referenceCount; }
    void RetainReference() override { ++referenceCount; }
    // At 0 or less the file is deleted (through the cache's deletion rule) and the path becomes null.
    void ReleaseReference() override;

private:
    std::optional<std::string> path;
    std::optional<std::string> eTag;
    std::shared_ptr<const CacheFolder> folder;
    int referenceCount = 1;
};

}  // namespace CrossPromo::Content
