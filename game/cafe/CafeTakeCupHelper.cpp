// Building the take-away copy of a finished drink and handing it to the customer.
#include "game/cafe/CafeTakeCupHelper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/audio/SoundsKeys.h"
#include "game/cafe/CafeRoots.h"
#include "game/cafe/CafeService.h"
#include "game/flow/Data.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelInfoExtensions.h"
#include "gameplay/CoffeeBackgroundController.h"
#include "gameplay/CoffeeDecorator.h"
#include "gameplay/CoffeeSurfaceController.h"
#include "gameplay/CoffeeSurfaceMesh.h"
#include "gameplay/CoffeeSurfacePreviewController.h"
#include "gameplay/Cup.h"
#include "gameplay/RequiredTemplate.h"

namespace {

// What the take-away surface keeps of the drink's look besides its picture.
constexpr std::array<const char*, 3> kCopiedColors = {"_LiquidColorR", "_LiquidColorG", "_LiquidColorB"};
constexpr std::array<const char*, 4> kCopiedFloats = {"_PixelColorMultiplier", "_SpecBorder", "_SpecShininess",
                                                      "_SpecIntensity"};

// Both materials are addressed by the same property names, so their shaders must share them.
void CopyLook(const Engine::Material& from, Engine::Material& to) {
    for (const char* name : kCopiedColors) to.SetColor(name, from.GetColor(name));
    for (const char* name : kCopiedFloats) to.SetFloat(name, from.GetFloat(name));
    to.SetInt("_F_specular", from.GetInt("_F_specular"));
}

}  // namespace

// The border counts by its size, whatever its sign: liquid at 0.3 with a border of -0.2 stands at
// 0.2, while liquid at 0.1 stays at 0.1.
float CafeTakeCupHelper::SurfaceHeight(float liquidHeight, float border) {
    return std::min(liquidHeight, std::fabs(border));
}

// Gives the reach itself while height plus reach stays below zero, otherwise minus the height: a
// height of 0.2 with a reach of 0.1 gives -0.2.
float CafeTakeCupHelper::PerimeterCoeff(float surfaceHeight) {
    return std::min(surfaceHeight + PerimeterReach, 0.0f) - surfaceHeight;
}

// Replaces the previous take-away cup and builds the new one in dependency order. The cup is
// initialized before the surface is placed at its spawn point, and the decorator comes last
// because it needs the finished surface.
void CafeTakeCupHelper::CreateTakeableCup(CupType cupType, ThemeType theme, const LevelInfo& level,
                                          const Engine::Ref<CoffeeSurfaceController>& surface,
                                          const Engine::Ref<CoffeeDecorator>& decorator) {
    if (takeCup) Engine::Object::Destroy(takeCup);
    // The texture was created at run time by CopyDrawing and does not go away with the cup that
    // displays it, so it is destroyed separately.
    if (cachedLastCreatedTexture) Engine::Object::Destroy(cachedLastCreatedTexture);
    takeCup = {};
    cachedLastCreatedTexture = {};

    auto cupData = Data::Cup();
    const auto cupTemplate = RequiredTemplate::Load(cupData ? cupData->GetCupByType(cupType) : std::string());
    const auto root = CafeRoots::TakeCupRoot();
    // The cup starts without a parent, at a world position and with its template's rotation.
    // MoveCupToHand gives it a parent later.
    takeCup = Engine::Instantiate(cupTemplate, root ? root->position() : Engine::Vector3::zero,
                                  cupTemplate->transform()->rotation());
    auto cup = takeCup->GetComponent<Cup>();
    if (cup) cup->Initialize(cupType);

    auto takeable = CreateSurface(takeCup, level, surface);
    CreateStand(theme);
    if (decorator && takeable) decorator->SetTargetObject(takeable->Surface(), takeable->DecoratorPoint(), cup);
}

