// The parameters of a Firebase event as the senders give them: any value kind, null included, in key order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "framework/helpers/OrderedDictionary.h"

namespace Modules::Firebase {

// std::monostate is the null value.
using FirebaseValue = std::variant<std::monostate, std::string, int, std::int64_t, float, double, bool>;
using FirebaseParameters = General::OrderedDictionary<std::string, FirebaseValue>;
using FirebaseParametersPtr = std::shared_ptr<const FirebaseParameters>;

}  // namespace Modules::Firebase
