// The surface's state, creation and reset, its frame loop (contact, waves, level, render step) and its reactions
// to the game state and the UA tuning. Masks and materials are in CoffeeSurfaceMasks.cpp, progress and score in
// CoffeeSurfaceProgress.cpp.
#include "gameplay/CoffeeSurfaceController.h"

#include <cmath>

#include "devtools/ua/UaService.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "game/audio/HapticType.h"
#include "game/cafe/CafeRoots.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStateType.h"
#include "game/flow/Services.h"
#include "game/presentation/VfxType.h"
#include "gameplay/CoffeeService.h"
#include "gameplay/CoffeeSurfaceFillMaskHandler.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/CoffeeSurfacePropertyIds.h"
#include "gameplay/LiquidSoundsController.h"
#include "gameplay/PaintTurns.h"

namespace {

// Simulates and paints the drink's surface frame by frame. Input leaves a ray hit through
// UpdateControlPosition; Update turns it into stroke points, waves and a rising level, hands them
// to the materials, renders into one of two textures and then drops the hit. The current tool and
// liquid decide which material paints, and ResultMaterial shows the outcome. Awake must have set
// the heights and cloned the material before anything else is used, and ResetAll prepares the
// surface for another level.
const CoffeeSurfacePropertyIds& Ids() { return CoffeeSurfacePropertyIds::Get(); }

// Puts the stroke far outside the 0..1 uv square, so the painting kernels see no stroke at all.
constexpr Engine::Vector4 kNoStroke{-100.0f, -100.0f, 0.0f, 0.0f};

// Where the café has no bump source the light travels from above and in front of the cup (the player's side,
// -z) down and away from the player: about 55 degrees high, so bumps read as foam and ripples, not as holes.
constexpr Engine::Vector3 kFallbackLightTravel{0.0f, -0.819f, 0.574f};

// Without a manager the state is None, so an unforced UpdateRender does nothing.
GameStateType CurrentGameState() {
    auto manager = GameManager::InstanceIfExist();
    return manager ? manager->CurrentGameStateType() : GameStateType::None;
}

}  // namespace

CoffeeSurfaceController::CoffeeSurfaceController() {
    // Property ids are resolved here once; the frame loop only uses ids.
    (void)Ids();
}

CoffeeSurfaceController::~CoffeeSurfaceController() = default;

// Read from the service on each call rather than kept here, so there is a single current liquid.
LiquidType CoffeeSurfaceController::CurrentLiquidType() const {
    auto coffee = Services::Coffee();
    return coffee ? coffee->CurrentLiquidType() : LiquidType::None;
}

// The value is stored in any case, but listeners hear only of a change larger than float noise.
void CoffeeSurfaceController::SetAccumulatedProgress(float value) {
    const bool changed = !Engine::Mathf::Approximately(value, accumulatedProgress);
    accumulatedProgress = value;
    if (changed) OnProgressChanged.Raise(*this, value);
}

float CoffeeSurfaceController::BumpPower() const {
    return ResultMaterial ? ResultMaterial->GetFloat(Ids().perimeterCoeff) : 0.0f;
}

// UpdateHeight writes the same property, so a value set here lasts until its next call.
void CoffeeSurfaceController::SetBumpPower(float value) {
    if (ResultMaterial) ResultMaterial->SetFloat(Ids().perimeterCoeff, value);
}

float CoffeeSurfaceController::MaskIntensity() const {
    return ResultMaterial ? ResultMaterial->GetFloat(Ids().maskIntensity) : 0.0f;
}

void CoffeeSurfaceController::SetMaskIntensity(float value) {
    if (ResultMaterial) ResultMaterial->SetFloat(Ids().maskIntensity, value);
}

// ---- Creation and lifecycle.

