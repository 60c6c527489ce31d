// The drink's surface in a cup: two paint textures that take turns as source and target, each liquid of the
// picture in its own colour channel, the masks that say where each liquid belongs, the materials that paint and
// show them, and the coverage checkers that turn the paint into progress and a score.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/CoffeeToolType.h"
#include "gameplay/LiquidInfo.h"
#include "gameplay/LiquidType.h"
#include "gameplay/ProgressChecker.h"
#include "gameplay/RGBChannelType.h"

class CoffeeSurfaceFillMaskHandler;
class CoffeeSurfaceMesh;
class LiquidSoundsController;
class UaService;
enum class GameStateType;

class CoffeeSurfaceController : public Engine::SceneComponent {
public:
    // Contact frames between two progress measurements while a stroke lasts.
    static constexpr int ProgressCheckFramesCount = 2;
    // Length of the mask query's downward ray, world units.
    static constexpr float RaycastDistance = 15.0f;

    CoffeeSurfaceController();
    ~CoffeeSurfaceController() override;

    // ---- Editor inputs, set on the template before the component awakes.
    Engine::Ref<Engine::Material> InitBlackMaterial;      // a blit through it clears a paint texture
    Engine::Ref<Engine::Material> RenderTextureMaterial;  // the painting material of the next blit
    Engine::Ref<Engine::Material> MaterialMilk;           // replaced at creation by the distortion settings' one
    Engine::Ref<Engine::Material> MaterialCoffee;
    Engine::Ref<Engine::Material> MaterialTwisting;
    Engine::Ref<Engine::Material> ResultMaterial;  // replaced at creation by a private copy
    Engine::Ref<Engine::Material> PerfectFillMaterial;
    Engine::Ref<LiquidSoundsController> liquidSoundsController;
    Engine::Ref<::CoffeeSurfaceMesh> surface;
    Engine::Ref<Engine::Transform> decoratorPoint;
    float currentHeight = 0.0f;  // liquid level along up, relative to this component
    Engine::Ref<Engine::RenderTexture> rt1;
    Engine::Ref<Engine::RenderTexture> rt2;
    float rareVibrationDelay = 0.8f;  // seconds between haptics while the contact is outside the mask
    float initialDistortion = 2.0f;   // 1 .. 5
    float initialFollow = 1.0f;       // 1 .. 1000

    // ---- Events.
    // Raised by the AccumulatedProgress setter when the value really changes, after it is stored.
    static inline Core::Event<CoffeeSurfaceController&, float> OnProgressChanged;
    Core::Event<> OnDrawingStarted;
    Core::Event<> OnDrawingEnded;
    // The current liquid's mask is shown; the pitcher moves to its nearest point.
    Core::Event<Engine::Ref<Engine::Texture2D>, LiquidType> OnMaskUpdated;

    // ---- Properties.
    LiquidType CurrentLiquidType() const;
    float AccumulatedProgress() const { return accumulatedProgress; }
    void SetAccumulatedProgress(float value);
    std::optional<Engine::Vector3> PitcherPosition() const { return pitcherPosition; }
    void SetPitcherPosition(std::optional<Engine::Vector3> value) { pitcherPosition = value; }
    Engine::Ref<::CoffeeSurfaceMesh> CoffeeSurfaceMesh() const { return surface; }
    Engine::Ref<Engine::Material> ResultMaterialProperty() const { return ResultMaterial; }
    Engine::Ref<Engine::Transform> DecoratorPoint() const { return decoratorPoint; }
    float CurrentHeight() const { return currentHeight; }
    // 0 .. 1 between the level limits; 0 for a surface that does not rise (equal limits), never a division by 0.
    float CurrentHeightFactor() const {
        return maxHeight > minHeight ? (currentHeight - minHeight) / (maxHeight - minHeight) : 0.0f;
    }
    float MaxHeight() const { return maxHeight; }
    float MinHeight() const { return minHeight; }
    bool HasStream() const { return hasStream; }
    bool WasMaskHit() const { return wasMaskHit; }
    Engine::Vector2 WavesParams() const { return wavesParams; }
    void SetWavesParams(Engine::Vector2 value) { wavesParams = value; }
    float FillSpeed() const { return fillSpeed; }
    void SetFillSpeed(float value) { fillSpeed = value; }
    float BumpPower() const;
    void SetBumpPower(float value);
    float MaskIntensity() const;
    void SetMaskIntensity(float value);
    // The stroke parameters as last sent to the painting material, and the wave ring.
    Engine::Vector4 DistOut0() const { return distOut0; }
    Engine::Vector4 DistOut1() const { return distOut1; }
    Engine::Vector4 FollowingOut() const { return followingOut; }
    float Distortion() const { return distortion; }
    int UpdatesCounter() const { return updatesCounter; }
    int ProgressCounter() const { return progressCounter; }
    bool ShouldDisplayMasks() const { return shouldDisplayMasks; }
    int FullMaskPixels() const { return fullMaskPixels; }
    Engine::Vector4 MaskedNormalMapEffect() const { return maskedNormalMapEffect; }
    const std::array<Engine::Vector4, 5>& WaveArray() const { return waveArray; }
    Engine::Ref<Engine::Texture2D> CurrentMaskTexture() const { return currentMaskTexture; }
    // The channel a liquid of the loaded picture paints into; None for a liquid not in it.
    RGBChannelType ChannelOf(LiquidType liquid) const;
    // The picture's liquids with their channels, in channel order.
    std::vector<std::pair<LiquidType, RGBChannelType>> LiquidChannelConnection() const;

