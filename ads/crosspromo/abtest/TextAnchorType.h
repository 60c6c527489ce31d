// The descriptor of the engine's text alignment, so remote layouts can name it ("MiddleCenter"); kept here until
// the engine's UI types register their own.
#pragma once

#include <string>

#include "core/enums/EnumNames.h"
#include "core/types/TypeOf.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

BREWDOCK_ENUM(TextAnchor, "Engine", "TextAnchor") {
    for (const auto& entry : Core::EnumEntries<TextAnchor>()) type.Value(std::string(entry.name), entry.value);
}

}  // namespace Engine
