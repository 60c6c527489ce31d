// The café's upgradable furniture as templates: one per object type and level at the paths the upgrade data
// names, the anchors they stand at in the room with a cloud point each, and the cloud that puffs where one is
// swapped.
#pragma once

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "game/cafe/UpgradeCafeType.h"

namespace CafeUpgradeTemplates {

// Object levels a template exists for, per type.
inline constexpr int MaxObjectLevel = 3;

// "Templates/Cafe/Upgrades/<Type>_<level>".
std::string ObjectPath(UpgradeCafeType type, int objectLevel);
// An object of the type at the level (from 1): the type's shape in that level's colours, richer each level.
Engine::Ref<Engine::GameObject> BuildObject(UpgradeCafeType type, int objectLevel);
Engine::Ref<Engine::GameObject> BuildUpgradeCloud();
// Adds to the café its upgrade controller and to its room the anchors of every type, each with a cloud point.
void AddFurniture(const Engine::Ref<Engine::GameObject>& cafe, const Engine::Ref<Engine::GameObject>& room);
// Every object under ObjectPath and the cloud under Paths::Vfx::UpgradeCloud.
void Register();

}  // namespace CafeUpgradeTemplates
