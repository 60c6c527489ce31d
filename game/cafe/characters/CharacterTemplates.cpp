// Building the customers: legs, torso, arms and head on turning pivots, a face, a kind's own hat or beard, the
// hand and order-bubble anchors, the animator and a collider on the customers' layer.
#include "game/cafe/characters/CharacterTemplates.h"

#include "core/enums/EnumNames.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshUnlitKernel.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/cafe/characters/Character.h"
#include "game/cafe/characters/CharacterAnimations.h"
#include "game/cafe/characters/CharacterEmotionsController.h"
#include "gameplay/LayerManager.h"
#include "gameplay/PropParts.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::MeshPrimitives;
using Engine::Ref;
using Engine::Vector3;

// Turns a character kind into a complete scene object. LookOf picks colours, headwear, beard and
// exit; Build then assembles the figure through Part, Limb, Top and FacePart and wires the
// animator, emotions and anchor transforms to one another. Body sizes are in model units under one
// scaled child, while the collider and the order anchor belong to the unscaled root and use
// Height. Register ties each path from PathOf to a Build call that runs later, so registering
// builds no figure. A kind added to Kinds also needs a case in LookOf, or it gets the default
// look.
struct Look {
    Color skin{0.96f, 0.8f, 0.66f, 1.0f};
    Color shirt{0.4f, 0.55f, 0.8f, 1.0f};
    Color trousers{0.25f, 0.27f, 0.35f, 1.0f};
    // Also tints the cap, the mane, the beard and, darkened, the brows, so changing it affects
    // more than hair.
    Color hair{0.3f, 0.2f, 0.12f, 1.0f};
    enum class Top { Hair, Cap, Horn, Beanie, Collar } top = Top::Hair;
    bool beard = false;
    CharacterExitType exit = CharacterExitType::None;
};

// Starts from the defaults in Look, and each case overrides only what differs: Police sets no
// skin, so it keeps 0.96, 0.8, 0.66.
Look LookOf(CharacterType type) {
    Look look;
    switch (type) {
        case CharacterType::Unicorn:
            look.shirt = Color(0.98f, 0.72f, 0.88f, 1.0f);
            look.trousers = Color(0.62f, 0.5f, 0.92f, 1.0f);
            look.hair = Color(0.55f, 0.85f, 0.98f, 1.0f);
            look.top = Look::Top::Horn;
            break;
        case CharacterType::Police:
            look.shirt = Color(0.16f, 0.25f, 0.55f, 1.0f);
            look.trousers = Color(0.1f, 0.13f, 0.3f, 1.0f);
            // The cap takes its colour from hair, so the uniform's dark blue is repeated here.
            look.hair = Color(0.1f, 0.13f, 0.3f, 1.0f);
            look.top = Look::Top::Cap;
            break;
        // Top and beard stay at their defaults, which gives this kind plain hair and no beard.
        case CharacterType::Ugly:
            look.skin = Color(0.58f, 0.78f, 0.42f, 1.0f);
            look.shirt = Color(0.55f, 0.4f, 0.25f, 1.0f);
            look.trousers = Color(0.35f, 0.3f, 0.22f, 1.0f);
            look.hair = Color(0.2f, 0.3f, 0.15f, 1.0f);
            break;
        case CharacterType::Hipster:
            look.shirt = Color(0.85f, 0.35f, 0.2f, 1.0f);
            look.trousers = Color(0.2f, 0.35f, 0.5f, 1.0f);
            look.hair = Color(0.45f, 0.28f, 0.12f, 1.0f);
            look.top = Look::Top::Beanie;
            look.beard = true;
            break;
        case CharacterType::Corvessa_Lamberjack:
            look.shirt = Color(0.78f, 0.12f, 0.12f, 1.0f);
            look.trousers = Color(0.2f, 0.25f, 0.4f, 1.0f);
            look.hair = Color(0.5f, 0.25f, 0.1f, 1.0f);
            look.beard = true;
            break;
        case CharacterType::Corvessa_Vampire:
            look.skin = Color(0.88f, 0.88f, 0.9f, 1.0f);
            look.shirt = Color(0.12f, 0.1f, 0.14f, 1.0f);
            look.trousers = Color(0.1f, 0.08f, 0.1f, 1.0f);
            look.hair = Color(0.05f, 0.05f, 0.08f, 1.0f);
            look.top = Look::Top::Collar;
            look.exit = CharacterExitType::ScaleAndEffect;
            break;
        default:
            break;
    }
    return look;
}