// Applies the level's picture and theme first and the drink's own texture and colours after them,
// so the drink's values win wherever both set the same property. Returns none when the template
// lacks its controller, and the caller then skips the decorator.
Engine::Ref<CoffeeSurfacePreviewController> CafeTakeCupHelper::CreateSurface(
    const Engine::Ref<Engine::GameObject>& cup, const LevelInfo& level,
    const Engine::Ref<CoffeeSurfaceController>& surface) {
    auto cupComponent = cup->GetComponent<Cup>();
    const auto spawn = cupComponent ? cupComponent->SurfaceSpawnPoint() : cup->transform();
    auto object = RequiredTemplate::Instantiate(Paths::Coffee::CoffeeSurfaceTakeable, spawn);
    object->transform()->SetPositionAndRotation(spawn->position(), spawn->rotation());
    auto takeable = object->GetComponent<CoffeeSurfacePreviewController>();
    if (!takeable) return {};

    auto surfaceData = Data::CoffeeSurface();
    if (surfaceData) {
        takeable->SetPicture(surfaceData->GetPictureInfo(LevelInfoExtensions::GetSurfacePictureType(level)));
        if (auto kind = surfaceData->GetSurfaceByType(LevelInfoExtensions::GetCoffeeSurfaceType(level))) {
            takeable->SetSurfaceTheme(*kind);
        }
    }

    const auto result = surface ? surface->ResultMaterialProperty() : Engine::Ref<Engine::Material>();
    if (auto material = takeable->SurfaceMaterial()) {
        // Kept in the member so that the next CreateTakeableCup can destroy it.
        cachedLastCreatedTexture = CopyDrawing(result);
        material->SetTexture("_Texture", cachedLastCreatedTexture);
        // The black texture is shared and built in, so it is not kept for destruction as the
        // copied drawing is.
        for (const char* mask : {"_MaskR", "_MaskG", "_MaskB"}) {
            material->SetTexture(mask, Engine::Texture2D::blackTexture());
        }
        if (result) CopyLook(*result, *material);
    }

    auto cupData = Data::Cup();
    // One height feeds both the perimeter value and the mesh position below, which keeps the two
    // in agreement. Without a surface controller the liquid counts as height 0.
    const float height =
        SurfaceHeight(surface ? surface->CurrentHeight() : 0.0f, cupData ? cupData->BorderCoffee() : 0.0f);
    if (auto material = takeable->SurfaceMaterial()) material->SetFloat("_PerimeterCoeff", PerimeterCoeff(height));
    // The liquid stands in the copy as high as it stood in the player's cup.
    if (auto mesh = takeable->Surface()) {
        mesh->transform()->SetPosition(takeable->transform()->position() + Engine::Vector3::up * height);
    }
    return takeable;
}

// Takes a snapshot, because the original belongs to the player's surface and would change with
// whatever is drawn there next.
Engine::Ref<Engine::Texture2D> CafeTakeCupHelper::CopyDrawing(const Engine::Ref<Engine::Material>& result) {
    const auto drawing = result ? result->GetTexture("_Texture") : Engine::Ref<Engine::Texture>();
    if (!drawing) return {};
    // The device copy neither scales nor converts, so the new texture takes the drawing's exact
    // size, and the drawing's format must be compatible with ARGB32.
    auto copy = Engine::Object::Create<Engine::Texture2D>(drawing->width(), drawing->height(),
                                                          Engine::TextureFormat::ARGB32, false);
    // On the device: the drawing is never read back into memory.
    Engine::Graphics::CopyTexture(drawing, copy);
    return copy;
}

void CafeTakeCupHelper::CreateStand(ThemeType theme) {
    takeTray = RequiredTemplate::Instantiate(Paths::Coffee::CoffeeStand);
    if (auto stand = takeTray->GetComponent<CoffeeBackgroundController>()) {
        // It keeps this drink's theme when the next level changes the theme.
        stand->SetIsCheckChangedTheme(false);
        stand->ChangeTheme(theme);
    }
    if (auto root = CafeRoots::TakeTrayRoot()) takeTray->transform()->SetPosition(root->position());
}

// Builds the hand-over as one sequence in which the cup travels to the hand while its stand slides
// away. Cup and stand are captured as locals, so creating another take-away cup meanwhile does not
// redirect this sequence.
Engine::Sequence CafeTakeCupHelper::MoveCupToHand(const Engine::Ref<Engine::Transform>& handCupRoot) {
    const auto cup = takeCup ? takeCup->transform() : Engine::Ref<Engine::Transform>();
    const auto stand = takeTray;
    auto sequence = Engine::Sequence::Create();
    // This must precede the move: the move's target of local zero means the hand only once the cup
    // is the hand's child.
    sequence.AppendCallback([cup, handCupRoot] {
        if (auto sound = Services::Sound()) sound->PlaySound(std::string(SoundsKeys::CustomerCupPutUp));
        if (!cup) return;
        // Keeping the world position lets the cup start from where it stood instead of jumping.
        // Its rotation does snap to the hand's.
        cup->SetParent(handCupRoot, true);
        cup->SetLocalRotation(Engine::Quaternion::identity);
    });
    if (cup) {
        sequence.Append(Engine::TransformTweens::LocalMove(cup, Engine::Vector3::zero, CupToHandSeconds)
                            .SetEase(Engine::Ease::Linear));
    }
    if (stand) {
        const auto hidden = CafeRoots::TrayHiddenRoot();
        // Without a hidden root the stand moves to where it already is. The tween still runs its
        // time, so the completion below still fires.
        auto away = Engine::TransformTweens::Move(
            stand->transform(), hidden ? hidden->position() : stand->transform()->position(), StandAwaySeconds);
        CafeService* owner = &cafeService;
        // The player's own cup and tray return once this stand has finished leaving, and with no
        // stand nothing here brings them back. The service is held by plain pointer, so it must
        // outlive the sequence.
        away.OnComplete([owner, stand] {
            if (auto cafe = owner->ActiveCafe()) cafe->SetVisibleCupAndTray(true);
            if (stand) Engine::Object::Destroy(stand);
        });
        // Inserted at time zero, the slide overlaps the cup's move, and the sequence lasts as long
        // as the longer of the two.
        sequence.Insert(0.0f, away);
    }
    return sequence;
}
