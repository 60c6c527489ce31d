// Marks a serializable-dictionary field for its inspector drawer (an editor-side property attribute).
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General {

class SerializableDictionaryAttribute {};

BREWDOCK_CLASS(SerializableDictionaryAttribute, "Modules.General", "SerializableDictionaryAttribute") {
    type.Constructor<>();
}

}  // namespace Modules::General