// Scales the three colour channels and forces alpha to 1. Results are not clamped, so a factor
// above 1 can push a channel past 1.
Color Shade(Color color, float factor) { return Color(color.r * factor, color.g * factor, color.b * factor, 1.0f); }

// The second colour is the same hue at 55%: the default shirt 0.4, 0.55, 0.8 is passed with 0.22,
// 0.3025, 0.44.
Ref<Engine::Material> Paint(Color color) { return PropParts::LitMaterial(color, Shade(color, 0.55f), 0.15f); }

// Returns the new object rather than its renderer, so that it can be a parent in turn, as the head
// is for its hat and face.
Ref<GameObject> Part(const Ref<GameObject>& parent, const char* name, Ref<Engine::Mesh> mesh, Color color, Vector3 at) {
    return PropParts::MeshChild(parent, name, std::move(mesh), Paint(color), at)->gameObject();
}

// A face part drawn flat on the head's front; its texture is swapped by the customer's emotions.
Ref<Engine::SkinnedMeshRenderer> FacePart(const Ref<GameObject>& head, const char* name, Vector3 at, float width,
                                          float height, Color color) {
    auto part = PropParts::Child(head, name, at);
    // The quad faces -z; turned to face the way the customer looks.
    part->transform()->SetLocalEulerAngles(Vector3(0.0f, 180.0f, 0.0f));
    auto renderer = part->AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(MeshPrimitives::Quad(width, height));
    // Each face part gets a material of its own, so a colour or texture set on the eyes does not
    // show on the brows or mouth. Only the shader is shared.
    auto material = Engine::Object::Create<Engine::Material>(Engine::MeshUnlitKernel::SharedShader());
    material->SetColor("_Color", color);
    renderer->SetSharedMaterial(material);
    return renderer;
}

// Everything here is a child of the head and follows its turns. A new Top value needs its own
// case, since without one the head would stay bare.
void Top(const Ref<GameObject>& head, const Look& look) {
    switch (look.top) {
        case Look::Top::Hair:
            Part(head, "Hair", MeshPrimitives::Box(Vector3(7.4f, 2.4f, 7.0f)), look.hair, Vector3(0.0f, 3.4f, -0.3f));
            break;
        case Look::Top::Cap:
            Part(head, "Cap", MeshPrimitives::Cylinder(4.0f, 3.6f, 2.4f), look.hair, Vector3(0.0f, 4.0f, 0.0f));
            Part(head, "Peak", MeshPrimitives::Box(Vector3(6.0f, 0.5f, 3.0f)), Shade(look.hair, 0.7f),
                 Vector3(0.0f, 3.0f, 3.6f));
            break;
        case Look::Top::Horn:
            Part(head, "Mane", MeshPrimitives::Box(Vector3(7.4f, 2.4f, 7.0f)), look.hair, Vector3(0.0f, 3.4f, -0.3f));
            Part(head, "Horn", MeshPrimitives::Cylinder(1.1f, 0.0f, 5.0f), Color(1.0f, 0.86f, 0.3f, 1.0f),
                 Vector3(0.0f, 6.8f, 1.2f));
            break;
        case Look::Top::Beanie:
            Part(head, "Beanie", MeshPrimitives::Capsule(3.9f, 7.8f), Color(0.95f, 0.75f, 0.2f, 1.0f),
                 Vector3(0.0f, 3.2f, -0.2f));
            break;
        // Sits low and behind the head: at z -3.6 it is past the head's back at -3.3, and its
        // width of 9 shows one unit on either side of the 7-wide head.
        case Look::Top::Collar:
            Part(head, "Hair", MeshPrimitives::Box(Vector3(7.2f, 1.6f, 7.0f)), look.hair, Vector3(0.0f, 3.8f, -0.3f));
            Part(head, "Collar", MeshPrimitives::Box(Vector3(9.0f, 5.0f, 1.0f)), Color(0.7f, 0.06f, 0.1f, 1.0f),
                 Vector3(0.0f, -2.0f, -3.6f));
            break;
    }
    // Independent of the headwear, so a beard can go with a beanie or with plain hair.
    if (look.beard) {
        Part(head, "Beard", MeshPrimitives::Box(Vector3(6.4f, 3.0f, 2.0f)), look.hair, Vector3(0.0f, -2.6f, 3.0f));
    }
}

