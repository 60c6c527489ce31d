// The record's default layouts and its entry in the table of A/B record classes.
#include "ads/crosspromo/abtest/CrossPromoAbTestData.h"

#include <memory>

#include "framework/RequiredAbDataStorage.h"

namespace CrossPromo {

CrossPromoAbTestData::CrossPromoAbTestData() : CrossPromoAbTestData({Placement::MainMenu}) {}

CrossPromoAbTestData::CrossPromoAbTestData(std::initializer_list<Placement> placements) {
    for (Placement placement : placements)
        crossPromoInGameSettings.Set(placement, std::make_shared<InGamePlacementData>());
}

void CrossPromoAbTestData::RegisterTestDataClass() {
    Modules::General::RequiredAbDataStorage::RegisterTestDataClass(Core::TypeOf<CrossPromoAbTestData>());
}

}  // namespace CrossPromo
