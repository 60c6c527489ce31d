// The cups' looks and their build on the default cup.
#include "gameplay/templates/CupLooks.h"

#include "core/enums/EnumNames.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/CupTemplate.h"
#include "gameplay/PropParts.h"

namespace ItemTemplates {

namespace {

using Engine::Color;
using Engine::Vector3;

}  // namespace

const std::vector<CupLook>& CupLooks() {
    static const std::vector<CupLook> looks{
        // A loaf: wide and low-shouldered, crust brown with a pale crumb band.
        {CupType::Bread,
         4.8f,
         5.4f,
         Color(0.8f, 0.56f, 0.3f, 1.0f),
         Color(0.42f, 0.26f, 0.12f, 1.0f),
         Color(0.7f, 0.46f, 0.22f, 1.0f),
         {{Vector3(0.0f, 6.2f, -5.0f), Vector3(4.0f, 0.6f, 0.5f), Color(0.98f, 0.9f, 0.72f, 1.0f)}}},
        // A green pot with spines.
        {CupType::Cactus,
         4.0f,
         5.0f,
         Color(0.36f, 0.66f, 0.34f, 1.0f),
         Color(0.14f, 0.32f, 0.16f, 1.0f),
         Color(0.3f, 0.56f, 0.28f, 1.0f),
         {{Vector3(-3.2f, 4.5f, -3.2f), Vector3(0.5f, 0.0f, 0.0f), Color(0.95f, 0.95f, 0.8f, 1.0f)},
          {Vector3(3.2f, 2.5f, -3.2f), Vector3(0.5f, 0.0f, 0.0f), Color(0.95f, 0.95f, 0.8f, 1.0f)},
          {Vector3(0.0f, 3.5f, -4.6f), Vector3(0.5f, 0.0f, 0.0f), Color(0.95f, 0.95f, 0.8f, 1.0f)}}},
        // A toy brick: red with studs round the rim.
        {CupType::Lego,
         4.8f,
         4.8f,
         Color(0.86f, 0.16f, 0.14f, 1.0f),
         Color(0.42f, 0.06f, 0.06f, 1.0f),
         Color(0.86f, 0.16f, 0.14f, 1.0f),
         {{Vector3(-3.4f, 6.8f, -3.4f), Vector3(1.2f, 0.6f, 1.2f), Color(0.9f, 0.2f, 0.18f, 1.0f)},
          {Vector3(3.4f, 6.8f, -3.4f), Vector3(1.2f, 0.6f, 1.2f), Color(0.9f, 0.2f, 0.18f, 1.0f)},
          {Vector3(-3.4f, 6.8f, 3.4f), Vector3(1.2f, 0.6f, 1.2f), Color(0.9f, 0.2f, 0.18f, 1.0f)},
          {Vector3(3.4f, 6.8f, 3.4f), Vector3(1.2f, 0.6f, 1.2f), Color(0.9f, 0.2f, 0.18f, 1.0f)}}},
        // A grey cat with ears over the rim.
        {CupType::Cat,
         4.2f,
         5.0f,
         Color(0.62f, 0.62f, 0.66f, 1.0f),
         Color(0.3f, 0.3f, 0.36f, 1.0f),
         Color(0.55f, 0.55f, 0.6f, 1.0f),
         {{Vector3(-3.0f, 7.2f, 0.0f), Vector3(1.4f, 1.6f, 0.6f), Color(0.62f, 0.62f, 0.66f, 1.0f)},
          {Vector3(3.0f, 7.2f, 0.0f), Vector3(1.4f, 1.6f, 0.6f), Color(0.62f, 0.62f, 0.66f, 1.0f)},
          {Vector3(0.0f, 3.8f, -4.9f), Vector3(0.9f, 0.0f, 0.0f), Color(0.98f, 0.7f, 0.76f, 1.0f)}}},
        // A white unicorn with a golden horn and a pink mane.
        {CupType::Unicorn,
         4.2f,
         5.1f,
         Color(0.98f, 0.95f, 0.98f, 1.0f),
         Color(0.62f, 0.56f, 0.7f, 1.0f),
         Color(0.96f, 0.62f, 0.82f, 1.0f),
         {{Vector3(0.0f, 7.6f, -3.6f), Vector3(0.5f, 2.2f, 0.5f), Color(0.98f, 0.8f, 0.3f, 1.0f)},
          {Vector3(3.6f, 6.2f, 2.2f), Vector3(1.1f, 0.0f, 0.0f), Color(0.96f, 0.56f, 0.8f, 1.0f)}}},
        // A question block: yellow with a white mark.
        {CupType::Question,
         4.6f,
         4.6f,
         Color(0.98f, 0.74f, 0.16f, 1.0f),
         Color(0.56f, 0.34f, 0.06f, 1.0f),
         Color(0.9f, 0.6f, 0.1f, 1.0f),
         {{Vector3(0.0f, 4.0f, -4.7f), Vector3(1.2f, 1.8f, 0.3f), Color(1.0f, 1.0f, 1.0f, 1.0f)},
          {Vector3(0.0f, 1.8f, -4.7f), Vector3(0.6f, 0.6f, 0.3f), Color(1.0f, 1.0f, 1.0f, 1.0f)}}},
        // A plumber's red cap over blue overalls.
        {CupType::Mario,
         4.2f,
         5.0f,
         Color(0.18f, 0.32f, 0.78f, 1.0f),
         Color(0.06f, 0.12f, 0.38f, 1.0f),
         Color(0.86f, 0.12f, 0.12f, 1.0f),
         {{Vector3(0.0f, 5.8f, 0.0f), Vector3(10.4f, 0.7f, 10.4f), Color(0.86f, 0.12f, 0.12f, 1.0f)},
          {Vector3(-2.0f, 3.0f, -4.6f), Vector3(0.6f, 0.0f, 0.0f), Color(0.98f, 0.86f, 0.2f, 1.0f)},
          {Vector3(2.0f, 3.0f, -4.6f), Vector3(0.6f, 0.0f, 0.0f), Color(0.98f, 0.86f, 0.2f, 1.0f)}}},
        // A honey pot: amber with a drip on its shoulder.
        {CupType::Honey,
         4.6f,
         4.4f,
         Color(0.94f, 0.66f, 0.16f, 1.0f),
         Color(0.5f, 0.3f, 0.04f, 1.0f),
         Color(0.84f, 0.54f, 0.1f, 1.0f),
         {{Vector3(0.0f, 6.3f, 0.0f), Vector3(9.6f, 0.8f, 9.6f), Color(0.98f, 0.78f, 0.3f, 1.0f)},
          {Vector3(-1.5f, 4.8f, -4.5f), Vector3(0.8f, 0.0f, 0.0f), Color(0.98f, 0.78f, 0.3f, 1.0f)}}},
        // A stack of pancakes with a pat of butter on the far rim, clear of the drawing.
        {CupType::Pancakes,
         5.0f,
         5.2f,
         Color(0.92f, 0.7f, 0.4f, 1.0f),
         Color(0.5f, 0.32f, 0.14f, 1.0f),
         Color(0.8f, 0.56f, 0.28f, 1.0f),
         {{Vector3(0.0f, 2.0f, 0.0f), Vector3(10.8f, 0.5f, 10.8f), Color(0.7f, 0.44f, 0.18f, 1.0f)},
          {Vector3(0.0f, 4.2f, 0.0f), Vector3(10.9f, 0.5f, 10.9f), Color(0.7f, 0.44f, 0.18f, 1.0f)},
          {Vector3(0.0f, 6.75f, 5.35f), Vector3(1.2f, 0.5f, 0.8f), Color(0.99f, 0.92f, 0.5f, 1.0f)}}},
        // A dark vampire's cup with a red collar round its waist (below the drink, which it would hide) and fangs.
        {CupType::Vampire,
         4.0f,
         5.0f,
         Color(0.2f, 0.14f, 0.24f, 1.0f),
         Color(0.06f, 0.03f, 0.08f, 1.0f),
         Color(0.6f, 0.06f, 0.1f, 1.0f),
         {{Vector3(0.0f, 3.0f, 0.0f), Vector3(10.6f, 0.6f, 10.6f), Color(0.7f, 0.06f, 0.1f, 1.0f)},
          {Vector3(-0.8f, 4.6f, -4.6f), Vector3(0.35f, 0.9f, 0.3f), Color(1.0f, 1.0f, 1.0f, 1.0f)},
          {Vector3(0.8f, 4.6f, -4.6f), Vector3(0.35f, 0.9f, 0.3f), Color(1.0f, 1.0f, 1.0f, 1.0f)}}},
    };
    return looks;
}

Engine::Ref<Engine::GameObject> BuildCup(const CupLook& look) {
    auto root = CupTemplate::BuildDefault();
    root->SetName("Cup_" + Core::EnumName(look.type));
    auto model = root->transform()->Find("Effects/Model");
    if (!model) return root;
    auto bodyMaterial = PropParts::LitMaterial(look.body, look.shadow, 0.35f);
    if (auto body = model->Find("Body")) {
        body->gameObject()->GetComponent<Engine::MeshFilter>()->SetSharedMesh(
            Engine::MeshPrimitives::Cylinder(look.footRadius, look.rimRadius, CupTemplate::RimHeight, 48, false, true));
        body->gameObject()->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(bodyMaterial);
    }
    auto handleMaterial = PropParts::LitMaterial(look.handle, Shade(look.handle, 0.5f), 0.35f);
    for (const auto& child : model->GetChildren()) {
        if (child->name() == "Handle" || child->name() == "HandleJoint") {
            child->gameObject()->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(handleMaterial);
        }
    }
    AddPieces(model->gameObject(), look.pieces);
    return root;
}

}  // namespace ItemTemplates
