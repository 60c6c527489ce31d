// The design scene's set of scripted pitcher and stick paths of one picture: it makes new path objects below
// itself, counts and caches them, and previews the picture's masks on a result material, the first three
// liquids in the R, G and B channels and only the current liquid's mask shown.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "gameplay/CoffeeSurfaceData.h"
#include "gameplay/LiquidInfo.h"
#include "gameplay/LiquidType.h"
#include "gameplay/RGBChannelType.h"
#include "gameplay/SurfacePictureType.h"

class PitcherTrajectoryElement;

class PitcherTrajectory : public Engine::SceneComponent {
public:
    using MaskList = std::vector<std::shared_ptr<CoffeeSurfaceData::CoffeeMaskInfo>>;

    PitcherTrajectory();

    // ---- Set in the editor.
    Engine::Ref<Engine::Material> resultMaterial;
    SurfacePictureType surfacePictureType = SurfacePictureType::None;

    // "Trajectory_<n + 1>" (n the paths below so far) under this object, its local transform reset, with a path
    // component of the design scene's settings (no waypoint) and a PitcherTrajectoryElement.
    Engine::Ref<Engine::GameObject> CreateTrajectoryPath();
    // The number of paths below this object.
    int UpdatesTrajectories() const;
    // Caches the paths below this object (for the editor's drawing of them).
    void ShowAllTrajectories();
    void SetMaterial(Engine::Ref<Engine::Material> material, SurfacePictureType picture);
    // Loads the data hub and shows the picture's first liquid's mask.
    void ShowSurface();
    // Loads the data hub and shows the liquid's mask of the picture.
    void ShowActualMask(LiquidType liquid);
    // The first three masks take the channels R, G, B; "_Mask<channel>" of the result material is the current
    // liquid's mask, every other channel black. A current liquid without a mask logs the warning
    // "In surface <picture> not exists liquid <liquid>!".
    void SetMask(const MaskList& masks, LiquidType current);
    // With no picture, the warning "SurfacePictureType is none!"; otherwise "_Texture" of the result material
    // is the engine's black texture (the export itself is an editor tool).
    void CreateData();

    const std::vector<Engine::Ref<PitcherTrajectoryElement>>& CachedTrajectoryElements() const {
        return cachedTrajectoryElements;
    }
    const std::map<LiquidType, RGBChannelType>& LiquidChannelConnection() const { return liquidChannelConnection; }
    const std::map<LiquidType, Engine::Ref<Engine::Texture2D>>& MaskByLiquidType() const { return maskByLiquidType; }
    const std::map<LiquidType, std::shared_ptr<LiquidInfo>>& LiquidsSettings() const { return liquidsSettings; }
    const std::map<RGBChannelType, Engine::Color>& ColorsByChannels() const { return colorsByChannels; }

protected:
    // With a picture set: ShowSurface.
    void OnEnable() override;
    // "_MaskR" of the result material back to black.
    void OnDisable() override;

private:
    // The picture's masks from the freshly loaded hub; null (with nothing shown) when the hub has no surface data.
    const MaskList* LoadPictureMasks();

    std::vector<Engine::Ref<PitcherTrajectoryElement>> cachedTrajectoryElements;
    std::map<LiquidType, std::shared_ptr<LiquidInfo>> liquidsSettings;
    std::map<LiquidType, RGBChannelType> liquidChannelConnection;
    std::map<LiquidType, Engine::Ref<Engine::Texture2D>> maskByLiquidType;
    std::map<RGBChannelType, Engine::Color> colorsByChannels;
    CoffeeSurfaceData::PictureInfo picture;
};
