// The creative cache's index, as kept in "context.json": {"Version": 1, "CachedItems": {url: {"FileDescriptor":
// {"Path", "ETag"} or null, "ExpirationDate", "LastUseTime"}}, "JunkFiles": [path, ...]}, dates in ISO 8601 UTC.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>

#include "ads/crosspromo/content/ContentProviderItem.h"

namespace CrossPromo::Content {

struct ContentProviderContext {
    int Version = 1;
    std::map<std::string, std::shared_ptr<ContentProviderItem>> CachedItems;  // by the URL as requested
    std::set<std::string> JunkFiles;  // replaced files still held when replaced; deleted at a later start

    std::string ToJson() const;
    // Null text gives null; descriptors read back hold the cache's one reference. Throws on anything else that is
    // not such an index.
    static std::shared_ptr<ContentProviderContext> FromJson(const std::string& text,
                                                            const std::shared_ptr<const CacheFolder>& folder);
};

}  // namespace CrossPromo::Content
