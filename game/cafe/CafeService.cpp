// Creating the café.
#include "game/cafe/CafeService.h"

#include <string>

#include "core/errors/Exception.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Paths.h"

void CafeService::CreateCafeSpace() {
    auto cafeTemplate = Engine::Resources::Load<Engine::GameObject>(Paths::Cafe::CafeSpacePath);
    if (!cafeTemplate) {
        throw Core::InvalidOperationException("No café template at \"" + std::string(Paths::Cafe::CafeSpacePath) +
                                              "\".");
    }
    auto created = Engine::Instantiate(cafeTemplate, GameRoots::GameRoot())->GetComponent<Cafe>();
    if (!created) throw Core::InvalidOperationException("The café template has no Cafe.");
    created->Initialize();
    cafe = created;
}
