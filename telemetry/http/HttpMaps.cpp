// ASCII case folding for header names.
#include "telemetry/http/HttpMaps.h"

#include <functional>

namespace Modules::Http {

namespace {
// Hash and equality both compare names through this one folding, so names that match also hash
// alike, as a hash map needs.
char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::size_t HeaderNameHash::operator()(const std::string& name) const noexcept {
    std::string folded(name);
    for (char& c : folded) c = Fold(c);
    return std::hash<std::string>()(folded);
}

bool HeaderNameEqual::operator()(const std::string& a, const std::string& b) const noexcept {
    // Folding never changes a length, and equal sizes keep b[i] in range below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

}  // namespace Modules::Http
