// Building the café's furniture templates and their anchors in the room.
#include "game/cafe/CafeUpgradeTemplates.h"

#include <algorithm>
#include <vector>

#include "core/enums/EnumNames.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/resources/Resources.h"
#include "game/cafe/CafeObjectUpgrade.h"
#include "game/cafe/CafeUpgradeController.h"
#include "game/flow/Paths.h"
#include "gameplay/PropParts.h"

using Engine::Color;
using Engine::MeshPrimitives;
using Engine::Vector3;

namespace {

using Type = UpgradeCafeType;

// The shapes are drawn small and scaled up inside the object, so the object's own scale stays 1 for the flash.
constexpr float RoomScale = 6.0f;
// For the objects that stand on the counter, close to the camera. The coffee machine's body, drawn
// 12 high, becomes 24 at level 1; at RoomScale it would be 72.
constexpr float CounterScale = 2.0f;

// Plain wood first, then painted, then a rich finish.
Color LevelColor(Type type, int objectLevel) {
    // The row is the object level and the column the type's number modulo 4, so types whose
    // numbers differ by a multiple of 4 share their colours.
    static const Color palette[CafeUpgradeTemplates::MaxObjectLevel][4] = {
        {{0.62f, 0.47f, 0.33f, 1}, {0.7f, 0.7f, 0.68f, 1}, {0.55f, 0.5f, 0.42f, 1}, {0.5f, 0.55f, 0.6f, 1}},
        {{0.35f, 0.55f, 0.7f, 1}, {0.85f, 0.45f, 0.35f, 1}, {0.4f, 0.65f, 0.45f, 1}, {0.9f, 0.75f, 0.35f, 1}},
        {{0.55f, 0.2f, 0.35f, 1}, {0.2f, 0.3f, 0.55f, 1}, {0.85f, 0.65f, 0.2f, 1}, {0.15f, 0.5f, 0.45f, 1}},
    };
    // Level 0 uses the first row and a level above the maximum the last one, so the index stays
    // inside the palette.
    const int row = std::clamp(objectLevel, 1, CafeUpgradeTemplates::MaxObjectLevel) - 1;
    return palette[row][static_cast<int>(type) % 4];
}

// All three channels shrink by the same factor, which keeps the hue: 0.5, 0.55, 0.6 becomes 0.3,
// 0.33, 0.36.
Color Shade(Color color) { return Color(color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1.0f); }

// Mesh and position are in the unscaled units of the "Model" child, and the position is the mesh's
// middle: a chair leg 6 high at y 3 reaches from 0 to 6.
struct Part {
    Engine::Ref<Engine::Mesh> mesh;
    Vector3 position;
};

std::vector<Part> Shape(Type type, int objectLevel) {
    // Levels 1, 2 and 3 give 1, 1.12 and 1.24. Only measures multiplied by it grow; a part that
    // must keep touching another either leaves its height fixed or moves its middle along with its
    // size.
    const float grow = 1.0f + 0.12f * static_cast<float>(objectLevel - 1);
    switch (type) {
        case Type::Chair:
        case Type::Chair2:
            // The back moves out with the seat: at level 3 it stands at z 4.34, where the seat
            // ends at 4.96. The back is on the +z side, which the chairs' yaw in AnchorSpots
            // relies on.
            return {{MeshPrimitives::Box(Vector3(8, 1.2f, 8) * grow), Vector3(0, 6, 0)},
                    {MeshPrimitives::Box(Vector3(8, 9, 1.2f) * grow), Vector3(0, 11, 3.5f * grow)},
                    {MeshPrimitives::Cylinder(0.7f, 0.7f, 6), Vector3(0, 3, 0)}};
        case Type::Table:
            // Only the top's radius grows. Its height stays at 10, where the leg ends.
            return {{MeshPrimitives::Cylinder(5 * grow, 5 * grow, 1.2f), Vector3(0, 10, 0)},
                    {MeshPrimitives::Cylinder(1, 1.6f, 10), Vector3(0, 5, 0)}};
        case Type::TableFood:  // a cake stand on the counter
            return {{MeshPrimitives::Cylinder(4 * grow, 4 * grow, 0.5f), Vector3(0, 3, 0)},
                    {MeshPrimitives::Cylinder(0.5f, 1.5f, 3), Vector3(0, 1.5f, 0)},
                    {MeshPrimitives::Cylinder(2.5f * grow, 2.5f * grow, 2.2f), Vector3(0, 4.4f, 0)}};
        case Type::Rug:
            return {{MeshPrimitives::Cylinder(16 * grow, 16 * grow, 0.3f, 32), Vector3(0, 0.15f, 0)}};
        case Type::Lamp:
            // The origin is where shade and cord meet, with the shade from 0 down to -3 and the
            // cord from 0 up to 12, so a lamp's anchor hangs in the air instead of standing on the
            // floor.
            return {{MeshPrimitives::Cylinder(3.5f * grow, 1.2f * grow, 3), Vector3(0, -1.5f, 0)},
                    {MeshPrimitives::Cylinder(0.2f, 0.2f, 12), Vector3(0, 6, 0)}};
        case Type::Shelf1:
        case Type::Shelf2:
            // The boards widen with the level while the things on them keep their size and place.
            // Their heights follow from the boards: the lower top is at 0.6, where a cylinder 4
            // high needs its middle at 2.6.
            return {{MeshPrimitives::Box(Vector3(22 * grow, 1.2f, 5)), Vector3(0, 0, 0)},
                    {MeshPrimitives::Box(Vector3(22 * grow, 1.2f, 5)), Vector3(0, 8, 0)},
                    {MeshPrimitives::Cylinder(1.5f, 1.5f, 4), Vector3(-5, 2.6f, 0)},
                    {MeshPrimitives::Box(Vector3(3, 5, 3)), Vector3(4, 3, 0)},
                    {MeshPrimitives::Cylinder(1.2f, 1.0f, 3.5f), Vector3(-4, 10.4f, 0)}};
        case Type::Pictures:
            // The middles stay 20 apart. At level 3 the half widths are 7.44 and 4.96, which still
            // leaves a gap of 7.6.
            return {{MeshPrimitives::Box(Vector3(12 * grow, 9 * grow, 0.6f)), Vector3(-10, 0, 0)},
                    {MeshPrimitives::Box(Vector3(8 * grow, 11 * grow, 0.6f)), Vector3(10, 0, 0)}};
        case Type::Flags:
            return {{MeshPrimitives::Box(Vector3(4, 6, 0.3f) * grow), Vector3(-15, 0, 0)},
                    {MeshPrimitives::Box(Vector3(4, 6, 0.3f) * grow), Vector3(-5, 0, 0)},
                    {MeshPrimitives::Box(Vector3(4, 6, 0.3f) * grow), Vector3(5, 0, 0)},
                    {MeshPrimitives::Box(Vector3(4, 6, 0.3f) * grow), Vector3(15, 0, 0)}};
        case Type::Decor1:
        case Type::Decor2:  // a potted shrub
            // The shrub's middle rises by half its height, so its lower end stays at 6, the top of
            // the pot: at level 3 it is 17.36 high around 14.68.
            return {{MeshPrimitives::Cylinder(3, 4, 6), Vector3(0, 3, 0)},
                    {MeshPrimitives::Capsule(4 * grow, 14 * grow), Vector3(0, 6 + 7 * grow, 0)}};
        case Type::CoffeeMachine:
            // The body's middle is at half its height for every level, which keeps its underside
            // at 0, on the counter.
            return {{MeshPrimitives::Box(Vector3(10, 12, 8) * grow), Vector3(0, 6 * grow, 0)},
                    {MeshPrimitives::Box(Vector3(10, 2, 3) * grow), Vector3(0, 10 * grow, -5 * grow)},
                    {MeshPrimitives::Cylinder(1, 1, 3), Vector3(0, 6, -5 * grow)}};
        case Type::BarCounter:  // the bar's front facing the customers, its ledge just over the counter's top
            // Only the trim strip follows the level, because the panel has to fit the counter: 23
            // * 6 = 138 of its 140 in width, and from the floor at -80 the ledge comes to -80 + 14
            // * 6 = 4.
            return {{MeshPrimitives::Box(Vector3(23, 14, 1)), Vector3(0, 7, 0)},
                    {MeshPrimitives::Box(Vector3(23.4f, 0.6f, 2.2f)), Vector3(0, 14, -0.3f)},
                    {MeshPrimitives::Box(Vector3(22, 1.5f * grow, 0.4f)), Vector3(0, 6, 0.6f)}};
        // A type without a shape of its own still gets a plain box, so Register can build a
        // template for every number it runs through.
        default:
            return {{MeshPrimitives::Box(Vector3(4, 4, 4) * grow), Vector3(0, 2, 0)}};
    }
}

float ModelScale(Type type) {
    return type == Type::CoffeeMachine || type == Type::TableFood ? CounterScale : RoomScale;
}

struct AnchorSpot {
    Type type;
    Vector3 position;
    float yaw = 0.0f;
};

// The counter's top is at height 0 around the tray; the room lies beyond it (positive z) on a floor 80 below.
const std::vector<AnchorSpot>& AnchorSpots() {
    // A type may stand at several spots, and Upgrade then changes them all in one call. The order
    // here is also the order of a type's anchors in the controller. The yaw of -90 or 90 turns
    // each chair's back away from the table between the pair.
    static const std::vector<AnchorSpot> spots = {
        {Type::BarCounter, {0, -80, 24}},
        {Type::CoffeeMachine, {-32, -0.3f, 14}},
        {Type::TableFood, {30, -0.3f, 12}},
        {Type::Rug, {-60, -80, 140}},
        {Type::Table, {-60, -80, 110}},
        {Type::Table, {-60, -80, 175}},
        {Type::Chair, {-100, -80, 110}, -90.0f},
        {Type::Chair2, {-20, -80, 110}, 90.0f},
        {Type::Chair, {-100, -80, 175}, -90.0f},
        {Type::Chair2, {-20, -80, 175}, 90.0f},
        {Type::Lamp, {-60, 75, 110}},
        {Type::Lamp, {-60, 75, 175}},
        {Type::Shelf1, {-55, -10, 228}},
        {Type::Shelf2, {-55, 35, 228}},
        {Type::Pictures, {0, 20, 231}},
        {Type::Flags, {0, 75, 230}},
        {Type::Decor1, {-105, -80, 215}},
        {Type::Decor1, {105, -80, 60}},
    };
    return spots;
}

}  // namespace

