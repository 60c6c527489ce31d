// Creating the café and buying, revealing and setting its levels.
#include "game/cafe/CafeService.h"

#include <algorithm>
#include <string>

#include "core/errors/Exception.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "game/flow/Data.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Paths.h"
#include "game/flow/Services.h"

// Creates the café and keeps its furniture in step with the café level saved in the player's data.
// Buying is split in two: UpgradeCafe changes money and level, and ShowCafeObjectUpgrade later
// reads that saved level to swap the objects. SetCafeUpgradeLevel does both at once, without money
// or flash.
void CafeService::CreateCafeSpace() {
    auto cafeTemplate = Engine::Resources::Load<Engine::GameObject>(Paths::Cafe::CafeSpacePath);
    if (!cafeTemplate) {
        throw Core::InvalidOperationException("No café template at \"" + std::string(Paths::Cafe::CafeSpacePath) +
                                              "\".");
    }
    auto created = Engine::Instantiate(cafeTemplate, GameRoots::GameRoot())->GetComponent<Cafe>();
    if (!created) throw Core::InvalidOperationException("The café template has no Cafe.");
    created->Initialize();
    // Stored after set-up, so an exception in Initialize leaves ActiveCafe as it was.
    cafe = created;
    if (cafe->UpgradeController()) LoadCafeUpgrades(Services::PlayerData()->CafeUpgradeLevel());
}

namespace {

const CafeUpgradeData& UpgradeData() {
    auto data = Data::CafeUpgrade();
    if (!data) throw Core::InvalidOperationException("The café upgrade data is not loaded.");
    return *data;
}

}  // namespace

bool CafeService::UpgradeCafe() {
    if (!cafe) throw Core::InvalidOperationException("Cafe is not created!");
    const auto& data = UpgradeData();
    auto player = Services::PlayerData();
    const int level = player->CafeUpgradeLevel();
    if (data.IsMaxCafeUpgradeLevel(level)) return false;
    // The price is looked up for the level being reached: going from 2 to 3 costs the price of 3.
    player->SetMoney(player->Money() - data.GetUpgradePrice(level + 1));
    player->SetCafeUpgradeLevel(level + 1);
    // Raised after both writes, so handlers read the new money and level.
    OnCafeUpgrade.Raise(*this);
    return true;
}

void CafeService::ShowCafeObjectUpgrade() {
    if (!cafe) return;
    const auto& data = UpgradeData();
    const int level = Services::PlayerData()->CafeUpgradeLevel();
    for (const auto type : data.GetUpgradeTypes(level)) {
        cafe->SetUpgrade(type, data.GetObjectUpgradeLevel(type, level), true);
    }
}

void CafeService::SetCafeUpgradeLevel(int level) {
    // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when the
    // bounds cross. With five levels, 0 becomes 1 and 9 becomes 5.
    const int clamped = std::clamp(level, 1, std::max(1, UpgradeData().CountUpgradeLevels()));
    LoadCafeUpgrades(clamped);
    Services::PlayerData()->SetCafeUpgradeLevel(clamped);
    OnCafeUpgrade.Raise(*this);
}

void CafeService::LoadCafeUpgrades(int level) {
    if (!cafe) return;
    const auto& data = UpgradeData();
    // The loop relies on the enum values running without gaps from None to Chair2. A type added
    // after Chair2 is not placed until this bound moves.
    for (int value = static_cast<int>(UpgradeCafeType::None) + 1; value <= static_cast<int>(UpgradeCafeType::Chair2);
         ++value) {
        const auto type = static_cast<UpgradeCafeType>(value);
        if (data.HasUpgradeCafeByType(type)) cafe->SetUpgrade(type, data.GetObjectUpgradeLevel(type, level), false);
    }
}