// A limb hanging from its pivot; the clips turn the pivot.
Ref<GameObject> Limb(const Ref<GameObject>& parent, const char* name, Vector3 pivot, float radius, float length,
                     Color color) {
    auto joint = PropParts::Child(parent, name, pivot);
    // Hangs the mesh half its length below the joint, so turning the joint swings the limb from
    // its top end. A leg with its pivot at 12 and a length of 12 has its mesh centred at 6 and
    // reaches down to the floor.
    Part(joint, "Mesh", MeshPrimitives::Capsule(radius, length), color, Vector3(0.0f, -length * 0.5f, 0.0f));
    return joint;
}

}  // namespace

// Built on the first call and kept for the rest of the program, so callers may hold the returned
// reference.
const std::vector<CharacterType>& CharacterTemplates::Kinds() {
    static const std::vector<CharacterType> kinds{CharacterType::Unicorn,
                                                  CharacterType::Police,
                                                  CharacterType::Ugly,
                                                  CharacterType::Hipster,
                                                  CharacterType::Corvessa_Lamberjack,
                                                  CharacterType::Corvessa_Vampire};
    return kinds;
}

// Police gives "Templates/Characters/Character_Police". Paths in the customers' data must match
// this form to reach these templates.
std::string CharacterTemplates::PathOf(CharacterType type) {
    return "Templates/Characters/Character_" + Core::EnumName(type);
}

