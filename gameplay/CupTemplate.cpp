// Building the default cup.
#include "gameplay/CupTemplate.h"

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshPrimitives.h"
#include "gameplay/Cup.h"
#include "gameplay/CupEffectsController.h"
#include "gameplay/CupSteamController.h"
#include "gameplay/PropParts.h"

namespace CupTemplate {

namespace {

using Engine::Color;
using Engine::Keyframe;
using Engine::Vector3;

// Each key is a time in seconds and a value. The vector is taken by value, so a key list such as
// wide can serve two axes, each call using its own copy.
Engine::AnimationCurve Curve(std::vector<Keyframe> keys) { return Engine::AnimationCurve(std::move(keys)); }

// Up, squash on landing and settle; the haptics run while it lands.
Engine::Ref<Engine::AnimationClip> JumpClip() {
    auto clip = Engine::Object::Create<Engine::AnimationClip>();
    clip->SetName("CupResultJump");
    // The curves find their target by the name "Model", so the child that BuildDefault puts under
    // the animator's object must keep that name.
    clip->SetCurve("Model", Engine::AnimatedProperty::LocalPositionY,
                   Curve({{0.0f, 0.0f}, {0.15f, -0.3f}, {0.5f, 3.0f}, {0.85f, 0.0f}, {1.0f, -0.15f}, {1.2f, 0.0f}}));
    // Width and height move against each other so the cup seems to keep its volume: at 0.15 s it
    // is 1.12 wide both ways and 0.85 tall, about 1.07 times its volume at rest.
    const std::vector<Keyframe> wide{{0.0f, 1.0f}, {0.15f, 1.12f}, {0.5f, 0.94f}, {0.9f, 1.15f}, {1.2f, 1.0f}};
    const std::vector<Keyframe> tall{{0.0f, 1.0f}, {0.15f, 0.85f}, {0.5f, 1.1f}, {0.9f, 0.86f}, {1.2f, 1.0f}};
    clip->SetCurve("Model", Engine::AnimatedProperty::LocalScaleX, Curve(wide));
    clip->SetCurve("Model", Engine::AnimatedProperty::LocalScaleY, Curve(tall));
    clip->SetCurve("Model", Engine::AnimatedProperty::LocalScaleZ, Curve(wide));
    // Starts just before the cup touches down at 0.85 s and ends at the lowest point of the settle
    // at 1 s; move these times along with the height keys.
    clip->AddEvent(Engine::AnimationEvent(0.8f, "VibrationStart"));
    clip->AddEvent(Engine::AnimationEvent(1.0f, "VibrationEnd"));
    // The curves end at 1.2 s, so the cup rests for the last 0.2 s of the clip.
    clip->SetLength(ResultJumpLength);
    return clip;
}

// A lift and a full turn about the cup's axis; the haptics run while it turns.
Engine::Ref<Engine::AnimationClip> RotationClip() {
    auto clip = Engine::Object::Create<Engine::AnimationClip>();
    clip->SetName("CupResultRotation");
    clip->SetCurve("Model", Engine::AnimatedProperty::LocalPositionY,
                   Curve({{0.0f, 0.0f}, {0.3f, 1.2f}, {1.0f, 1.2f}, {1.3f, 0.0f}}));
    // The turn runs from 0.3 s to 1 s, while the lift holds at 1.2. It ends on a full 360 degrees,
    // which looks the same as 0, so the cup comes down facing as it started.
    clip->SetCurve(
        "Model", "localEulerAngles.y",
        [](Engine::GameObject& model, float degrees) {
            // All three angles are written, so a tilt of the model about x or z would be lost
            // while this clip plays.
            model.transform()->SetLocalEulerAngles(Vector3(0.0f, degrees, 0.0f));
        },
        Curve({{0.0f, 0.0f}, {0.3f, 0.0f}, {1.0f, 360.0f}, {1.3f, 360.0f}}));
    clip->AddEvent(Engine::AnimationEvent(0.3f, "VibrationStart"));
    clip->AddEvent(Engine::AnimationEvent(1.0f, "VibrationEnd"));
    clip->SetLength(ResultRotationLength);
    return clip;
}

int LayerNamed(const char* name) { return Engine::LayerMask::NameToLayer(name); }

}  // namespace

// The trigger names are the constants that PlayResultAnimation sends, so the controller and its
// caller cannot drift apart on a rename.
Engine::Ref<Engine::AnimatorController> ResultController() {
    using Mode = Engine::AnimatorConditionMode;
    using Type = Engine::AnimatorControllerParameterType;
    auto controller = Engine::Object::Create<Engine::AnimatorController>();
    controller->SetName("Cup_Result");
    controller->AddParameter(std::string(CupEffectsController::CupResultJumpTrigger), Type::Trigger);
    controller->AddParameter(std::string(CupEffectsController::CupResultRotationTrigger), Type::Trigger);
    // Idle has no clip, so the model is animated only in the two result states.
    controller->AddState("Idle");
    controller->AddState("Jump", JumpClip());
    controller->AddState("Rotation", RotationClip());
    controller->AddAnyStateTransition("Jump").AddCondition(Mode::If,
                                                           std::string(CupEffectsController::CupResultJumpTrigger));
    controller->AddAnyStateTransition("Rotation")
        .AddCondition(Mode::If, std::string(CupEffectsController::CupResultRotationTrigger));
    // The way back has no condition; reaching the clip's exit time is what ends the state.
    controller->AddTransition("Jump", "Idle").hasExitTime = true;
    controller->AddTransition("Rotation", "Idle").hasExitTime = true;
    return controller;
}

// The anchors are split on purpose between two parents. Those of the drink surface and the static
// toppings hang under Model and ride along with the result animation, while those of the pitcher,
// cameras and steam hang under the root and stay put.
Engine::Ref<Engine::GameObject> BuildDefault() {
    const int shotLayer = LayerNamed("ResultScreenShot");
    auto root = Engine::GameObject::Create("Cup_Default");
    // Kept inactive until the references are set: CupSteamController's Awake needs steamRoot,
    // which is assigned only after the component is added.
    root->SetActive(false);
    auto cup = root->AddComponent<Cup>();

    auto effectsObject = PropParts::Child(root, "Effects");
    auto effects = effectsObject->AddComponent<CupEffectsController>();
    // The animator shares its object with CupEffectsController, which receives the clips'
    // vibration events.
    auto animator = effectsObject->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(ResultController());
    effects->controller = animator;

    // The model: a white ceramic cup, open at the top, wider at the rim, with a handle on its right.
    auto model = PropParts::Child(effectsObject, "Model", Vector3::zero, shotLayer >= 0 ? shotLayer : -1);
    auto ceramic = PropParts::LitMaterial(Color(0.97f, 0.96f, 0.93f, 1.0f), Color(0.55f, 0.57f, 0.66f, 1.0f), 0.35f);
    // The cylinder is placed by its centre, so raising it by half its height, 3.25, puts the foot
    // at 0 and the rim at 6.5.
    PropParts::MeshChild(model, "Body", Engine::MeshPrimitives::Cylinder(4.3f, 5.2f, RimHeight, 48, false, true),
                         ceramic, Vector3(0.0f, RimHeight * 0.5f, 0.0f));
    auto handle = PropParts::MeshChild(model, "Handle", Engine::MeshPrimitives::Capsule(0.38f, 3.4f, 16, 4), ceramic,
                                       Vector3(6.3f, 3.4f, 0.0f));
    (void)handle;
    // The joints lie 1.2 below and above the handle's centre at 3.4, bridging it to the body.
    for (float y : {2.2f, 4.6f}) {
        PropParts::MeshChild(model, "HandleJoint", Engine::MeshPrimitives::Box(Vector3(1.6f, 0.55f, 0.55f)), ceramic,
                             Vector3(5.5f, y, 0.0f));
    }

    cup->surfaceSpawnPoint =
        PropParts::Child(model, "SurfaceSpawnPoint", Vector3(0.0f, SurfaceHeight, 0.0f))->transform();
    cup->staticDecorationObjectRoot =
        PropParts::Child(model, "StaticDecoration", Vector3(0.0f, RimHeight, 0.0f))->transform();
    cup->pitcherSpawnPoint =
        PropParts::Child(root, "PitcherSpawnPoint", Vector3(0.0f, SurfaceHeight, 0.0f))->transform();
    // At 6 + 16.5 = 22.5 above the foot and pitched 90 degrees, this camera looks straight down on
    // the drink.
    auto preview = PropParts::Child(root, "PreviewCameraRoot", Vector3(0.0f, SurfaceHeight + 16.5f, 0.0f));
    preview->transform()->SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    cup->previewCameraRoot = preview->transform();
    auto game = PropParts::Child(root, "GameCameraRoot", Vector3(0.0f, SurfaceHeight + 13.0f, -12.0f));
    // The camera is 13 above the surface anchor and 12 behind it; the angle whose tangent is 13/12
    // is about 47.3 degrees, which aims it at the middle of the drink. Change the offset and the
    // pitch together.
    game->transform()->SetLocalEulerAngles(Vector3(47.3f, 0.0f, 0.0f));
    cup->gameCameraRoot = game->transform();

    auto steam = root->AddComponent<CupSteamController>();
    steam->steamRoot = PropParts::Child(root, "SteamRoot", Vector3(0.0f, RimHeight, 0.0f))->transform();
    cup->steamController = steam;
    cup->cupEffectsController = effects;

    root->SetActive(true);
    return root;
}

}  // namespace CupTemplate
