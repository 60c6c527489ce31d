// The earlier painter's frame: material switch, decay, contact and history, waves, level and the render step.
#include "gameplay/CoffeeEffectController.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/PaintTurns.h"

using Engine::Vector2;
using Engine::Vector4;

namespace {

// Holds each shader property's integer id, so the per-frame uploads need no lookup by name.
struct PropertyIds {
    int mask = Engine::Shader::PropertyToID("_Mask");
    int maskColor = Engine::Shader::PropertyToID("_MaskColor");
    int milkCanBlowOut = Engine::Shader::PropertyToID("_MilkCanBlowOut");
    int distIndex = Engine::Shader::PropertyToID("_DistIndex");
    int distOut = Engine::Shader::PropertyToID("_DistOut");
    int following = Engine::Shader::PropertyToID("_Following");
    int perimeterCoeff = Engine::Shader::PropertyToID("_PerimeterCoeff");
    int texture = Engine::Shader::PropertyToID("_Texture");
    int wave = Engine::Shader::PropertyToID("_Wave");
};

const PropertyIds& Ids() {
    // Built on the first call rather than during static initialization; Awake makes that call so
    // the lookups are done before the first frame.
    static const PropertyIds ids;
    return ids;
}

// Far outside the 0..1 uv square and without strength: a point no kernel sees.
constexpr Vector4 kNoPoint{-100.0f, -100.0f, 0.0f, 0.0f};
constexpr Vector4 kZero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

void CoffeeEffectController::Awake() {
    (void)Ids();
    subPoints.reserve(64);
    if (ResultMaterial) {
        // The copy has to be made before it is given to the renderer: later writes of mask, waves
        // and texture then reach the surface without altering the shared asset.
        ResultMaterial = ResultMaterial->Clone();
        if (surface && surface->CoffeRenderer) surface->CoffeRenderer->SetSharedMaterial(ResultMaterial);
    }
}

void CoffeeEffectController::OnDestroy() {
    if (progressChecker) progressChecker->DisposeBuffers();
}

void CoffeeEffectController::ResetAll() {
    updatesCounter = 0;
    currentHeight = minHeight;
    distortionParams.fill(kNoPoint);
    followingParams.fill(kZero);
    // Only z, the remaining life, is cleared; the positions stay and are overwritten as new
    // contacts come.
    for (Vector4& wave : waveArray) wave.z = 0.0f;
    // ChangePaint flips the flag, so it is set to false first to end on milk whatever was painted
    // before.
    isPaintingMilk = false;
    ChangePaint();
    hit.reset();
}

void CoffeeEffectController::UpdateControlPosition(const Engine::RaycastHit& value) { hit = value; }

// Also flips the liquid when called during the twist: a twist begun over milk ends in coffee.
// Leaving the twist this way raises PaintingChanged but not TwistChanged.
void CoffeeEffectController::ChangePaint() {
    isTwisting = false;
    isPaintingMilk = !isPaintingMilk;
    wantedRenderTextureMaterial = isPaintingMilk ? MaterialMilk : MaterialCoffee;
    needFillCup = true;
    PaintingChanged.Raise(isPaintingMilk);
}

void CoffeeEffectController::SetTwisting() {
    isTwisting = !isTwisting;
    if (isTwisting) {
        wantedRenderTextureMaterial = MaterialTwisting;
    } else {
        // isPaintingMilk is untouched by the twist, so leaving it returns to the liquid used
        // before. The level still does not rise until the next ChangePaint.
        wantedRenderTextureMaterial = isPaintingMilk ? MaterialMilk : MaterialCoffee;
    }
    needFillCup = false;
    TwistChanged.Raise(isTwisting);
}

void CoffeeEffectController::SetMask(Engine::Ref<Engine::Texture2D> mask, Engine::Color maskColor,
                                     bool milkCanBlowdOut) {
    const PropertyIds& ids = Ids();
    if (ResultMaterial) {
        ResultMaterial->SetTexture(ids.mask, mask);
        ResultMaterial->SetColor(ids.maskColor, maskColor);
    }
    if (MaterialMilk) {
        MaterialMilk->SetInt(ids.milkCanBlowOut, milkCanBlowdOut ? 1 : 0);
        MaterialMilk->SetTexture(ids.mask, mask);
    }
    if (MaterialCoffee) MaterialCoffee->SetTexture(ids.mask, mask);
    maskTexture = mask;
    if (progressChecker) progressChecker->DisposeBuffers();
    // A released calculator would only ever read 0; without a mask there is nothing to measure.
    progressChecker.reset();
    if (mask) progressChecker = std::make_unique<CompleteCalculator>(rt1, mask);
}

float CoffeeEffectController::GetCurrentProgress() const {
    return progressChecker ? progressChecker->GetCurrentProgress() : 1.0f;
}

// A move of 0.02 uv gives ceil(2.67) = 3 points, at one third, two thirds and the full way, about
// 0.0067 apart. At least one point is produced on every path, which ContactStep relies on when it
// reads the last one.
float CoffeeEffectController::CalculateSubPoints(Vector2 point) {
    subPoints.clear();
    if (!oldPoint) {
        oldPoint = point;
        subPoints.push_back(point);
        return SubPointScale;
    }
    const Vector2 from = *oldPoint;
    const float a = Vector2::Distance(from, point);
    // The old point stays put, so very slow movement adds up over frames until it reaches MinStep.
    // This also keeps n from being 0 when the contact has not moved.
    if (a < MinStep) {
        subPoints.push_back(point);
        return SubPointScale;
    }
    const int n = static_cast<int>(std::ceil(a * SubPointsPerUv));
    for (int i = 1; i <= n; ++i) {
        subPoints.push_back(from + (point - from) * (static_cast<float>(i) / static_cast<float>(n)));
    }
    oldPoint = point;
    return SubPointScale;
}

// Old points decay before ContactStep adds new ones, so new ones are sent at full strength. The
// history is uploaded before UpdateRender uses the material. The hit is dropped at the end, so
// contact must be handed over again for each frame.
void CoffeeEffectController::Update() {
    if (hit && wantedRenderTextureMaterial) {
        RenderTextureMaterial = wantedRenderTextureMaterial;
        wantedRenderTextureMaterial = {};
    }
    for (Vector4& point : distortionParams) point.w *= StrengthDecay;
    for (Vector4& follow : followingParams) follow.z *= FollowingDecay;
    ContactStep();
    SendHistory();
    UpdateWaves();
    UpdateHeight();
    UpdateRender();
    hit.reset();
}

void CoffeeEffectController::ContactStep() {
    if (!hit) {
        // Forgetting the old point makes the next contact begin a new stroke instead of drawing a
        // line across the gap.
        oldPoint.reset();
        pouringPosition.reset();
        return;
    }
    if (needFillCup) currentHeight += Engine::Time::deltaTime() * FillSpeed;
    pouringPosition = hit->point;
    newPoint = hit->textureCoord;
    // Copied first, because CalculateSubPoints moves oldPoint to the new contact.
    std::optional<Vector2> previous = oldPoint;
    const float scale = CalculateSubPoints(*newPoint);
    const float step = previous ? Vector2::Distance(*previous, subPoints.back()) : 0.0f;
    for (const Vector2& point : subPoints) {
        const size_t slot = static_cast<size_t>(distortionIndex);
        distortionParams[slot] = Vector4(point.x, point.y, PointReach, scale * PointStrength);
        // x and y are the offset from the preceding point, while z carries the whole frame's step
        // for each of its points: a step of 0.02 gives 2000. The first point of a stroke has no
        // direction and gets zeros.
        followingParams[slot] =
            previous ? Vector4(point.x - previous->x, point.y - previous->y, step * 100000.0f, 0.0f) : kZero;
        previous = point;
        // The history is a ring, so a move that yields more than 50 points overwrites its own
        // earliest ones and keeps the newest 50.
        distortionIndex = (distortionIndex + 1) % HistorySize;
        followingParams[static_cast<size_t>(distortionIndex)] = kZero;
    }
}

void CoffeeEffectController::SendHistory() {
    sentCount = 0;
    for (int i = 0; i < HistorySize; ++i) {
        // distortionIndex is the next slot to write, so the newest point lies one before it: index
        // 0 gives slot 49. The smallest raw value is -50, and adding 100 keeps the remainder from
        // going negative.
        const size_t slot = static_cast<size_t>((distortionIndex - 1 - i + 2 * HistorySize) % HistorySize);
        // All points start equal and decay alike, so everything older is at least as weak and the
        // walk can stop. A new point has 0.81 x 0.0015 = 0.001215; after 27 decays it is about
        // 0.000704 and still sent, after 28 about 0.00069 and cut. Entries past sentCount keep
        // values from earlier frames.
        if (distortionParams[slot].w < SendThreshold) break;
        sendingDistortion[static_cast<size_t>(i)] = distortionParams[slot];
        sendingFollowing[static_cast<size_t>(i)] = followingParams[slot];
        sentCount = i + 1;
    }
    if (!RenderTextureMaterial) return;
    const PropertyIds& ids = Ids();
    RenderTextureMaterial->SetInt(ids.distIndex, sentCount);
    RenderTextureMaterial->SetVectorArray(ids.distOut, sendingDistortion);
    RenderTextureMaterial->SetVectorArray(ids.following, sendingFollowing);
}

void CoffeeEffectController::UpdateWaves() {
    // A wave starts with z at 1 and loses 0.5 per second, so it reaches 0 after two seconds and
    // then goes on below zero. During contact one is added per frame, so the five slots soon hold
    // just the latest five contact frames.
    const float life = Engine::Time::deltaTime() * 0.5f;
    for (Vector4& wave : waveArray) wave.z -= life;
    if (hit) {
        const Vector2 uv = hit->textureCoord;
        waveArray[static_cast<size_t>(waveIndex)] = Vector4(uv.x, uv.y, 1.0f, 2.0f);
        waveIndex = (waveIndex + 1) % WaveCount;
    }
    if (ResultMaterial) ResultMaterial->SetVectorArray(Ids().wave, waveArray);
}

void CoffeeEffectController::UpdateHeight() {
    currentHeight = std::min(currentHeight, maxHeight);
    if (ResultMaterial) {
        // The bump is limited to the room left below the border. With a border of 2.0, a level of
        // 1.0 gives 0.55 and a level of 1.8 gives 0.2; a level above the border gives a negative
        // value.
        ResultMaterial->SetFloat(Ids().perimeterCoeff,
                                 std::min(borderHeight, currentHeight + BumpOffset) - currentHeight);
    }
    if (surface) surface->transform()->SetPosition(Engine::Vector3::up * currentHeight);
}

void CoffeeEffectController::UpdateRender() {
    if (!rt1 || !rt2) return;
    // The turn is chosen from the count before the increment, so the first render after ResetAll
    // uses 0. The count stands still while either texture is missing.
    const int counter = updatesCounter;
    updatesCounter = counter + 1;
    const Engine::Ref<Engine::RenderTexture> shown =
        PaintTurns::Render(counter, rt1, rt2, InitBlackMaterial, RenderTextureMaterial);
    if (ResultMaterial) ResultMaterial->SetTexture(Ids().texture, shown);
}
