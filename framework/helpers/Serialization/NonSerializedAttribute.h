// The runtime's not-serialized marker (System.NonSerializedAttribute): SerializeUtility leaves such fields out.
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General::Serialization {

class NonSerializedAttribute {};

BREWDOCK_CLASS(NonSerializedAttribute, "System", "NonSerializedAttribute") { type.Constructor<>(); }

}  // namespace Modules::General::Serialization
