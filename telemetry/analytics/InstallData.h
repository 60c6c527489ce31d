// The install identity handed to every analytics back end: a random id and the first start's UTC date.
#pragma once

#include <string>

namespace Modules::General::Abstraction {

struct InstallData {
    std::string uid;   // lower-case hyphenated UUID
    std::string date;  // UTC, "MM/dd/yyyy HH:mm:ss"
};

}  // namespace Modules::General::Abstraction
