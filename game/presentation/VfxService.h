// Creates the particle effects of the game by kind and destroys them by identifier or after a lifetime.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "game/presentation/Vfx.h"
#include "game/presentation/VfxType.h"

class VfxService : public std::enable_shared_from_this<VfxService> {
public:
    using VfxType = ::VfxType;

    VfxService() = default;
    VfxService(const VfxService&) = delete;
    VfxService& operator=(const VfxService&) = delete;

    // A copy of the kind's template under root with a new identifier (a GUID's text); durationToDestroy -1 means
    // no timer. With isSpawnOnWorld the copy leaves its parent, keeping its world placement. A kind without a
    // template logs an engine error and gives "". The service must be owned by a shared_ptr.
    std::string CreateVfx(VfxType vfxType, const Engine::Ref<Engine::Transform>& root, float durationToDestroy,
                          bool isSpawnOnWorld);
    // The same, made under the game root (GameRoots::GameRoot) and put at the world position.
    std::string CreateVfxTypeInPosition(VfxType vfxType, Engine::Vector3 position, float durationToDestroy);
    // Forgets and destroys the effect; nothing for "" or an identifier it does not hold.
    void DestroyVfx(const std::string& guid);
    // Forgets the identifier (the effect went away by itself).
    void RemoveFromList(const std::string& guid);

    bool Holds(const std::string& guid) const { return existsVfx.count(guid) != 0; }

private:
    std::string Spawn(VfxType vfxType, const Engine::Ref<Engine::Transform>& parent,
                      std::optional<Engine::Vector3> position, float durationToDestroy);

    std::map<std::string, Engine::Ref<Vfx>> existsVfx;
};
