// The authoring action shared by the template-path records: drop the file-extension text from a path.
#pragma once

#include <string>

namespace ResourcePathText {

// Removes every occurrence of the path's extension (from the last '.' of its last component) from the path;
// a path without an extension stays as it is.
std::string RemoveExtension(const std::string& path);

}  // namespace ResourcePathText
