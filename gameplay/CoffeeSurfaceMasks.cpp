// The drink surface's picture set-up: binding liquids to channels, configuring the painting and result materials
// from the data, remote and UA layers, and answering the mask questions of the pitcher and the movers.
#include <cmath>
#include <string>

#include "core/enums/EnumNames.h"
#include "core/text/Format.h"
#include "devtools/ua/UaService.h"
#include "engine/loop/Debug.h"
#include "engine/loop/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/CoffeeSurfacePropertyIds.h"
#include "gameplay/LayerManager.h"
#include "gameplay/NearestPointInTextureSearcher.h"
#include "gameplay/PitchersData.h"

namespace {

const CoffeeSurfacePropertyIds& Ids() { return CoffeeSurfacePropertyIds::Get(); }

// None is in the list too, so a loop over it also writes the property named after None, besides
// those of the three colour channels.
constexpr RGBChannelType kChannels[] = {RGBChannelType::None, RGBChannelType::R, RGBChannelType::G, RGBChannelType::B};
constexpr Engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color kNoChannel{0.0f, 0.0f, 0.0f, 1.0f};

// Joins the prefix and the channel's enum name: "_Mask" with R gives "_MaskR". Renaming an
// enumerator would therefore change the shader property that is written.
std::string ChannelProperty(const char* prefix, RGBChannelType channel) {
    return std::string(prefix) + std::string(Core::EnumName(channel));
}

}  // namespace

// One full component per channel, so liquids painted into the same texture stay separable. None,
// like a value outside the enum, gives opaque black, which adds to no channel.
Engine::Color CoffeeSurfaceController::ColorOfChannel(RGBChannelType channel) {
    switch (channel) {
        case RGBChannelType::R:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case RGBChannelType::G:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        case RGBChannelType::B:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case RGBChannelType::None:
            break;
    }
    return kNoChannel;
}

// None doubles as the answer for a liquid that is not bound; the duplicate test in the list
// overload of SetMask relies on that.
RGBChannelType CoffeeSurfaceController::ChannelOf(LiquidType liquid) const {
    for (const LiquidMask& entry : liquidMasks) {
        if (entry.liquid == liquid) return entry.channel;
    }
    return RGBChannelType::None;
}

std::vector<std::pair<LiquidType, RGBChannelType>> CoffeeSurfaceController::LiquidChannelConnection() const {
    std::vector<std::pair<LiquidType, RGBChannelType>> result;
    for (const LiquidMask& entry : liquidMasks) result.emplace_back(entry.liquid, entry.channel);
    return result;
}

// An empty reference can mean two things: the liquid is not bound, or it is bound with an entry
// that has no mask texture.
Engine::Ref<Engine::Texture2D> CoffeeSurfaceController::MaskOf(LiquidType liquid) const {
    for (const LiquidMask& entry : liquidMasks) {
        if (entry.liquid == liquid) return entry.mask;
    }
    return {};
}

// The pointer is borrowed from the shared pointer held in liquidsSettings. The next SetMask clears
// that table, so don't keep the result across a picture change.
const LiquidInfo* CoffeeSurfaceController::LiquidSettingsOf(LiquidType liquid) const {
    auto found = liquidsSettings.find(liquid);
    return found == liquidsSettings.end() ? nullptr : found->second.get();
}

void CoffeeSurfaceController::SetResultChannelTexture(const char* prefix, RGBChannelType channel,
                                                      Engine::Ref<Engine::Texture> texture) {
    if (ResultMaterial) ResultMaterial->SetTexture(ChannelProperty(prefix, channel), std::move(texture));
}

void CoffeeSurfaceController::SetResultChannelColor(const char* prefix, RGBChannelType channel, Engine::Color color) {
    if (ResultMaterial) ResultMaterial->SetColor(ChannelProperty(prefix, channel), color);
}

// ---- Loading a picture.

void CoffeeSurfaceController::SetMask(const CoffeeSurfaceData::PictureInfo& picture) {
    ResetAll();
    // A picture without a mask list passes a null pointer, which the next overload treats as a
    // reset to white. A list that is present but empty is not null: it takes the binding path and
    // binds nothing.
    SetMask(picture.masksInfos ? &*picture.masksInfos : nullptr, picture.fullMask);
    auto surfaceData = Data::CoffeeSurface();
    Engine::Ref<Engine::Texture2D> normalMap = picture.normalMapTexture;
    if (!normalMap && surfaceData) normalMap = surfaceData->DefaultNormalMap();
    SetNormalMap(normalMap);
    SetSpecularity(picture.isSpecular);
    if (surfaceData) surfaceData->SetCupDependentParams(*this);
    // With a fill speed of about zero the surface has no range to rise through, so all three
    // heights become 0. The test follows SetCupDependentParams, which is handed this controller,
    // so the zeros override whatever heights that call leaves.
    if (Engine::Mathf::Approximately(fillSpeed, 0.0f)) maxHeight = minHeight = currentHeight = 0.0f;
}