Ref<GameObject> CharacterTemplates::Build(CharacterType type) {
    const Look look = LookOf(type);
    auto root = GameObject::Create("Character_" + Core::EnumName(type));
    // Kept inactive until every reference below is set, so that nothing waiting for activation
    // meets a half-wired customer.
    root->SetActive(false);
    const int layer = LayerManager::CharacterLayer();
    // A negative number means there is no such layer, and the root then keeps the layer it was
    // created with.
    if (layer >= 0) root->SetLayer(layer);
    auto character = root->AddComponent<Character>();
    auto animator = root->AddComponent<Engine::Animator>();
    // One build supplies both the animator's controller and the clips, which keeps the two in
    // step.
    auto animations = CharacterAnimations::Build();
    animator->SetRuntimeAnimatorController(animations.controller);
    auto controller = root->AddComponent<CharacterAnimationController>();
    controller->clips = animations.clips;
    auto collider = root->AddComponent<Engine::BoxCollider>();
    // The root's origin is at the feet, so the box is raised by half its height: Height is 32 *
    // 3.6 = 115.2 and the centre is at 57.6.
    collider->SetCenter(Vector3(0.0f, Height * 0.5f, 0.0f));
    collider->SetSize(Vector3(12.0f * Scale, Height, 8.0f * Scale));

    auto mesh = PropParts::Child(root, "Mesh");
    // The only scaled node of the body. Everything below it is placed in model units, and the root
    // stays at scale 1.
    mesh->transform()->SetLocalScale(Vector3(Scale, Scale, Scale));
    auto legs = PropParts::Child(mesh, "Legs");
    Limb(legs, "LegL", Vector3(-1.9f, 12.0f, 0.0f), 1.7f, 12.0f, look.trousers);
    Limb(legs, "LegR", Vector3(1.9f, 12.0f, 0.0f), 1.7f, 12.0f, look.trousers);
    // The arms and the head are children of the torso, so leaning it carries them along while the
    // legs stay put.
    auto torso = PropParts::Child(mesh, "Torso", Vector3(0.0f, 11.5f, 0.0f));
    Part(torso, "Body", MeshPrimitives::Capsule(4.6f, 12.5f), look.shirt, Vector3(0.0f, 5.6f, 0.0f));
    Limb(torso, "ArmL", Vector3(-5.6f, 10.0f, 0.0f), 1.3f, 9.5f, look.shirt);
    auto armR = Limb(torso, "ArmR", Vector3(5.6f, 10.0f, 0.0f), 1.3f, 9.5f, look.shirt);
    // In model units the head's centre is at 11.5 + 16.5 = 28, and half its height of 7 puts the
    // top at 31.5, just under ModelHeight.
    auto head =
        Part(torso, "Head", MeshPrimitives::Box(Vector3(7.0f, 7.0f, 6.6f)), look.skin, Vector3(0.0f, 16.5f, 0.0f));
    Top(head, look);

    auto emotions = root->AddComponent<CharacterEmotionsController>();
    emotions->animationController = controller;
    emotions->character = character;
    // The face parts sit at z 3.5, 0.2 in front of the head's surface at 3.3, so they are not
    // buried in it or fighting it for depth.
    emotions->emotionsObjects[CharacterEmotionObjectType::Eyes] =
        FacePart(head, "Eyes", Vector3(0.0f, 0.9f, 3.5f), 4.6f, 0.9f, Color(0.12f, 0.1f, 0.1f, 1.0f));
    emotions->emotionsObjects[CharacterEmotionObjectType::Brows] =
        FacePart(head, "Brows", Vector3(0.0f, 2.3f, 3.5f), 5.2f, 0.5f, Shade(look.hair, 0.8f));
    emotions->emotionsObjects[CharacterEmotionObjectType::Mouth] =
        FacePart(head, "Mouth", Vector3(0.0f, -1.6f, 3.5f), 2.8f, 0.8f, Color(0.6f, 0.15f, 0.15f, 1.0f));

    character->meshRoot = mesh->transform();
    character->characterAnimationController = controller;
    // Placed one arm length, 9.5, below the right shoulder's pivot, so the cup travels with the
    // hand as the arm turns.
    character->handCupRoot = PropParts::Child(armR, "Hand cup root", Vector3(0.0f, -9.5f, 1.5f))->transform();
    // Upright while the arm holds the cup forward, as the take and the walk with the cup hold it.
    character->handCupRoot->SetLocalEulerAngles(Vector3(75.0f, 0.0f, 0.0f));
    // The cup keeps its own size in the scaled hand.
    character->handCupRoot->SetLocalScale(Vector3(1.0f / Scale, 1.0f / Scale, 1.0f / Scale));
    // A child of the unscaled root, so the 25 above the head are world units, giving y 140.2, and
    // body movement does not shake it.
    character->orderMessageRoot =
        PropParts::Child(root, "Order message root", Vector3(0.0f, Height + 25.0f, 0.0f))->transform();
    // The cup comes into the hand halfway through the reach.
    character->takeAnimationSecondsToTakeCup = 0.45f;
    character->exitType = look.exit;
    character->scaleDownDuration = 0.3f;
    root->SetActive(true);
    return root;
}

void CharacterTemplates::Register() {
    for (const auto type : Kinds()) {
        // The kind is captured by value because the loop variable is gone by the time the template
        // is asked for.
        Engine::Resources::RegisterTemplate(PathOf(type), [type] { return Build(type); });
    }
}