void CoffeeSurfaceController::Awake() {
    coffeeSurfaceFillMaskHandler = GetComponent<CoffeeSurfaceFillMaskHandler>();

    if (ResultMaterial) {
        // The clone keeps this surface's property writes out of the shared material. The renderer
        // must be given it too, or the writes would not show.
        ResultMaterial = ResultMaterial->Clone();
        if (surface && surface->CoffeRenderer) surface->CoffeRenderer->SetSharedMaterial(ResultMaterial);
    }

    borderHeight = 0.0f;
    if (auto cup = Data::Cup()) {
        // Heights are measured from the rim at 0, and the signs in the data do not matter: a
        // border of -0.2 and a down offset of 1 give maxHeight 0.2 and minHeight -1.
        maxHeight = std::fabs(cup->BorderCoffee());
        minHeight = currentHeight = -std::fabs(cup->SurfaceDownOffset());
    } else {
        Engine::Debug::LogError("CoffeeSurfaceController: no cup data; the surface stays at the rim",
                                Engine::Ref<Engine::Object>(this));
        maxHeight = minHeight = currentHeight = 0.0f;
    }
    UpdateHeight();

    auto surfaceData = Data::CoffeeSurface();
    if (surfaceData) {
        // A missing entry for the current type must not stop Awake: the error is logged and the
        // materials already assigned stay in use.
        try {
            const DistortionSettings& settings = surfaceData->CurrentDistortionSettings();
            if (settings.milkMaterial) MaterialMilk = settings.milkMaterial;
            if (ResultMaterial) ResultMaterial->SetFloat(Ids().pixelColorMultiplier, settings.resultPixelMultiplier);
        } catch (const std::exception& error) {
            Engine::Debug::LogError(
                std::string("CoffeeSurfaceController: no distortion settings for the current type: ") + error.what(),
                Engine::Ref<Engine::Object>(this));
        }
    }
    // Set after the settings may have replaced MaterialMilk, so painting starts with the
    // replacement.
    RenderTextureMaterial = MaterialMilk;

    UpdateDistortionParams(Services::Ua().get());
    if (surfaceData) surfaceData->SetCupDependentParams(*this);

    // A surface that does not fill stays at the rim. With all three heights at 0, contact, Fill,
    // the keys and ResetAll have no range to move it in.
    if (Engine::Mathf::Approximately(fillSpeed, 0.0f)) maxHeight = minHeight = currentHeight = 0.0f;
}

// The handlers capture this, so OnDisable removes both by the tokens stored here.
void CoffeeSurfaceController::OnEnable() {
    if (auto ua = Services::Ua()) {
        uaSubscription =
            ua->OnSettingsUpdated.Subscribe([this](UaService& service) { HandleUaSettingsUpdated(service); });
    }
    if (auto manager = GameManager::Instance()) {
        gameStateSubscription =
            manager->OnGameStateChanged.Subscribe([this](GameStateType state) { HandleGameStateChanged(state); });
    }
}

void CoffeeSurfaceController::OnDisable() {
    // If the service or the manager is already gone there is nothing to detach from, and the token
    // is simply cleared.
    if (auto ua = Services::Ua()) ua->OnSettingsUpdated.Unsubscribe(uaSubscription);
    uaSubscription = {};
    if (auto manager = GameManager::InstanceIfExist()) manager->OnGameStateChanged.Unsubscribe(gameStateSubscription);
    gameStateSubscription = {};
}

void CoffeeSurfaceController::OnDestroy() {
    // The height tween's callbacks capture this and would write into a destroyed object if it kept
    // running.
    changeHeightTween.Kill();
    ClearProgressCheckers();
}

void CoffeeSurfaceController::HandleUaSettingsUpdated(UaService& service) { UpdateDistortionParams(&service); }

void CoffeeSurfaceController::HandleGameStateChanged(GameStateType state) {
    auto vfx = Services::Vfx();
    // Leaving the drawing phase for any other state switches the masks off and removes the steam;
    // the id kept from its creation finds it again.
    if (state != GameStateType::CoffeeDraw) {
        DisableAllMasks();
        if (vfx) vfx->DestroyVfx(steamInGameVfxId);
        return;
    }
    if (vfx) steamInGameVfxId = vfx->CreateVfx(VfxType::CupSteamInGame, transform(), -1.0f, false);
}

