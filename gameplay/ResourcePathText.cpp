// Extension removal for authored template paths.
#include "gameplay/ResourcePathText.h"

// Erases the last component's extension wherever that text occurs, folder names included:
// "a.b/x.b" becomes "a/x", while "a.b/x" has its last dot before the slash and is returned
// unchanged.
std::string ResourcePathText::RemoveExtension(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    const std::string extension = path.substr(dot);
    std::string result = path;
    // The extension includes its dot, so it is never empty and each pass shortens the text.
    for (std::size_t at = result.find(extension); at != std::string::npos; at = result.find(extension, at)) {
        result.erase(at, extension.size());
    }
    return result;
}
