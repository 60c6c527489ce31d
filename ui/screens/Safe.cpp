// The chest's look: a wooden box with a gold band and a lid that lifts and tips back when opened.
#include "ui/screens/Safe.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "ui/screens/ResultMenuTemplates.h"

using Engine::Color;
using Engine::Vector2;
using ResultMenuTemplates::Panel;

// Assembles the chest from flat panels under a transparent square root, then builds the clip and
// state machine that move the lid, and adds the Safe component that sets them off. The clip
// addresses the lid by its child name, so the panel name "Lid" and the paths of both curves must
// stay equal. Open() sets OpenTrigger on the animator stored here, which takes the controller from
// a state without a clip to the one that plays it.
Engine::Ref<Engine::GameObject> Safe::Build(const Engine::Ref<Engine::GameObject>& parent, float size) {
    auto root = Panel(parent, "Safe", Vector2(size, size), Color(0.0f, 0.0f, 0.0f, 0.0f))->gameObject();
    // With size 100 the box is 62 high and sits 19 below the centre, so it reaches from -50, the
    // root's lower edge, up to 12. The lid, 30 high at 28, starts just above it at 13.
    auto box =
        Panel(root, "Box", Vector2(size, size * 0.62f), Color(0.55f, 0.3f, 0.14f, 1.0f), Vector2(0.0f, -size * 0.19f));
    Panel(box->gameObject(), "Band", Vector2(size, size * 0.1f), Color(0.95f, 0.72f, 0.2f, 1.0f));
    Panel(box->gameObject(), "Lock", Vector2(size * 0.16f, size * 0.2f), Color(0.98f, 0.8f, 0.3f, 1.0f),
          Vector2(0.0f, size * 0.2f));
    auto lid = Panel(root, "Lid", Vector2(size * 1.06f, size * 0.3f), Color(0.64f, 0.36f, 0.17f, 1.0f),
                     Vector2(0.0f, size * 0.28f));
    Panel(lid->gameObject(), "Rim", Vector2(size * 1.06f, size * 0.07f), Color(0.95f, 0.72f, 0.2f, 1.0f),
          Vector2(0.0f, -size * 0.1f));

    auto clip = Engine::Object::Create<Engine::AnimationClip>();
    clip->SetName("SafeOpen");
    // The curve sets absolute heights, so it must start where the lid was placed above, or the lid
    // would jump as the clip begins. With size 100 it rises from 28 to 70.
    const float rest = size * 0.28f;
    clip->SetCurve("Lid", Engine::AnimatedProperty::AnchoredPositionY,
                   Engine::AnimationCurve::EaseInOut(0.0f, rest, OpenSeconds, rest + size * 0.42f));
    // The tilt goes through a setter of its own and shares the lift's duration, so both end
    // together at 24 degrees.
    clip->SetCurve(
        "Lid", "TiltZ",
        [](Engine::GameObject& lidObject, float degrees) {
            lidObject.transform()->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, degrees));
        },
        Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, OpenSeconds, 24.0f));
    auto controller = Engine::Object::Create<Engine::AnimatorController>();
    controller->AddParameter(OpenTrigger, Engine::AnimatorControllerParameterType::Trigger);
    controller->AddState("Closed");
    controller->AddState("Opened", clip);
    controller->AddTransition("Closed", "Opened").AddCondition(Engine::AnimatorConditionMode::If, OpenTrigger);
    auto safe = root->AddComponent<Safe>();
    safe->animator = root->AddComponent<Engine::Animator>();
    safe->animator->SetRuntimeAnimatorController(controller);
    return root;
}
