// Marks a field whose value may be overridden; a typical filter for SerializeUtility's field lookups.
#pragma once

#include "core/types/TypeOf.h"

namespace Modules::General {

class OverrideAttribute {
public:
    virtual ~OverrideAttribute() = default;
};

BREWDOCK_CLASS(OverrideAttribute, "Modules.General", "OverrideAttribute") { type.Constructor<>(); }

}  // namespace Modules::General
