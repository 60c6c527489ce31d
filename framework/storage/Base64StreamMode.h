// The direction of a Base64Stream.
#pragma once

namespace Modules::Quarrin::Io::Base64 {

enum class Base64StreamMode { Encode = 0, Decode = 1 };

}  // namespace Modules::Quarrin::Io::Base64
