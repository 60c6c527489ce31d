// Making and counting the design scene's pitcher paths, and the mask preview.
#include "gameplay/PitcherTrajectory.h"

#include <string>

#include "core/enums/EnumNames.h"
#include "engine/loop/Debug.h"
#include "engine/tween/TweenPathComponent.h"
#include "framework/helpers/EngineClassesExtension.h"
#include "game/flow/Data.h"
#include "gameplay/AuthoredPathSettings.h"
#include "gameplay/PitcherTrajectoryElement.h"

// Previews one picture's liquid masks on a material and manages the path objects below this one.
// ShowSurface and ShowActualMask both load the masks through LoadPictureMasks and pass them to
// SetMask, which rebuilds the liquid, channel and settings maps before it touches the material.
// The picture type and the material have to be set before a preview call, because both are read at
// that moment. SetMaterial only stores them and redraws nothing.
PitcherTrajectory::PitcherTrajectory()
    : colorsByChannels{{RGBChannelType::None, Engine::Color(0.0f, 0.0f, 0.0f, 1.0f)},
                       {RGBChannelType::R, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f)},
                       {RGBChannelType::G, Engine::Color(0.0f, 1.0f, 0.0f, 1.0f)},
                       {RGBChannelType::B, Engine::Color(0.0f, 0.0f, 1.0f, 1.0f)}} {}

Engine::Ref<Engine::GameObject> PitcherTrajectory::CreateTrajectoryPath() {
    // The count is taken before the new object gets its parent, so it covers only the earlier
    // paths: with two below, the new one is "Trajectory_3".
    auto object = Engine::GameObject::Create("Trajectory_" + std::to_string(UpdatesTrajectories() + 1));
    AuthoredPathSettings::Apply(*object->AddComponent<Engine::TweenPathComponent>());
    object->AddComponent<PitcherTrajectoryElement>();
    object->transform()->SetParent(transform());
    // Reset after parenting, so the zeroed local transform is relative to this object and the path
    // starts at its origin.
    Modules::General::EngineClassesExtension::LocalReset(object->transform());
    return object;
}

int PitcherTrajectory::UpdatesTrajectories() const {
    return static_cast<int>(GetComponentsInChildren<PitcherTrajectoryElement>().size());
}

void PitcherTrajectory::ShowAllTrajectories() {
    cachedTrajectoryElements = GetComponentsInChildren<PitcherTrajectoryElement>();
}

void PitcherTrajectory::SetMaterial(Engine::Ref<Engine::Material> material, SurfacePictureType type) {
    resultMaterial = std::move(material);
    surfacePictureType = type;
}

const PitcherTrajectory::MaskList* PitcherTrajectory::LoadPictureMasks() {
    Data::Initialize();
    auto surfaceData = Data::CoffeeSurface();
    if (!surfaceData) return nullptr;
    picture = surfaceData->GetPictureInfo(surfacePictureType);
    // The pointer leads into the picture member, not into the hub's data, so it is good only until
    // the next load overwrites that member.
    return picture.masksInfos ? &*picture.masksInfos : nullptr;
}

void PitcherTrajectory::ShowSurface() {
    const MaskList* masks = LoadPictureMasks();
    // An empty list or a null first entry leaves the maps and the material as they were;
    // ShowActualMask instead passes an empty list on, which clears the maps and logs the warning.
    if (!masks || masks->empty() || !masks->front()) return;
    SetMask(*masks, masks->front()->liquidType);
}

void PitcherTrajectory::ShowActualMask(LiquidType liquid) {
    const MaskList* masks = LoadPictureMasks();
    SetMask(masks ? *masks : MaskList{}, liquid);
}

void PitcherTrajectory::SetMask(const MaskList& masks, LiquidType current) {
    liquidChannelConnection.clear();
    maskByLiquidType.clear();
    liquidsSettings.clear();
    auto liquidData = Data::Liquid();
    bool hasCurrent = false;
    int channel = 0;
    for (const auto& info : masks) {
        if (channel == 3) break;
        // A null entry uses up no channel: for null, milk, chocolate, milk gets channel 1 and
        // chocolate channel 2. The cast below relies on R, G and B being numbered 1 to 3.
        if (!info) continue;
        ++channel;
        liquidChannelConnection[info->liquidType] = static_cast<RGBChannelType>(channel);
        maskByLiquidType[info->liquidType] = info->mask;
        if (auto settings = liquidData ? liquidData->GetLiquidInfoByType(info->liquidType) : nullptr) {
            liquidsSettings[info->liquidType] = settings;
        }
        hasCurrent = hasCurrent || info->liquidType == current;
    }
    if (!hasCurrent) {
        Engine::Debug::LogWarning("In surface " + std::string(Core::EnumName(surfacePictureType)) +
                                  " not exists liquid " + std::string(Core::EnumName(current)) + "!");
    }
    // The maps are already filled here, so their getters work even without a material.
    if (!resultMaterial) return;
    const Engine::Ref<Engine::Texture2D> black = Engine::Texture2D::blackTexture();
    for (const auto& [liquid, channelType] : liquidChannelConnection) {
        const std::string property = "_Mask" + std::string(Core::EnumName(channelType));
        // When the current liquid has no mask, every channel assigned above turns black.
        resultMaterial->SetTexture(property, liquid == current ? maskByLiquidType[liquid] : black);
    }
}

void PitcherTrajectory::CreateData() {
    if (surfacePictureType == SurfacePictureType::None) {
        Engine::Debug::LogWarning("SurfacePictureType is none!");
        return;
    }
    if (resultMaterial) resultMaterial->SetTexture("_Texture", Engine::Texture2D::blackTexture());
}

void PitcherTrajectory::OnEnable() {
    if (surfacePictureType != SurfacePictureType::None) ShowSurface();
}

void PitcherTrajectory::OnDisable() {
    if (resultMaterial) resultMaterial->SetTexture("_MaskR", Engine::Texture2D::blackTexture());
}
