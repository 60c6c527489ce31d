// mkdtemp names the folder, so parallel test processes never share one.
#include "tests/support/TemporaryFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace TestSupport {

TemporaryFolder::TemporaryFolder(const std::string& purpose) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("brewdock-" + purpose + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder from " + pattern);
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace TestSupport
