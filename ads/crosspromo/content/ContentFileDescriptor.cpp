// Releasing the last reference deletes the file.
#include "ads/crosspromo/content/ContentFileDescriptor.h"

#include <utility>

namespace CrossPromo::Content {

// Counts the holders of one cached file; the release that brings the count to 0 deletes the file
// through the folder.
ContentFileDescriptor::ContentFileDescriptor(std::optional<std::string> path, std::optional<std::string> eTag,
                                             std::shared_ptr<const CacheFolder> folder)
    : path(std::move(path)), eTag(std::move(eTag)), folder(std::move(folder)) {}

void ContentFileDescriptor::ReleaseReference() {
    if (--referenceCount > 0) return;
    if (path && folder) folder->DeleteCachedFile(*path);
    // Also reached when the folder refused the path; a delete that throws leaves it set.
    path.reset();
}

}  // namespace CrossPromo::Content