// Chair at level 2 gives "Templates/Cafe/Upgrades/Chair_2". The itemPath in the upgrade data must
// come to the same text once its extension is removed, or the controller does not find the
// template.
std::string CafeUpgradeTemplates::ObjectPath(UpgradeCafeType type, int objectLevel) {
    return "Templates/Cafe/Upgrades/" + std::string(Core::EnumName(type)) + "_" + std::to_string(objectLevel);
}

Engine::Ref<Engine::GameObject> CafeUpgradeTemplates::BuildObject(UpgradeCafeType type, int objectLevel) {
    auto root = Engine::GameObject::Create(std::string(Core::EnumName(type)) + "_" + std::to_string(objectLevel));
    // The object stays inactive until its renderers are listed, so that CafeObjectUpgrade does not
    // start up half built.
    root->SetActive(false);
    auto upgrade = root->AddComponent<CafeObjectUpgrade>();
    auto model = PropParts::Child(root, "Model");
    model->transform()->SetLocalScale(Vector3::one * ModelScale(type));
    const Color color = LevelColor(type, objectLevel);
    // One material is made per object and handed to all its parts, so they share one colour.
    const auto material = PropParts::LitMaterial(color, Shade(color), 0.2f);
    int index = 0;
    for (const auto& part : Shape(type, objectLevel)) {
        upgrade->renderers.push_back(
            PropParts::MeshChild(model, "Part " + std::to_string(index++), part.mesh, material, part.position));
    }
    root->SetActive(true);
    return root;
}

