// Effect creation and destruction by identifier.
#include "game/presentation/VfxService.h"

#include "core/random/Guid.h"
#include "engine/loop/Debug.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Paths.h"

// Makes effects from templates looked up by kind and tracks each in a map under a fresh GUID text.
// Both creating methods go through Spawn and differ only in parent and placement. DestroyVfx and
// RemoveFromList both take the entry out, but only the first destroys the effect.
std::string VfxService::CreateVfx(VfxType vfxType, const Engine::Ref<Engine::Transform>& root, float durationToDestroy,
                                  bool isSpawnOnWorld) {
    const std::string id = Spawn(vfxType, root, std::nullopt, durationToDestroy);
    // An empty identifier means Spawn made nothing; indexing the map with it would insert an empty
    // entry and then use it.
    if (isSpawnOnWorld && !id.empty()) existsVfx[id]->transform()->SetParent({}, true);
    return id;
}

std::string VfxService::CreateVfxTypeInPosition(VfxType vfxType, Engine::Vector3 position, float durationToDestroy) {
    return Spawn(vfxType, GameRoots::GameRoot(), position, durationToDestroy);
}

std::string VfxService::Spawn(VfxType vfxType, const Engine::Ref<Engine::Transform>& parent,
                              std::optional<Engine::Vector3> position, float durationToDestroy) {
    const auto& paths = Paths::Vfx::vfx();
    auto path = paths.find(vfxType);
    auto effectTemplate = path == paths.end() ? Engine::Ref<Engine::GameObject>()
                                              : Engine::Resources::Load<Engine::GameObject>(path->second);
    if (!effectTemplate) {
        Engine::Debug::LogError("[VfxService]: no effect template for " + Core::EnumName(vfxType) + ".");
        return {};
    }
    const std::string id = Core::Guid::NewGuid().ToString();
    auto instance = Engine::Instantiate(effectTemplate, parent);
    // Without a position the copy keeps the placement it got under its parent.
    if (position) instance->transform()->SetPosition(*position);
    auto vfx = instance->GetComponent<Vfx>();
    if (!vfx) vfx = instance->AddComponent<Vfx>();
    // Must come before Initialize, which copies the owner into the timer's callback.
    vfx->owner = weak_from_this();
    vfx->Initialize(id, durationToDestroy);
    existsVfx[id] = vfx;
    return id;
}

void VfxService::DestroyVfx(const std::string& guid) {
    if (guid.empty()) return;
    auto found = existsVfx.find(guid);
    if (found == existsVfx.end()) return;
    // Copied out because the erase below ends the life of the map's own entry.
    Engine::Ref<Vfx> vfx = found->second;
    // Erased before the effect is destroyed, so the map never holds an effect that this call has
    // already ended.
    existsVfx.erase(found);
    if (vfx) vfx->DestroyVfx();
}

void VfxService::RemoveFromList(const std::string& guid) {
    if (!guid.empty()) existsVfx.erase(guid);
}
