// The screen stack's gift hand-over: the reveal of a category's next item and the shop it leads to.
#include "ads/advertising/AdvertisingManager.h"
#include "game/flow/Data.h"
#include "game/flow/GameManager.h"
#include "game/flow/Services.h"
#include "telemetry/analytics/CommonEvents.h"
#include "ui/screens/CollectionGift.h"
#include "ui/screens/CollectionsScreen.h"
#include "ui/screens/ScreenService.h"

namespace {

// Leads from the reveal of a gift to what follows it. ShowGachaScreen picks the category's next
// item and gives the reveal one callback for a claim and one for a refusal; a claim ends in
// TryShowCollectionsScreen, which acts only in the Result state and goes to the menu or the shop.
// The two checks it rests on have defaults: without a game manager the state is not Result, and
// without collections the forced shop counts as enabled.
bool InResultState() {
    auto manager = GameManager::Instance();
    return manager && manager->CurrentGameStateType() == GameStateType::Result;
}

bool IsForceGalleryShowEnabled() {
    auto collections = Data::Collections();
    return !collections || collections->IsForceGalleryShowEnabled();
}

// The analytics name of the category: the gift type's own name.
std::string CategoryName(CollectionsData::GiftType giftType) { return std::string(Core::EnumName(giftType)); }

// Without player data the event reports level 0.
void SendUnlockContent(const CollectionGift& gift) {
    auto player = Services::PlayerData();
    using Modules::Analytics::CommonEvents;
    // The unlock event is marked obsolete but is still the one the game's reports read.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    CommonEvents::SendUnlockContent(player ? player->CurrentLevelIndex() : 0, CommonEvents::UnlockType::Other,
                                    CategoryName(gift.giftType), gift.itemName);
#pragma GCC diagnostic pop
}

}  // namespace

Engine::Ref<GachaScreen> ScreenService::ShowGachaScreen(GachaScreen::State state, CollectionsData::GiftType giftType) {
    // Both callbacks hold a copy of this item, so a claim or refusal concerns the one shown, even
    // if the category has moved on since.
    const CollectionGift gift = CollectionGift::Next(giftType);
    // Decided when the reveal opens, not when the player claims.
    const bool storePending = InResultState() && !IsForceGalleryShowEnabled();
    auto onClaimed = [this, gift, storePending] {
        if (storePending) {
            // With the forced shop off, the claim leads to the menu instead of the shop, so the
            // category is stored in the player data.
            if (auto player = Services::PlayerData()) player->SetLastGiftToShow(gift.giftType);
        }
        gift.Claim();
        SendUnlockContent(gift);
        // The cast relies on gift types and shop tabs having the same numbers. It runs after
        // Claim, so the item is handed over before the shop can open.
        TryShowCollectionsScreen(static_cast<CollectionTabType>(gift.giftType));
    };
    auto onNoThanks = [gift] { gift.Skip(); };
    auto gacha = ShowScreen(ScreenType::Gacha).As<GachaScreen>();
    if (gacha) gacha->Initialize(CollectionGift::DisplayName(giftType), state, gift.icon, onClaimed, onNoThanks);
    return gacha;
}

void ScreenService::TryShowCollectionsScreen(CollectionTabType tab) {
    if (!InResultState()) return;
    if (!IsForceGalleryShowEnabled()) {
        // The instance needs no check here, since InResultState is true only when there is a
        // manager.
        GameManager::Instance()->SetGameState(GameStateType::Menu);
        return;
    }
    Engine::Ref<BaseScreen> open;
    if (IsExistsScreen(ScreenType::Collections, open)) return;
    // The tab is copied because the ad may call this after the method has returned; the service
    // itself must still exist then.
    auto openShop = [this, tab] {
        if (auto shop = ShowScreen(ScreenType::Collections).As<CollectionsScreen>()) shop->Initialize(tab);
    };
    using Modules::Advertising::AdModule;
    auto ads = Modules::Advertising::AdvertisingManager::Instance();
    constexpr const char* Placement = "shop_open";
    if (ads && ads->IsAdModuleByPlacementAvailable(AdModule::Interstitial, Placement)) {
        // The callback ignores its argument, so the shop opens whatever outcome the ad reports.
        ads->TryShowAdByModule(AdModule::Interstitial, Placement, [openShop](auto) { openShop(); });
        return;
    }
    openShop();
}
