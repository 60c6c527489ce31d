// A cached creative file shared by counted references: the cache holds one, each content that may show it one
// more; the file is deleted when the last one goes.
#pragma once

#include <optional>
#include <string>

namespace CrossPromo::Content {

class IContentFileDescriptor {
public:
    virtual ~IContentFileDescriptor() = default;
    virtual const std::optional<std::string>& Path() const = 0;  // null once released
    virtual const std::optional<std::string>& ETag() const = 0;
    virtual int ReferenceCount() const = 0;
    virtual void RetainReference() = 0;
    virtual void ReleaseReference() = 0;
};

}  // namespace CrossPromo::Content
