// Registering the collection's item templates.
#include "gameplay/templates/ItemTemplates.h"

#include "core/enums/EnumNames.h"
#include "engine/resources/Resources.h"
#include "gameplay/templates/CupLooks.h"
#include "gameplay/templates/PitcherLooks.h"
#include "gameplay/templates/SprinkleLooks.h"

namespace ItemTemplates {

// Builds the resource paths of the items and registers a template factory for each entry of the
// three look tables. Registration uses the same path functions that callers have, so both sides
// agree on the enumeration's names. An item is built when its factory runs, not while registering.
std::string CupPath(CupType type) { return "Templates/Cups/Cup_" + Core::EnumName(type); }
std::string PitcherPath(PitcherType type) { return "Templates/Pitchers/Pitcher_" + Core::EnumName(type); }
std::string SprinklePath(SprinkleType type) { return "Templates/Sprinkles/Sprinkle_" + Core::EnumName(type); }

void Register() {
    for (const CupLook& look : CupLooks()) {
        // The look is captured by copy, pieces included, so the factory does not depend on the
        // loop's reference.
        Engine::Resources::RegisterTemplate(CupPath(look.type), [look] { return BuildCup(look); });
    }
    for (const PitcherLook& look : PitcherLooks()) {
        Engine::Resources::RegisterTemplate(PitcherPath(look.type), [look] { return BuildPitcher(look); });
    }
    for (const SprinkleLook& look : SprinkleLooks()) {
        Engine::Resources::RegisterTemplate(SprinklePath(look.type), [look] { return BuildSprinkle(look); });
    }
}

}  // namespace ItemTemplates