void CoffeeSurfaceController::SetMask(const std::vector<std::shared_ptr<CoffeeSurfaceData::CoffeeMaskInfo>>* masks,
                                      Engine::Ref<Engine::Texture2D> fullMaskTexture) {
    // Both tables must be empty before the loop, because ChannelOf searches liquidMasks to detect
    // duplicates: a liquid left from the previous picture would be reported as listed twice and
    // skipped.
    liquidMasks.clear();
    liquidsSettings.clear();
    maskedNormalMapEffect = Engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f);

    if (masks) {
        auto liquidData = Data::Liquid();
        // There are three colour channels, so entries from the fourth on are ignored.
        const size_t count = std::min<size_t>(masks->size(), 3);
        for (size_t i = 0; i < count; ++i) {
            const auto& info = (*masks)[i];
            if (!info) continue;
            if (ChannelOf(info->liquidType) != RGBChannelType::None) {
                // The liquid tables take each liquid once; a second binding would leave two channels for one
                // liquid and the checkers double-counting it.
                Engine::Debug::LogError(std::string("CoffeeSurfaceController: the picture lists ") +
                                            std::string(Core::EnumName(info->liquidType)) + " twice",
                                        Engine::Ref<Engine::Object>(this));
                continue;
            }
            // The channel comes from the position in the list, not from the number of liquids
            // bound so far, and the cast counts on R, G and B having the values 1, 2 and 3. If
            // entry 1 is null, entry 0 still gets 1 (R) and entry 2 still gets 3 (B), with G left
            // unbound.
            liquidMasks.push_back({info->liquidType, static_cast<RGBChannelType>(i + 1), info->mask});
            // A liquid without data stays bound to its channel and mask but gets no settings. Its
            // normal map effect stays 0, and LiquidSettingsOf returns null for it.
            if (auto liquidInfo = liquidData ? liquidData->GetLiquidInfoByType(info->liquidType) : nullptr) {
                liquidsSettings[info->liquidType] = liquidInfo;
                maskedNormalMapEffect[static_cast<int>(i)] = liquidInfo->NormalMapEffect();
            }
        }
    }

    // Has to be stored before SetMask(bool) below, which passes fullMask on to
    // RenderTextureMaterial through SetDistortionMaterialProperties.
    fullMask = std::move(fullMaskTexture);
    fullMaskPixels = 0;
    // Must come before SetMask(bool): that call ends in ResetCurrentMask, which writes the current
    // liquid's mask, and clearing afterwards would wipe it again.
    ResetAllMasks();
    SetMask(masks == nullptr);
    if (MaterialMilk) MaterialMilk->SetInt(Ids().milkCanBlowOut, 0);
    if (MaterialTwisting) MaterialTwisting->SetInt(Ids().milkCanBlowOut, 1);
    // Sent after the loop has filled the components: x for entry 0, y for entry 1, z for entry 2.
    // Entries that were skipped leave their component at 0.
    if (ResultMaterial) ResultMaterial->SetVector(Ids().maskedNormalMapEffect, maskedNormalMapEffect);
    CreateProgressCheckers();

    bool uaShowMask = false;
    auto ua = Services::Ua();
    // The UA value wins over the surface data, and with neither the flag keeps its value. This
    // sets the flag alone; the mask textures were written by ResetCurrentMask during SetMask(bool)
    // above.
    if (ua && ua->TryGetMaskActivity(uaShowMask)) {
        shouldDisplayMasks = uaShowMask;
    } else if (auto surfaceData = Data::CoffeeSurface()) {
        shouldDisplayMasks = surfaceData->ShouldShowMask();
    }
}