Engine::Ref<Engine::GameObject> CafeUpgradeTemplates::BuildUpgradeCloud() {
    auto root = Engine::GameObject::Create("VFX_Cannon_shot_00");
    const Color white(0.97f, 0.97f, 0.97f, 1.0f);
    const auto material = PropParts::LitMaterial(white, Color(0.8f, 0.8f, 0.85f, 1.0f), 0.1f);
    // The side puffs lie about 22 and 21 from the middle one, less than the 30 of two radii, so
    // the three run together into one cloud.
    const Vector3 puffs[] = {{0, 24, 0}, {-18, 12, 6}, {18, 15, -6}};
    for (const auto& position : puffs) {
        // A capsule 30 high with a radius of 15 has no straight part left and is a ball. Nothing
        // here ends the cloud; PlayUpgradeParticles destroys it after its delay.
        PropParts::MeshChild(root, "Puff", MeshPrimitives::Capsule(15.0f, 30.0f), material, position);
    }
    return root;
}

void CafeUpgradeTemplates::AddFurniture(const Engine::Ref<Engine::GameObject>& cafe,
                                        const Engine::Ref<Engine::GameObject>& room) {
    // The controller sits on the café while the anchors hang in the room and turn with it. Both of
    // its lists are filled here and must be complete before Initialize copies them into records.
    auto controller = cafe->AddComponent<CafeUpgradeController>();
    int index = 0;
    for (const auto& spot : AnchorSpots()) {
        // The number runs on over all types, which keeps the names unique: the two lamps become
        // "Lamp root 10" and "Lamp root 11".
        auto anchor = PropParts::Child(
            room, std::string(Core::EnumName(spot.type)) + " root " + std::to_string(index++), spot.position);
        anchor->transform()->SetLocalEulerAngles(Vector3(0.0f, spot.yaw, 0.0f));
        controller->upgradeRoots[spot.type].push_back(anchor->transform());
        auto effect = PropParts::Child(anchor, "Effect point", Vector3(0, 20, 0));
        // The entry is keyed by the very transform stored in upgradeRoots, since Initialize pairs
        // points and anchors by comparing the two.
        controller->upgradeEffectRoots.push_back({anchor->transform(), {effect->transform()}});
    }
}

void CafeUpgradeTemplates::Register() {
    // The types are taken by number from 1 up to Chair2, so a type added after Chair2 gets no
    // templates until this bound moves.
    for (int value = 1; value <= static_cast<int>(UpgradeCafeType::Chair2); ++value) {
        const auto type = static_cast<UpgradeCafeType>(value);
        for (int level = 1; level <= MaxObjectLevel; ++level) {
            // Type and level are captured by value, because the builder can be called long after
            // the loops have ended.
            Engine::Resources::RegisterTemplate(ObjectPath(type, level),
                                                [type, level] { return BuildObject(type, level); });
        }
    }
    Engine::Resources::RegisterTemplate(Paths::Vfx::UpgradeCloud, &BuildUpgradeCloud);
}