// Starts the surface over, whatever the game state: the level sinks, and strokes, waves, textures,
// contact and progress are cleared.
void CoffeeSurfaceController::ResetAll() {
    updatesCounter = 0;
    // No tween is needed at the bottom, and a running one is left to finish so that two do not
    // pull on the same height.
    if (!Engine::Mathf::Approximately(currentHeight, minHeight) && !changeHeightTween.IsActive()) {
        changeHeightTween = Engine::Tween::To<float>([this] { return currentHeight; },
                                                     [this](float value) { currentHeight = value; }, minHeight, 0.3f)
                                .SetEase(Engine::Ease::OutQuart)
                                .OnComplete([this] {
                                    // The tween only changes the number. Update moves the surface
                                    // in game states, but may be idle when the tween ends, so the
                                    // last position is applied here.
                                    UpdateHeight();
                                    changeHeightTween = {};
                                });
    }
    ResetDistortionParams();
    for (auto& wave : waveArray) wave.z = 0.0f;
    // Forced, because a reset can come outside the drawing and twisting states, where UpdateRender
    // would otherwise return. The counter is 0 here, so this is the first render of the new run.
    UpdateRender(true);
    if (RenderTextureMaterial) {
        RenderTextureMaterial->SetTexture(Ids().mask, Engine::Ref<Engine::Texture>());
        RenderTextureMaterial->SetTexture(Ids().fullMask, Engine::Ref<Engine::Texture>());
        RenderTextureMaterial->SetColor(Ids().color, Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    if (auto vibration = Services::Vibration()) vibration->ResetVibrationDelay(HapticType::Selection);
    if (surface) surface->transform()->SetPosition(transform()->position() + transform()->up() * currentHeight);
    fullMaskPixels = 0;
    hit.reset();
    pitcherPosition.reset();
    SetAccumulatedProgress(0.0f);
    (void)GetTotalProgress();
    if (coffeeSurfaceFillMaskHandler) coffeeSurfaceFillMaskHandler->ResetLiquids();
}

void CoffeeSurfaceController::OnStartLevel() {
    auto coffee = Services::Coffee();
    // A fallback for a level that starts with no liquid chosen; an existing choice is kept. The
    // setter comes back through the service to ChangeLiquidType.
    if (!coffee || coffee->CurrentLiquidType() != LiquidType::None) return;
    const std::vector<LiquidType> liquids = coffee->CurrentLevelLiquids();
    coffee->SetCurrentLiquidType(liquids.empty() ? LiquidType::None : liquids.front());
}

// ---- Tools and liquids.

void CoffeeSurfaceController::UpdateControlPosition(const Engine::RaycastHit& value) { hit = value; }

void CoffeeSurfaceController::ChangeLiquidType(LiquidType liquid) {
    if (liquidSoundsController) liquidSoundsController->SwitchLiquidType(liquid);
    // Only Coffee has its own material; the other liquids, and None, paint with the milk one.
    RenderTextureMaterial = liquid == LiquidType::Coffee ? MaterialCoffee : MaterialMilk;
    SetDistortionMaterialProperties();
    ResetDistortionParams();
    // None has no entry to look up, so the shadow colour of the last liquid stays.
    if (liquid == LiquidType::None || !ResultMaterial) return;
    auto liquidData = Data::Liquid();
    std::shared_ptr<LiquidInfo> info = liquidData ? liquidData->GetLiquidInfoByType(liquid) : nullptr;
    if (!info) {
        Engine::Debug::LogError(
            std::string("CoffeeSurfaceController: no liquid info for ") + std::string(Core::EnumName(liquid)),
            Engine::Ref<Engine::Object>(this));
        return;
    }
    ResultMaterial->SetColor(Ids().normalShadowColor, info->ShadowColor());
}

void CoffeeSurfaceController::ChangeToolType(CoffeeToolType tool) {
    switch (tool) {
        case CoffeeToolType::Stick:
            RenderTextureMaterial = MaterialTwisting;
            needFillCup = false;
            break;
        case CoffeeToolType::Liquid:
            // Picks milk whatever the current liquid is, so a Coffee start needs ChangeLiquidType
            // after this.
            RenderTextureMaterial = MaterialMilk;
            needFillCup = true;
            break;
        case CoffeeToolType::None:
            break;
    }
}

void CoffeeSurfaceController::SetTwistPower(float value) {
    if (MaterialTwisting) MaterialTwisting->SetFloat(Ids().twistingPower, value);
}

void CoffeeSurfaceController::SetTwistRadius(float value) {
    if (MaterialTwisting) MaterialTwisting->SetFloat(Ids().distortionRadius, value);
}

void CoffeeSurfaceController::SetTwistSpeed(float value) {
    if (MaterialTwisting) MaterialTwisting->SetFloat(Ids().distortionSpeed, value);
}

// With the old point gone, the next contact starts a new stroke instead of being joined to the
// last one.
void CoffeeSurfaceController::StopTwisting() {
    ResetDistortionParams();
    oldPoint.reset();
    hit.reset();
}

// Only the number changes; UpdateHeight moves the mesh in the next in-game frame.
void CoffeeSurfaceController::Fill() { currentHeight = maxHeight; }

// Wipes both textures, since either may be shown next, then queues the liquids. The index counts
// down from the list's size: three liquids are painted as entries 2, 1 and 0, one per render.
void CoffeeSurfaceController::FillPerfectMasks() {
    if (InitBlackMaterial) {
        if (rt1) Engine::Graphics::Blit(rt1, rt1, InitBlackMaterial);
        if (rt2) Engine::Graphics::Blit(rt2, rt2, InitBlackMaterial);
    }
    perfectFillLiquids.clear();
    for (const LiquidMask& entry : liquidMasks) perfectFillLiquids.push_back(entry.liquid);
    perfectFillIndex = static_cast<int>(perfectFillLiquids.size());
}

// A strength of 0 also survives the decay in Update, so no stroke returns until the next contact
// writes one.
void CoffeeSurfaceController::ResetDistortionParams() {
    distOut0 = kNoStroke;
    distOut1 = kNoStroke;
    followingOut = Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f);
}

// ---- The frame loop.

void CoffeeSurfaceController::Update() {
    const GameStateType state = CurrentGameState();
    if (!GameStateExtensions::IsInGameState(state)) return;

    if (Engine::Input::GetKeyUp(Engine::KeyCode::O)) currentHeight = maxHeight;
    if (Engine::Input::GetKeyUp(Engine::KeyCode::L)) currentHeight = minHeight;
    if (Engine::Input::GetKeyUp(Engine::KeyCode::I)) currentHeight = minHeight + (maxHeight - minHeight) * 0.5f;

    // Fades the last stroke by a factor per frame, not per second: followingOut.z keeps about 60%
    // after ten frames. It runs before ContactStep, so a new contact starts at full strength.
    distOut0.w *= distortion;
    distOut1.w *= distortion;
    followingOut.z *= 0.95f;

    ContactStep(state);

    if (RenderTextureMaterial) {
        RenderTextureMaterial->SetVector(Ids().distOut0, distOut0);
        RenderTextureMaterial->SetVector(Ids().distOut1, distOut1);
        RenderTextureMaterial->SetVector(Ids().following, followingOut);
    }
    UpdateWaves();
    // Must follow ContactStep, which may have raised the level past maxHeight; the clamp happens
    // here.
    UpdateHeight();
    if (ResultMaterial) {
        Engine::Vector3 forward = kFallbackLightTravel;
        if (auto bumpSource = CafeRoots::BumpSourceRoot()) forward = bumpSource->forward();
        ResultMaterial->SetVector(Ids().normalMapLightDir, Engine::Vector4(forward.x, forward.y, forward.z, 0.0f));
    }
    UpdateRender(false);
    // A hit counts for one frame. Input has to deliver it again each frame, and a frame without
    // one ends the stroke.
    hit.reset();
}

void CoffeeSurfaceController::ContactStep(GameStateType state) {
    newPoint.reset();
    hasStream = hit.has_value();
    auto vibration = Services::Vibration();
    auto coffee = Services::Coffee();

    if (hit) {
        if (vibration) vibration->PlayVibration(HapticType::Selection);
        // Progress is measured only now and then during contact. With a ProgressCheckFramesCount
        // of 10, ten contact frames count up from 0 and the eleventh measures and starts over.
        if (state == GameStateType::CoffeeDraw && progressCounter >= ProgressCheckFramesCount) {
            progressCounter = 0;
            SetAccumulatedProgress(GetTotalProgress());
        } else {
            progressCounter += 1;
        }
        if (needFillCup) currentHeight += fillSpeed * Engine::Time::deltaTime();
        pitcherPosition = hit->point;
        newPoint = hit->textureCoord;

        const bool inside = CalcIsInCurrentMask(*newPoint);
        // Stays true for the rest of the contact once the mask has been touched, and is cleared
        // when contact ends.
        wasMaskHit = wasMaskHit || inside;
        if (inside) {
            if (vibration) vibration->ResetVibrationDelay(HapticType::Selection);
        } else {
            // Outside the mask the pulses come with the rare delay, so the player can feel having
            // left the picture.
            if (vibration) vibration->SetVibrationDelay(HapticType::Selection, rareVibrationDelay);
        }
        if (MaterialMilk) MaterialMilk->SetInt(Ids().isOutOfMask, inside ? 0 : 1);

        if (oldPoint) {
            // The stroke runs from the last point to this one. An initialDistortion of 50 gives
            // strength 0.05; a step of (0.03, 0.04) has length 0.05, which with an initialFollow
            // of 2 gives a follow value of 10.
            const float strength = initialDistortion / 1000.0f;
            distOut0 = Engine::Vector4(oldPoint->x, oldPoint->y, 0.15f, strength);
            distOut1 = Engine::Vector4(newPoint->x, newPoint->y, 0.15f, strength);
            const Engine::Vector2 step = *newPoint - *oldPoint;
            followingOut = Engine::Vector4(step.x, step.y, step.magnitude() * initialFollow * 100.0f, 0.0f);
            oldPoint = newPoint;
        } else {
            // The first contact only stores its point, as there is no earlier one to draw from.
            // Sound belongs to pouring, so the stick stays silent.
            oldPoint = newPoint;
            if (coffee && coffee->CurrentToolType() == CoffeeToolType::Liquid && liquidSoundsController) {
                liquidSoundsController->PlaySound();
            }
            OnDrawingStarted.Raise();
            if (MaterialMilk) MaterialMilk->SetInt(Ids().isDrawing, 1);
        }
        return;
    }

    // An old point without a hit means the stroke has just ended. It is cleared below, so the end
    // is announced once.
    if (oldPoint) {
        OnDrawingEnded.Raise();
        if (MaterialMilk) MaterialMilk->SetInt(Ids().isDrawing, 0);
        if (liquidSoundsController) liquidSoundsController->PauseSound();
        ResetDistortionParams();
    }
    oldPoint.reset();
    wasMaskHit = false;
    pitcherPosition.reset();
    // Measures what was painted since the last check, so a short stroke counts even if it never
    // reached the frame limit.
    if (state == GameStateType::CoffeeDraw && progressCounter != 0) {
        SetAccumulatedProgress(GetTotalProgress());
        progressCounter = 0;
    }
}

// The waves form a ring: z counts down with time, and each contact frame overwrites the oldest
// slot. With 8 slots, index 7 is followed by 0.
void CoffeeSurfaceController::UpdateWaves() {
    const float deltaTime = Engine::Time::deltaTime();
    for (auto& wave : waveArray) wave.z -= deltaTime;
    if (hit && newPoint) {
        waveArray[static_cast<size_t>(waveIndex)] =
            Engine::Vector4(newPoint->x, newPoint->y, wavesParams.x, wavesParams.y);
        waveIndex = (waveIndex + 1) % static_cast<int>(waveArray.size());
    }
    if (ResultMaterial) ResultMaterial->SetVectorArray(Ids().wave, waveArray);
}

void CoffeeSurfaceController::UpdateHeight() {
    currentHeight = std::min(currentHeight, maxHeight);
    if (ResultMaterial) {
        const float bumpPower = Data::CoffeeSurface() ? Data::CoffeeSurface()->SurfaceBumpPower() : 0.0f;
        // The bump is cut off at the rim. With borderHeight 0 and a bump power of 0.1, a height of
        // -0.5 gives 0.1, but a height of -0.04 leaves only 0.04.
        ResultMaterial->SetFloat(Ids().perimeterCoeff,
                                 std::min(borderHeight, currentHeight + bumpPower) - currentHeight);
    }
    // Measured from the controller's own position along its up axis, so repeated calls do not add
    // up.
    if (surface) surface->transform()->SetPosition(transform()->position() + transform()->up() * currentHeight);
}

void CoffeeSurfaceController::UpdateRender(bool force) {
    const GameStateType state = CurrentGameState();
    if (!force && state != GameStateType::CoffeeDraw && state != GameStateType::CoffeeTwist) return;
    // Returns before the counter moves, so the first render with both textures present still has
    // the number it was reset to.
    if (!rt1 || !rt2) return;
    const int counter = updatesCounter;
    updatesCounter = counter + 1;
    Engine::Ref<Engine::Material> material = RenderTextureMaterial;
    // The first render after a reset is left to the start of the textures. After that, queued
    // perfect liquids take the place of the normal material, one per render, until the index
    // reaches 0.
    if (counter != 0 && perfectFillIndex > 0 && PerfectFillMaterial) {
        perfectFillIndex -= 1;
        const LiquidType liquid = perfectFillLiquids[static_cast<size_t>(perfectFillIndex)];
        PerfectFillMaterial->SetTexture(Ids().mask, MaskOf(liquid));
        PerfectFillMaterial->SetColor(Ids().channel, ColorOfChannel(ChannelOf(liquid)));
        material = PerfectFillMaterial;
    }
    const Engine::Ref<Engine::RenderTexture> shown = PaintTurns::Render(counter, rt1, rt2, InitBlackMaterial, material);
    // Set again after each render, because the texture to show can differ from the last one.
    if (ResultMaterial) ResultMaterial->SetTexture(Ids().texture, shown);
}
