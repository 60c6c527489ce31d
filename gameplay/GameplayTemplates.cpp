// Registering the gameplay templates.
#include "gameplay/GameplayTemplates.h"

#include "engine/resources/Resources.h"
#include "game/flow/Paths.h"
#include "game/presentation/ScreenShotService.h"
#include "gameplay/CoffeeAimTemplate.h"
#include "gameplay/CupEffectTemplates.h"
#include "gameplay/CupTemplate.h"
#include "gameplay/DecorationTemplates.h"
#include "gameplay/PitcherTemplates.h"
#include "gameplay/StickTemplate.h"
#include "gameplay/StillSurfaceTemplates.h"
#include "gameplay/shaders/PitcherShaders.h"
#include "gameplay/shaders/PreviewShaders.h"
#include "gameplay/templates/ItemTemplates.h"

namespace GameplayTemplates {

namespace {
// Connects resource paths with the functions that build the objects found under them, after
// registering the kernels those objects draw with. Register hands over each builder by address and
// leaves two further groups to their own classes. This path is the one spelled out here; the
// others come from Paths or from the template's own class, so a rename there carries over.
constexpr const char* kCinnamonPath = "Templates/Sprinkles/Sprinkle_Cinnamon";
}  // namespace

void Register() {
    // Both kernel sets go in before any template, so a builder can count on them being registered.
    RegisterPreviewShaders();
    RegisterPitcherShaders();
    using Engine::Resources;
    Resources::RegisterTemplate(CupTemplate::DefaultPath, &CupTemplate::BuildDefault);
    Resources::RegisterTemplate(Paths::Vfx::CupSteam, &CupEffectTemplates::BuildSteam);
    Resources::RegisterTemplate(Paths::Vfx::CupShine, &CupEffectTemplates::BuildShine);
    // The preview, take-away and stand objects share one builder class but have separate paths and
    // separate build functions.
    Resources::RegisterTemplate(Paths::Coffee::CoffeeSurfacePreview, &StillSurfaceTemplates::BuildPreview);
    Resources::RegisterTemplate(Paths::Coffee::CoffeeSurfaceTakeable, &StillSurfaceTemplates::BuildTakeable);
    Resources::RegisterTemplate(Paths::Coffee::CoffeeStand, &StillSurfaceTemplates::BuildStand);
    Resources::RegisterTemplate(Paths::Coffee::CoffeeDecorator, &DecorationTemplates::BuildDecorator);
    Resources::RegisterTemplate(StickTemplate::Path, &StickTemplate::Build);
    Resources::RegisterTemplate(PitcherTemplates::DefaultPath, &PitcherTemplates::BuildDefault);
    Resources::RegisterTemplate(PitcherTemplates::ChocolateTubePath, &PitcherTemplates::BuildChocolateTube);
    Resources::RegisterTemplate(Paths::Coffee::CoffeeAim, &CoffeeAimTemplate::Build);
    Resources::RegisterTemplate(kCinnamonPath, &DecorationTemplates::BuildCinnamon);
    // The screenshot and item templates keep their paths and builders to themselves, so changes to
    // those belong in their own classes.
    ScreenShotService::RegisterTemplate();
    ItemTemplates::Register();
}

}  // namespace GameplayTemplates
