// The pitchers' looks and their build on the jug and the tube.
#include "gameplay/templates/PitcherLooks.h"

#include "core/enums/EnumNames.h"
#include "engine/render/Renderer.h"
#include "gameplay/PitcherTemplates.h"
#include "gameplay/PropParts.h"

namespace ItemTemplates {

namespace {

using Engine::Color;
using Engine::Vector3;

// Holds the table of pitcher looks and builds a pitcher from one entry. BuildPitcher starts from
// the jug or the tube, as the entry's chocolate flag says, recolours the named parts with a body
// and a trim material, then adds the entry's pieces. Piece positions are written as offsets from
// the centre of the base's body, so the flag and the anchor used in an entry have to match: kJug
// with false, kTube with true.
Color Rgb(float r, float g, float b) { return Color(r, g, b, 1.0f); }

// On the jug: the body's centre is at (0, -1.7, 1.15) of the model, 3 tall; on the tube at (0, -2.3, 0.35).
const Vector3 kJug(0.0f, -1.7f, 1.15f);
const Vector3 kTube(0.0f, -2.3f, 0.35f);

// The height of 0 is what AddPieces reads as a sphere, with its radius in x.
PitcherPiece Dot(Vector3 at, float radius, Color colour) { return {at, Vector3(radius, 0.0f, 0.0f), colour}; }
// The size needs a y other than 0, or AddPieces would make a sphere of radius size.x from it.
PitcherPiece Block(Vector3 at, Vector3 size, Color colour) { return {at, size, colour}; }

}  // namespace

const std::vector<PitcherLook>& PitcherLooks() {
    // Both are made on every call but used only while the table is first filled.
    const Color white = Rgb(0.98f, 0.98f, 0.96f), black = Rgb(0.1f, 0.08f, 0.08f);
    // Filled on the first call and kept for the rest of the program, so the returned reference
    // stays valid. Offsets are added to the anchor: the bear's first ear lands at (-0.9, 0, 1.15)
    // in the model. A flat label has to stand proud of the surface behind it: the milk box reaches
    // 1.2 from its centre towards negative z, while its label is centred at 1.22 and 0.05 thick,
    // so it ends at 1.245 and shows.
    static const std::vector<PitcherLook> looks{
        {PitcherType::Bear,
         false,
         Rgb(0.6f, 0.4f, 0.24f),
         Rgb(0.5f, 0.32f, 0.18f),
         {Dot(kJug + Vector3(-0.9f, 1.7f, 0.0f), 0.45f, Rgb(0.6f, 0.4f, 0.24f)),
          Dot(kJug + Vector3(0.9f, 1.7f, 0.0f), 0.45f, Rgb(0.6f, 0.4f, 0.24f)),
          Dot(kJug + Vector3(0.0f, 0.2f, -1.35f), 0.4f, Rgb(0.86f, 0.72f, 0.56f))}},
        {PitcherType::Nipple,
         false,
         Rgb(0.9f, 0.95f, 1.0f),
         Rgb(0.98f, 0.7f, 0.5f),
         {Dot(kJug + Vector3(0.0f, 1.8f, 0.0f), 0.6f, Rgb(0.98f, 0.7f, 0.5f))}},
        {PitcherType::Potion,
         false,
         Rgb(0.5f, 0.3f, 0.8f),
         Rgb(0.76f, 0.6f, 0.3f),
         {Dot(kJug + Vector3(0.0f, -0.4f, 0.0f), 1.45f, Rgb(0.5f, 0.3f, 0.8f)),
          Block(kJug + Vector3(0.0f, 1.8f, 0.0f), Vector3(0.7f, 0.5f, 0.7f), Rgb(0.66f, 0.46f, 0.26f))}},
        {PitcherType::Footsie,
         false,
         Rgb(0.96f, 0.82f, 0.7f),
         Rgb(0.9f, 0.72f, 0.6f),
         {Block(kJug + Vector3(0.0f, -1.4f, -0.8f), Vector3(1.8f, 0.7f, 1.8f), Rgb(0.96f, 0.82f, 0.7f))}},
        {PitcherType::MilkBox,
         false,
         white,
         Rgb(0.2f, 0.45f, 0.85f),
         {Block(kJug, Vector3(2.4f, 3.0f, 2.4f), white),
          Block(kJug + Vector3(0.0f, 0.3f, -1.22f), Vector3(1.6f, 0.9f, 0.05f), Rgb(0.2f, 0.45f, 0.85f))}},
        {PitcherType::Pelican,
         false,
         white,
         Rgb(0.98f, 0.66f, 0.18f),
         {Block(kJug + Vector3(0.0f, 1.4f, -1.4f), Vector3(0.8f, 0.4f, 1.6f), Rgb(0.98f, 0.66f, 0.18f)),
          Dot(kJug + Vector3(0.6f, 1.2f, -0.8f), 0.2f, black)}},
        {PitcherType::Whale,
         false,
         Rgb(0.3f, 0.5f, 0.8f),
         Rgb(0.26f, 0.44f, 0.72f),
         {Block(kJug + Vector3(0.0f, 1.6f, 1.6f), Vector3(1.6f, 0.3f, 0.6f), Rgb(0.3f, 0.5f, 0.8f)),
          Dot(kJug + Vector3(0.9f, 0.3f, -1.0f), 0.2f, black)}},
        {PitcherType::Lama,
         false,
         Rgb(0.96f, 0.92f, 0.84f),
         Rgb(0.8f, 0.64f, 0.46f),
         {Block(kJug + Vector3(-0.6f, 2.0f, 0.0f), Vector3(0.3f, 0.9f, 0.3f), Rgb(0.96f, 0.92f, 0.84f)),
          Block(kJug + Vector3(0.6f, 2.0f, 0.0f), Vector3(0.3f, 0.9f, 0.3f), Rgb(0.96f, 0.92f, 0.84f))}},
        // The lumberjack's honey jar and the vampire's cocktail shaker, the bonus levels' own pitchers.
        {PitcherType::Honey,
         false,
         Rgb(0.96f, 0.68f, 0.16f),
         Rgb(0.62f, 0.4f, 0.16f),
         {Block(kJug + Vector3(0.0f, 1.6f, 0.0f), Vector3(2.6f, 0.4f, 2.6f), Rgb(0.98f, 0.84f, 0.4f)),
          Dot(kJug + Vector3(0.0f, 0.0f, -1.35f), 0.45f, Rgb(0.98f, 0.84f, 0.4f))}},
        {PitcherType::Shaker,
         false,
         Rgb(0.82f, 0.84f, 0.9f),
         Rgb(0.6f, 0.06f, 0.1f),
         {Block(kJug + Vector3(0.0f, 1.7f, 0.0f), Vector3(1.6f, 0.6f, 1.6f), Rgb(0.6f, 0.06f, 0.1f))}},
        // The chocolate sauces: the tube's squeeze in each wrapper.
        {PitcherType::ChocolateNutella,
         true,
         Rgb(0.38f, 0.22f, 0.12f),
         white,
         {Block(kTube + Vector3(0.0f, 0.0f, -0.74f), Vector3(1.0f, 0.8f, 0.05f), Rgb(0.9f, 0.16f, 0.12f))}},
        {PitcherType::ChocolateSmallPack,
         true,
         Rgb(0.52f, 0.3f, 0.18f),
         Rgb(0.9f, 0.8f, 0.6f),
         {Block(kTube + Vector3(0.0f, -0.4f, 0.0f), Vector3(1.4f, 2.0f, 0.9f), Rgb(0.52f, 0.3f, 0.18f))}},
        {PitcherType::ChocolatePack,
         true,
         Rgb(0.46f, 0.26f, 0.14f),
         Rgb(0.98f, 0.84f, 0.3f),
         {Block(kTube + Vector3(0.0f, -0.2f, 0.0f), Vector3(1.8f, 2.6f, 1.1f), Rgb(0.46f, 0.26f, 0.14f))}},
        {PitcherType::ChocolateOil,
         true,
         Rgb(0.98f, 0.86f, 0.4f),
         Rgb(0.4f, 0.22f, 0.1f),
         {Dot(kTube + Vector3(0.0f, -0.6f, 0.0f), 0.95f, Rgb(0.98f, 0.86f, 0.4f))}},
        {PitcherType::ChocolateCanister,
         true,
         Rgb(0.7f, 0.72f, 0.76f),
         Rgb(0.36f, 0.2f, 0.1f),
         {Block(kTube, Vector3(1.6f, 3.0f, 1.6f), Rgb(0.7f, 0.72f, 0.76f))}},
        {PitcherType::ChocolateIceCream,
         true,
         Rgb(0.98f, 0.88f, 0.9f),
         Rgb(0.82f, 0.6f, 0.36f),
         {Dot(kTube + Vector3(0.0f, -1.5f, 0.0f), 0.9f, Rgb(0.98f, 0.8f, 0.86f))}},
        {PitcherType::ChocolateHotSause, true, Rgb(0.86f, 0.14f, 0.08f), Rgb(0.2f, 0.6f, 0.2f), {}},
        {PitcherType::ChocolateKetchup,
         true,
         Rgb(0.84f, 0.1f, 0.08f),
         white,
         {Block(kTube + Vector3(0.0f, 0.0f, -0.74f), Vector3(0.9f, 0.6f, 0.05f), white)}},
    };
    return looks;
}

Engine::Ref<Engine::GameObject> BuildPitcher(const PitcherLook& look) {
    auto root = look.chocolate ? PitcherTemplates::BuildChocolateTube() : PitcherTemplates::BuildDefault();
    // Gives the same name as the last part of PitcherPath for this type.
    root->SetName("Pitcher_" + Core::EnumName(look.type));
    // Both base builds need this exact path. Without it the pitcher is returned renamed but
    // otherwise as the base made it, with no new colours and no pieces.
    auto model = root->transform()->Find("Cup_rotation_point/Rotation_root/Animation_root/Model");
    if (!model) return root;
    // The shadow is 0.45 of the body colour: the bear's (0.6, 0.4, 0.24) gives (0.27, 0.18,
    // 0.108). One body and one trim material are made per pitcher and shared by all the parts they
    // cover.
    auto body = PropParts::LitMaterial(look.body, Shade(look.body, 0.45f), look.chocolate ? 0.45f : 0.5f);
    auto trim = PropParts::LitMaterial(look.trim, Shade(look.trim, 0.5f), 0.35f);
    for (const auto& child : model->GetChildren()) {
        const std::string& name = child->name();
        // Parts are matched by exact name, covering jug and tube in one loop. A child with another
        // name keeps the material it came with, so renaming a part in a base build would silently
        // leave it uncoloured here.
        if (name == "Body" || name == "Tube") {
            // A part without a renderer is passed over.
            if (auto renderer = child->gameObject()->GetComponent<Engine::Renderer>())
                renderer->SetSharedMaterial(body);
        } else if (name == "Spout" || name == "Handle" || name == "Nozzle") {
            if (auto renderer = child->gameObject()->GetComponent<Engine::Renderer>())
                renderer->SetSharedMaterial(trim);
        }
    }
    // Comes after the loop so that the model's children are not added to while they are being
    // walked, and so that the pieces keep their own materials. An empty list, as for the hot
    // sauce, adds nothing and leaves a recoloured base.
    AddPieces(model->gameObject(), look.pieces);
    return root;
}

}  // namespace ItemTemplates
