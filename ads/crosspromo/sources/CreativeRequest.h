// Asking the creative cache for one creative of a record, with the rules every source applies to its URL.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/crosspromo/content/ContentProvider.h"

namespace CrossPromo::Sources {

// Null without asking when the URL is empty, or neither https nor loopback: creatives that run or play come
// only over an authenticated channel. Either way one line is logged and the content lacks that creative.
Core::Task<Content::ContentProvider::DescriptorPtr> RequestCreativeAsync(Content::ContentProvider& cache,
                                                                         const std::string& identifier,
                                                                         const std::optional<std::string>& url,
                                                                         const std::string& extension,
                                                                         Core::CancellationToken token);

}  // namespace CrossPromo::Sources