// Without reset, the bound liquids that have settings write their colours and the other channels
// keep theirs. With reset, the mask colour and the liquid colours turn white and the mask textures
// are emptied. Both paths then refresh the painting materials, since the liquid tables may have
// changed.
void CoffeeSurfaceController::SetMask(bool reset) {
    if (!reset) {
        for (const LiquidMask& entry : liquidMasks) {
            if (const LiquidInfo* info = LiquidSettingsOf(entry.liquid)) {
                SetResultChannelColor("_LiquidColor", entry.channel, info->ResultColor());
            }
        }
    } else {
        if (ResultMaterial) ResultMaterial->SetColor(Ids().maskColor, kWhite);
        for (RGBChannelType channel : kChannels) {
            SetResultChannelTexture("_Mask", channel, {});
            SetResultChannelColor("_LiquidColor", channel, kWhite);
        }
    }
    SetDistortionMaterialProperties();
}

// The null list selects the reset path. The normal map is really emptied here, whereas SetMask for
// a picture falls back to the data's default map.
void CoffeeSurfaceController::ClearMasks() {
    SetMask(nullptr, Engine::Ref<Engine::Texture2D>());
    SetNormalMap({});
}

// SetMask(true) writes white to the same mask colour property, so a theme's mask colour lasts only
// if it is applied after such a reset.
void CoffeeSurfaceController::SetSurfaceTheme(const CoffeeSurfaceData::SurfaceInfo& info) {
    if (!ResultMaterial) return;
    ResultMaterial->SetTexture(Ids().coffeeTexture, info.texture);
    ResultMaterial->SetColor(Ids().maskColor, info.maskColor);
}

void CoffeeSurfaceController::SetNormalMap(Engine::Ref<Engine::Texture2D> texture) {
    if (ResultMaterial) ResultMaterial->SetTexture(Ids().normalMap, std::move(texture));
}

// The border, shininess and intensity are sent even when the picture is not specular; the flag
// alone carries that choice. Without surface data the three keep their earlier values.
void CoffeeSurfaceController::SetSpecularity(bool isSpecular) {
    if (!ResultMaterial) return;
    ResultMaterial->SetInt(Ids().specular, isSpecular ? 1 : 0);
    if (auto surfaceData = Data::CoffeeSurface()) {
        ResultMaterial->SetFloat(Ids().specBorder, surfaceData->SpecBorder());
        ResultMaterial->SetFloat(Ids().specShininess, surfaceData->SpecShininess());
        ResultMaterial->SetFloat(Ids().specIntensity, surfaceData->SpecIntensity());
    }
}

// ---- Materials.

void CoffeeSurfaceController::SetDistortionMaterialProperties() {
    // Emptied first, so a liquid without a mask leaves no texture behind from the previous one.
    // The mask queries below test this field and answer false while it is empty.
    currentMaskTexture = {};
    Engine::Ref<Engine::Texture2D> mask;
    Engine::Color color = kNoChannel;
    const LiquidType liquid = CurrentLiquidType();
    // The mask and the paint colour are set together. If the current liquid was entry 1 of the
    // picture, it paints with its own mask and (0, 1, 0, 1); without a mask the colour stays
    // opaque black.
    if (Engine::Ref<Engine::Texture2D> liquidMask = MaskOf(liquid)) {
        mask = liquidMask;
        color = ColorOfChannel(ChannelOf(liquid));
        currentMaskTexture = mask;
    }
    if (RenderTextureMaterial) {
        RenderTextureMaterial->SetTexture(Ids().mask, mask);
        RenderTextureMaterial->SetTexture(Ids().fullMask, fullMask);
        RenderTextureMaterial->SetColor(Ids().color, color);
    }
    // The service may be null, which the callee handles. The temporary shared pointer lives until
    // the call returns, so the raw pointer stays valid throughout.
    UpdateDistortionParams(Services::Ua().get());
    SendRestrictParam();
    SendWashOutParams();
}

