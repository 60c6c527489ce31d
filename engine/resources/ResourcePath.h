// Resource paths: relative, "/"-separated names under the content root, checked before they touch the disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Detail {

// The path with empty and "." components dropped ("UI//./Screen" -> "UI/Screen"), or nothing when it could reach
// outside the content root or is not portable: an absolute path, a ".." component, a backslash or a NUL. The
// empty path is valid and names nothing.
std::optional<std::string> NormalizeResourcePath(std::string_view path);

// The engine log line for a rejected path.
std::string RejectedResourcePathMessage(std::string_view path);

// The last component: the name a loaded asset or template gets ("Templates/Cup" -> "Cup").
std::string ResourceName(std::string_view normalizedPath);

}  // namespace Engine::Detail
