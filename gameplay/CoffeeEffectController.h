// The earlier, simpler surface painter of the earlier pouring pipeline: one liquid at a time (milk or coffee, or
// the twist) painted into two paint textures that take turns, with a history of up to 50 stroke points instead of
// one segment, a single mask measured by a compute shader, and no dependence on the game state. Nothing in the
// game creates it; a scene that places it sets its references.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "gameplay/CompleteCalculator.h"

class CoffeeSurfaceMesh;

class CoffeeEffectController : public Engine::SceneComponent {
public:
    static constexpr int HistorySize = 50;
    static constexpr int WaveCount = 5;
    // One stroke point every this much uv between two contacts.
    static constexpr float SubPointsPerUv = 133.33334f;
    // Closer contacts than this add the new point alone and keep the old one.
    static constexpr float MinStep = 0.0001f;
    static constexpr float SubPointScale = 0.81f;
    static constexpr float PointStrength = 0.0015f;  // times SubPointScale for a new point
    static constexpr float PointReach = 0.15f;       // uv, the z of every point
    // History points weaker than this are no longer sent (a new point drops below it after 28 frames).
    static constexpr float SendThreshold = 0.0007f;
    static constexpr float StrengthDecay = 0.98f;   // per frame
    static constexpr float FollowingDecay = 0.95f;  // per frame
    static constexpr float FillSpeed = 0.12f;       // level rise per second of contact
    static constexpr float BumpOffset = 0.55f;

    CoffeeEffectController() = default;
    CoffeeEffectController(const CoffeeEffectController&) = delete;

    // ---- Set in the editor.
    Engine::Ref<Engine::Material> InitBlackMaterial;      // a blit through it clears a paint texture
    Engine::Ref<Engine::Material> RenderTextureMaterial;  // the painting material of the next blit
    Engine::Ref<Engine::Material> MaterialMilk;
    Engine::Ref<Engine::Material> MaterialCoffee;
    Engine::Ref<Engine::Material> MaterialTwisting;
    Engine::Ref<Engine::Material> ResultMaterial;  // replaced at creation by a private copy shown on the surface
    Engine::Ref<Engine::Camera> Camera;            // the earlier pouring controller casts its rays from it
    Engine::Ref<CoffeeSurfaceMesh> surface;
    Engine::Ref<Engine::RenderTexture> rt1;
    Engine::Ref<Engine::RenderTexture> rt2;
    float currentHeight = 0.0f;
    float maxHeight = 0.0f;
    float borderHeight = 0.0f;
    float minHeight = 0.0f;

    // Raised with the new IsPaintingMilk / IsTwisting.
    Core::Event<bool> PaintingChanged;
    Core::Event<bool> TwistChanged;

    bool IsPaintingMilk() const { return isPaintingMilk; }
    bool IsTwisting() const { return isTwisting; }
    // None until SetMask gives a mask.
    CompleteCalculator* ProgressChecker() const { return progressChecker.get(); }
    // This frame's contact point in the world; none without contact.
    std::optional<Engine::Vector3> PouringPosition() const { return pouringPosition; }
    // The contact handed over and not yet consumed by the frame.
    const std::optional<Engine::RaycastHit>& StoredHit() const { return hit; }

    // This frame's contact; a later call in the same frame replaces an earlier one.
    void UpdateControlPosition(const Engine::RaycastHit& hit);
    // Milk <-> coffee (and out of the twist); the material switches at the next contact frame; the level rises.
    void ChangePaint();
    // Into or out of the twist; the material switches at the next contact frame; the level stops rising.
    void SetTwisting();
    // The mask shown and measured; the old calculator's buffers are released, and without a mask none is made.
    // A mask of another size than rt1 is the calculator's ArgumentException.
    void SetMask(Engine::Ref<Engine::Texture2D> mask, Engine::Color maskColor, bool milkCanBlowdOut);
    // The calculator's current progress; 1 without one.
    float GetCurrentProgress() const;
    // Counter, level, history and waves back to the start; paints milk (PaintingChanged(true)).
    void ResetAll();

    // Fills the sub-points from the old point to newPoint (see SubPoints) and moves the old point; returns the
    // strength scale of the new points.
    float CalculateSubPoints(Engine::Vector2 newPoint);
    // One point every 0.0075 uv from the old point (excluded) to the new one: ceil(a x 133.33334) for a step
    // a >= 0.0001; the new point alone when there was no old point or the step is shorter.
    const std::vector<Engine::Vector2>& SubPoints() const { return subPoints; }
    std::optional<Engine::Vector2> OldPoint() const { return oldPoint; }

    // ---- State, for the tools and tests.
    Engine::Ref<Engine::Material> WantedRenderTextureMaterial() const { return wantedRenderTextureMaterial; }
    int UpdatesCounter() const { return updatesCounter; }
    bool NeedFillCup() const { return needFillCup; }
    int DistortionIndex() const { return distortionIndex; }
    const std::array<Engine::Vector4, HistorySize>& DistortionParams() const { return distortionParams; }
    const std::array<Engine::Vector4, HistorySize>& FollowingParams() const { return followingParams; }
    // The part of the history sent last frame, newest first.
    int SentCount() const { return sentCount; }
    const std::array<Engine::Vector4, HistorySize>& SendingDistortion() const { return sendingDistortion; }
    const std::array<Engine::Vector4, HistorySize>& SendingFollowing() const { return sendingFollowing; }
    const std::array<Engine::Vector4, WaveCount>& WaveArray() const { return waveArray; }

protected:
    void Awake() override;
    void Start() override { ResetAll(); }
    void Update() override;
    void OnDestroy() override;

private:
    void ContactStep();
    void SendHistory();
    void UpdateWaves();
    void UpdateHeight();
    void UpdateRender();

    Engine::Ref<Engine::Material> wantedRenderTextureMaterial;
    int updatesCounter = 0;
    bool needFillCup = true;
    std::array<Engine::Vector4, HistorySize> distortionParams{};
    std::array<Engine::Vector4, HistorySize> followingParams{};
    int distortionIndex = 0;
    std::array<Engine::Vector4, HistorySize> sendingDistortion{};
    std::array<Engine::Vector4, HistorySize> sendingFollowing{};
    int sentCount = 0;
    bool isPaintingMilk = false;
    bool isTwisting = false;
    std::unique_ptr<CompleteCalculator> progressChecker;
    Engine::Ref<Engine::Texture2D> maskTexture;
    std::optional<Engine::RaycastHit> hit;
    std::optional<Engine::Vector2> oldPoint;
    std::optional<Engine::Vector2> newPoint;
    std::optional<Engine::Vector3> pouringPosition;
    std::vector<Engine::Vector2> subPoints;
    std::array<Engine::Vector4, WaveCount> waveArray{};
    int waveIndex = 0;
};