    // ---- Contact and tools (frame loop).
    // This frame's contact; a later call in the same frame replaces an earlier one.
    void UpdateControlPosition(const Engine::RaycastHit& hit);
    void ChangeLiquidType(LiquidType liquid);
    void ChangeToolType(CoffeeToolType tool);
    void SetTwistPower(float value);
    void SetTwistRadius(float value);
    void SetTwistSpeed(float value);
    // Forgets the stroke without announcing its end.
    void StopTwisting();
    // Raises the level to the top at the next height update.
    void Fill();
    // Clears both textures and paints each liquid's mask into its channel, one per rendered frame.
    void FillPerfectMasks();
    // A new level: counters, level, stroke, waves, paint and progress back to the start.
    void ResetAll();
    // Selects the level's first liquid when none is selected.
    void OnStartLevel();
    // One render step; outside CoffeeDraw and CoffeeTwist only when forced.
    void UpdateRender(bool force);

    // ---- Picture, materials and masks.
    void SetMask(const CoffeeSurfaceData::PictureInfo& picture);
    void SetMask(const std::vector<std::shared_ptr<CoffeeSurfaceData::CoffeeMaskInfo>>* masks,
                 Engine::Ref<Engine::Texture2D> fullMaskTexture);
    void SetMask(bool reset);
    void ClearMasks();
    void SetSurfaceTheme(const CoffeeSurfaceData::SurfaceInfo& info);
    void SetNormalMap(Engine::Ref<Engine::Texture2D> texture);
    void SetSpecularity(bool isSpecular);
    void UpdateDistortionParams(const UaService* service);
    void SetDistortionMaterialProperties();
    void ResetAllMasks();
    void ResetCurrentMask();
    void DisableAllMasks();
    void SendRestrictParam();
    void SendWashOutParams();
    void AddMaskedNormalMapEffect(int index, float value);

    // ---- Mask queries.
    // The surface uv under a world point (a ray down from just above the surface), (-1, -1) on a miss.
    Engine::Vector2 CalcCurrentMaskUV(Engine::Vector3 worldPosition) const;
    bool CalcIsInCurrentMask(Engine::Vector2 uv) const;
    bool CalcIsInCurrentMask(Engine::Vector3 worldPosition) const;
    Engine::Vector3 CalcPositionFromSurfaceUV(Engine::Vector2 uv) const;
    bool FindEmptyPixelInMask(Engine::Vector2 uv, float radius, Engine::Vector2& result) const;
    bool CalcCurrentMaskNearestUV(Engine::Vector2 uv, float area, Engine::Vector2& result) const;

    // ---- Progress and score.
    // Not clamped; may pass 1.
    float GetTotalProgress();
    // 0 .. 1, once per drawing: it disposes the checkers.
    float GetFinalProgress();
    void ClearProgressCheckers();
    // The checkers in channel order; they stay owned by the controller.
    std::vector<std::pair<LiquidType, ProgressChecker*>> ProgressCheckers() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct LiquidMask {
        LiquidType liquid;
        RGBChannelType channel;
        Engine::Ref<Engine::Texture2D> mask;
    };

    void ContactStep(GameStateType state);
    void UpdateWaves();
    void UpdateHeight();
    void ResetDistortionParams();
    void HandleGameStateChanged(GameStateType state);
    void HandleUaSettingsUpdated(UaService& service);
    void CreateProgressCheckers();
    Engine::Ref<Engine::Texture2D> MaskOf(LiquidType liquid) const;
    static Engine::Color ColorOfChannel(RGBChannelType channel);
    const LiquidInfo* LiquidSettingsOf(LiquidType liquid) const;
    void SetResultChannelTexture(const char* prefix, RGBChannelType channel, Engine::Ref<Engine::Texture> texture);
    void SetResultChannelColor(const char* prefix, RGBChannelType channel, Engine::Color color);

    Engine::Ref<CoffeeSurfaceFillMaskHandler> coffeeSurfaceFillMaskHandler;
    int updatesCounter = 0;
    bool needFillCup = true;
    Engine::Vector4 distOut0{};
    Engine::Vector4 distOut1{};
    Engine::Vector4 followingOut{};
    std::optional<Engine::RaycastHit> hit;
    std::optional<Engine::Vector2> oldPoint;
    std::optional<Engine::Vector2> newPoint;
    std::optional<Engine::Vector3> pitcherPosition;
    bool hasStream = false;
    bool wasMaskHit = false;
    std::array<Engine::Vector4, 5> waveArray{};
    int waveIndex = 0;
    float maxHeight = 0.0f;
    float minHeight = 0.0f;
    float borderHeight = 0.0f;
    float distortion = 0.98f;
    float accumulatedProgress = 0.0f;
    int progressCounter = 0;
    Engine::Tween changeHeightTween;
    std::string steamInGameVfxId;
    Engine::Vector2 wavesParams{};
    float fillSpeed = 0.0f;

    // Insertion (channel) order matters to every loop over the picture's liquids.
    std::vector<LiquidMask> liquidMasks;
    std::map<LiquidType, std::shared_ptr<LiquidInfo>> liquidsSettings;
    Engine::Ref<Engine::Texture2D> currentMaskTexture;
    Engine::Ref<Engine::Texture2D> fullMask;
    int fullMaskPixels = 0;
    Engine::Vector4 maskedNormalMapEffect{};
    bool shouldDisplayMasks = true;
    int perfectFillIndex = -1;
    std::vector<LiquidType> perfectFillLiquids;
    std::vector<std::pair<LiquidType, std::unique_ptr<ProgressChecker>>> progressCheckers;
    std::map<LiquidType, int> masksFilled;

    Core::SubscriptionToken uaSubscription;
    Core::SubscriptionToken gameStateSubscription;
};