// Each setting is chosen on its own: a UA override first, then the current liquid's value. One
// overridden setting therefore does not stop the others from following the liquid.
void CoffeeSurfaceController::UpdateDistortionParams(const UaService* service) {
    const LiquidInfo* liquid = LiquidSettingsOf(CurrentLiquidType());
    float value = 0.0f;

    if (service && service->TryGetDistortionInner(value)) {
        distortion = value;
    } else if (liquid) {
        distortion = liquid->DistortionInner();
    }

    // Writes the override, else the liquid's value; without either the materials keep what they have.
    auto apply = [&](bool (UaService::*tryGet)(float&) const, float liquidValue, int id,
                     std::initializer_list<Engine::Material*> materials) {
        float chosen = 0.0f;
        const bool overridden = service && (service->*tryGet)(chosen);
        if (!overridden) {
            // Leaving here keeps the 0.0f placeholders, which the calls below pass when there is
            // no liquid, from reaching a material.
            if (!liquid) return;
            chosen = liquidValue;
        }
        for (Engine::Material* material : materials) {
            if (material) material->SetFloat(id, chosen);
        }
    };
    Engine::Material* milk = MaterialMilk.Get();
    Engine::Material* twisting = MaterialTwisting.Get();
    apply(&UaService::TryGetDistortionOuter, liquid ? liquid->DistortionOuter() : 0.0f, Ids().distortionOuter,
          {milk, twisting});
    apply(&UaService::TryGetBrushScale, liquid ? liquid->BrushScale() : 0.0f, Ids().brushScale, {milk, twisting});
    apply(&UaService::TryGetDistortionSpeed, liquid ? liquid->DistortionSpeed() : 0.0f, Ids().distortionSpeed,
          {milk});
    apply(&UaService::TryGetDistortionRadius, liquid ? liquid->DistortionRadius() : 0.0f, Ids().distortionRadius,
          {milk});

    auto surfaceData = Data::CoffeeSurface();
    // Unlike the liquid's settings, the time scale is written in any case: without data or an
    // override it becomes 0.
    float timeScale = surfaceData ? surfaceData->DistortionTimeScale() : 0.0f;
    if (service && service->TryGetDistortionTimeScale(value)) timeScale = value;
    if (milk) milk->SetFloat(Ids().timeScale, timeScale);
    if (twisting) {
        // Relative to 60 frames per second at the moment of the call; a zero frame time gives the largest factor.
        const float deltaTime = Engine::Time::deltaTime();
        // The factor shrinks as frames get longer: at 30 frames per second it is 0.5, at 120 it is
        // 2. A one-second frame would give about 0.017 and is raised to the floor of 0.1. The milk
        // material gets the unscaled value.
        const float frameRateFactor =
            deltaTime > 0.0f ? std::max((1.0f / 60.0f) / deltaTime, 0.1f) : std::numeric_limits<float>::max();
        twisting->SetFloat(Ids().timeScale, timeScale * frameRateFactor);
    }

    bool showMask = false;
    if (service && service->TryGetMaskActivity(showMask)) {
        shouldDisplayMasks = showMask;
    } else if (surfaceData) {
        shouldDisplayMasks = surfaceData->ShouldShowMask();
    }
    // Comes last because it reads shouldDisplayMasks, which may just have changed. A call to this
    // method can therefore raise OnMaskUpdated even if the liquid stayed the same.
    ResetCurrentMask();
}

void CoffeeSurfaceController::ResetAllMasks() {
    for (RGBChannelType channel : kChannels) SetResultChannelTexture("_Mask", channel, {});
}

// At most one bound channel shows its mask. With the current liquid on G, R and B turn black if
// they are bound, and channels without a liquid are not touched. When masks are hidden, the
// current channel turns black as well and OnMaskUpdated is not raised.
void CoffeeSurfaceController::ResetCurrentMask() {
    const LiquidType current = CurrentLiquidType();
    for (const LiquidMask& entry : liquidMasks) {
        if (entry.liquid == current && shouldDisplayMasks) {
            SetResultChannelTexture("_Mask", entry.channel, entry.mask);
            OnMaskUpdated.Raise(entry.mask, current);
        } else {
            SetResultChannelTexture("_Mask", entry.channel, Engine::Texture2D::blackTexture());
        }
    }
}

// Binds a black texture, while ResetAllMasks leaves the properties without one. The liquid tables
// and currentMaskTexture are not changed, so mask queries go on working.
void CoffeeSurfaceController::DisableAllMasks() {
    for (RGBChannelType channel : kChannels) {
        SetResultChannelTexture("_Mask", channel, Engine::Texture2D::blackTexture());
    }
}

void CoffeeSurfaceController::SendRestrictParam() {
    if (!MaterialMilk) return;
    auto pitchers = Data::Pitchers();
    // Missing pitcher data counts as unrestricted, and the 0 is written too, so an earlier
    // restriction does not linger in the material.
    const bool restrict = pitchers && pitchers->PourHelp() == PourHelpType::RestrictPourOutOfMask;
    MaterialMilk->SetInt(Ids().restrictOutOfMask, restrict ? 1 : 0);
}

