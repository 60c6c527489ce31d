// The pitcher controller's liquid: its colour change and its glide to the mask of a newly shown liquid.
#include <span>

#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Shader.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/LayerManager.h"
#include "gameplay/LiquidData.h"
#include "gameplay/LiquidStream.h"
#include "gameplay/MilkCup.h"
#include "gameplay/NearestPointInTextureSearcher.h"
#include "gameplay/PitcherAnimationController.h"
#include "gameplay/PitcherController.h"
#include "gameplay/PitcherMoveController.h"

using Engine::Vector3;

namespace {

// Without player data the tube counts as the player's chocolate pitcher, so ChangeLiquid and
// OwnsLiquid can still tell a chocolate pitcher from the rest.
PitcherType PlayersChocolatePitcher() {
    auto player = Services::PlayerData();
    return player ? player->GetCurrentChocolatePitcherType() : PitcherType::ChocolateTube;
}

// The id is looked up on the first call and kept in the static for later colour changes.
int FluidsColorId() {
    static const int id = Engine::Shader::PropertyToID("_FluidsColor");
    return id;
}

int MainColorId() {
    static const int id = Engine::Shader::PropertyToID("_MainColor");
    return id;
}

}  // namespace

void PitcherController::ChangeLiquid(LiquidType type, bool isForced) {
    Engine::Ref<PitcherController> self(this);
    // The callback may run later, from the animation, so it holds an engine handle and tests it
    // before touching the pitcher.
    auto colours = [self, type] {
        if (self) self->ApplyLiquidColours(type);
    };
    const bool appearing =
        pitcherAnimationController && pitcherAnimationController->CurrentAnimation() == PitcherAnimationType::Appear;
    if (isForced || appearing) {
        colours();
        return;
    }
    // ApplyLiquidColours is not reached on this path, so currentLiquidType keeps its old value as
    // well as the colours.
    if (type == LiquidType::Chocolate && pitcherType != PlayersChocolatePitcher()) {
        SetAnimation(PitcherAnimationType::ChangeColor, {}, {});
        return;
    }
    // The type changes together with the colours: until the callback runs, CurrentLiquidType still
    // returns the previous liquid.
    SetAnimation(PitcherAnimationType::ChangeColor, {}, colours);
}

void PitcherController::ApplyLiquidColours(LiquidType type) {
    // The type is stored before its data is looked up, so a second call with the same type ends
    // here without another lookup.
    if (currentLiquidType == type) return;
    currentLiquidType = type;
    auto liquids = Data::Liquid();
    auto info = liquids ? liquids->GetLiquidInfoByType(type) : nullptr;
    if (!info) return;
    if (milkSurfaceMaterial) milkSurfaceMaterial->SetColor(FluidsColorId(), info->PitcherLiquidColor());
    if (_stream) _stream->SetColor(info->StreamColor());
    Engine::Ref<Engine::ParticleSystemRenderer> bubbles =
        _bubblesPS ? _bubblesPS->GetComponent<Engine::ParticleSystemRenderer>() : nullptr;
    if (bubbles) bubbles->material()->SetColor(MainColorId(), info->ParticlesColor());
}

// A chocolate mask concerns only the player's chocolate pitcher, and a mask of another liquid only
// the other pitchers, so one mask never pulls both kinds.
bool PitcherController::OwnsLiquid(LiquidType liquid) const {
    const bool chocolatePitcher = pitcherType == PlayersChocolatePitcher();
    return liquid == LiquidType::Chocolate ? chocolatePitcher : !chocolatePitcher;
}

void PitcherController::HandleMaskUpdated(const Engine::Ref<Engine::Texture2D>& mask, LiquidType liquid) {
    if (!mask || !OwnsLiquid(liquid) || !pitcherMoveController) return;
    pitcherMoveController->MoveSmoothlyToPosition(ShowNearestMaskPoint(*mask));
}

// Casts a ray straight down from the spout, turns the hit into a texture coordinate on the
// surface, finds the nearest mask point there and maps it back to the world.
Vector3 PitcherController::ShowNearestMaskPoint(const Engine::Texture2D& mask) {
    const Vector3 own = transform()->position();
    const int layer = LayerManager::SurfaceColliderLayer();
    Engine::Ref<CoffeeSurfaceMesh> mesh = coffeeSurfaceController ? coffeeSurfaceController->surface : nullptr;
    // A negative layer has to be refused here, because it is used as a shift count for the ray's
    // layer mask below.
    if (layer < 0 || !mesh || !_cupModel || !_cupModel->PouringPoint) return own;
    const Engine::Ray down(_cupModel->PouringPoint->position(), Vector3::down);
    // The buffer has room for one hit, so the result is either zero or one and hits[0] is read
    // only after this test.
    if (Engine::Physics::RaycastNonAlloc(down, std::span<Engine::RaycastHit>(hits), Engine::Mathf::Infinity,
                                         1 << layer) == 0) {
        return own;
    }
    auto collider = mesh->MeshCollider();
    const Vector3 size = collider ? collider->bounds().size() : Vector3::zero;
    // Both sizes are divisors below. The negated comparison turns away NaN as well as zero.
    if (!(size.x > 0.0f) || !(size.z > 0.0f)) return own;
    auto node = mesh->transform();
    const Vector3 local = node->InverseTransformPoint(hits[0].point);
    // The node's origin is taken as the middle of the texture: with a size of 10, local x 2.5
    // gives 0.25 + 0.5 = 0.75. Hits past the edge are clamped to it.
    const Engine::Vector2 uv(Engine::Mathf::Clamp01(local.x / size.x + 0.5f),
                             Engine::Mathf::Clamp01(local.z / size.z + 0.5f));
    const Engine::Vector2 nearest = NearestPointInTextureSearcher::GetNearestUV(mask, uv);
    // The inverse of the mapping above: 0.75 becomes (0.75 - 0.5) * 10 = 2.5. Local y is 0, so the
    // result lies on the node's own plane, not at the height of the hit.
    return node->TransformPoint(Vector3((nearest.x - 0.5f) * size.x, 0.0f, (nearest.y - 0.5f) * size.z));
}
