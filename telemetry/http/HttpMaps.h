// The text maps of the HTTP client: headers keyed without regard to ASCII letter case, parameters exactly.
#pragma once

#include <cstddef>
#include <string>

#include "framework/helpers/OrderedDictionary.h"

namespace Modules::Http {

// Header names are ASCII tokens, so ASCII case folding is the whole of their case rule.
struct HeaderNameHash {
    std::size_t operator()(const std::string& name) const noexcept;
};
struct HeaderNameEqual {
    bool operator()(const std::string& a, const std::string& b) const noexcept;
};

// Insertion-ordered; setting "content-type" replaces "Content-Type" in place and keeps the first spelling.
using HttpHeaders = Modules::General::OrderedDictionary<std::string, std::string, HeaderNameHash, HeaderNameEqual>;
// Insertion-ordered query parameters; keys are exact.
using HttpParameters = Modules::General::OrderedDictionary<std::string, std::string>;

}  // namespace Modules::Http