void CoffeeSurfaceController::SendWashOutParams() {
    auto surfaceData = Data::CoffeeSurface();
    // Speed 0 stands for both missing data and a disabled wash-out. It is written either way, so
    // the materials do not keep an older speed.
    const float speed = surfaceData && surfaceData->IsEnabledWashOut() ? surfaceData->WashOutSpeed() : 0.0f;
    if (MaterialMilk) MaterialMilk->SetFloat(Ids().washOutSpeed, speed);
    if (MaterialTwisting) MaterialTwisting->SetFloat(Ids().washOutSpeed, speed);
}

// Replaces the component rather than adding to it; indices 0 to 3 mean x to w and others are
// ignored. The value is stored without being sent to ResultMaterial here, and the next SetMask
// sets the vector back to zero.
void CoffeeSurfaceController::AddMaskedNormalMapEffect(int index, float value) {
    if (index < 0 || index > 3) return;
    maskedNormalMapEffect[index] = value;
}

// ---- Mask queries.

Engine::Vector2 CoffeeSurfaceController::CalcCurrentMaskUV(Engine::Vector3 worldPosition) const {
    // The ray starts one unit above the surface and goes straight down, so only x and z of
    // worldPosition matter, not the height.
    const float surfaceY = surface ? surface->transform()->position().y : transform()->position().y;
    const int layer = LayerManager::ResultLayer();
    // A negative layer cannot be used in the shift below. The pair (-1, -1) lies outside the 0..1
    // uv range and marks a miss, here as well as when the ray hits nothing.
    if (layer < 0) return {-1.0f, -1.0f};
    Engine::RaycastHit result;
    const Engine::Vector3 origin(worldPosition.x, surfaceY + 1.0f, worldPosition.z);
    if (!Engine::Physics::Raycast(origin, Engine::Vector3::down, result, RaycastDistance, 1 << layer)) {
        return {-1.0f, -1.0f};
    }
    return result.textureCoord;
}

bool CoffeeSurfaceController::CalcIsInCurrentMask(Engine::Vector2 uv) const {
    if (!currentMaskTexture) return false;
    try {
        const float red = currentMaskTexture->GetPixelBilinear(uv.x, uv.y).r;
        // Threshold is on the 0..255 byte scale while the sampled red is 0..1, hence the division.
        // The comparison is strict, so a pixel right at the threshold is outside the mask.
        return red > static_cast<float>(NearestPointInTextureSearcher::Threshold) / 255.0f;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(
            Core::Format("QueryCurrentMask \"{0}\" error: {1}", currentMaskTexture->name(), std::string(error.what())));
        // A texture that cannot be read counts as outside the mask, so the caller gets an answer
        // instead of an exception.
        return false;
    }
}

bool CoffeeSurfaceController::CalcIsInCurrentMask(Engine::Vector3 worldPosition) const {
    return CalcIsInCurrentMask(CalcCurrentMaskUV(worldPosition));
}

Engine::Vector3 CoffeeSurfaceController::CalcPositionFromSurfaceUV(Engine::Vector2 uv) const {
    if (!surface) return transform()->position();
    float sizeX = 0.0f;
    float sizeZ = 0.0f;
    // Without a collider both sizes stay 0, and every uv then maps to the surface's own origin.
    if (auto collider = surface->MeshCollider()) {
        const Engine::Vector3 size = collider->bounds().size();
        sizeX = size.x;
        sizeZ = size.z;
    }
    // Reverses the disc's uv layout: 0.5 is the centre, u runs along x and v along z. With a sizeX
    // of 2, u = 0.75 gives a local x of (0.75 - 0.5) x 2 = 0.5.
    return surface->transform()->TransformPoint(Engine::Vector3((uv.x - 0.5f) * sizeX, 0.0f, (uv.y - 0.5f) * sizeZ));
}

bool CoffeeSurfaceController::FindEmptyPixelInMask(Engine::Vector2 uv, float radius, Engine::Vector2& result) const {
    // Preset to the same (-1, -1) that CalcCurrentMaskUV uses for a miss, so result is defined
    // even when there is no mask to search. CalcCurrentMaskNearestUV does the same.
    result = Engine::Vector2(-1.0f, -1.0f);
    if (!currentMaskTexture) return false;
    return NearestPointInTextureSearcher::FindEmptyPixel(*currentMaskTexture, uv, radius, result);
}

bool CoffeeSurfaceController::CalcCurrentMaskNearestUV(Engine::Vector2 uv, float area, Engine::Vector2& result) const {
    result = Engine::Vector2(-1.0f, -1.0f);
    if (!currentMaskTexture) return false;
    return NearestPointInTextureSearcher::GetNearestUVInArea(*currentMaskTexture, uv, area, result);
}
