// Checking and normalising resource paths; purely lexical, so a rejected path never reaches the file system.
#include "engine/resources/ResourcePath.h"

namespace Engine::Detail {

std::optional<std::string> NormalizeResourcePath(std::string_view path) {
    if (!path.empty() && path.front() == '/') return std::nullopt;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return std::nullopt;
    std::string normalized;
    std::size_t start = 0;
    // The <= gives an empty tail its own pass, so the empty path and "UI/" both end normally. For
    // "a/b" start runs 0, 2, 4 and the loop stops, 4 being past the size of 3.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view component = path.substr(start, end - start);
        // Whole components are compared, so a name such as "..cup" passes. No ".." is resolved
        // against the part before it: "UI/../Cup" is rejected too.
        if (component == "..") return std::nullopt;
        if (!component.empty() && component != ".") {
            if (!normalized.empty()) normalized += '/';
            normalized += component;
        }
        start = end + 1;
    }
    return normalized;
}

std::string RejectedResourcePathMessage(std::string_view path) {
    std::string shown;
    // A NUL is written as the two characters \0, so it stays visible in the log line.
    for (char c : path) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    return "Resource path '" + shown +
           "' was rejected: it must be relative to the resources folder, without '..', '\\' or NUL.";
}

std::string ResourceName(std::string_view normalizedPath) {
    std::size_t slash = normalizedPath.rfind('/');
    return std::string(slash == std::string_view::npos ? normalizedPath : normalizedPath.substr(slash + 1));
}

}  // namespace Engine::Detail
