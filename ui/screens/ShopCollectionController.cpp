// The shop's four categories, their item lists, prices and tests.
#include "ui/screens/ShopCollectionController.h"

#include <algorithm>

#include "core/errors/Exception.h"
#include "engine/ui/Sprite.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"

namespace {

using State = CollectionItem::State;

// Fills the shop's grid with a tab per item category and answers what a random unlock costs and
// whether the player can pay for it. Initialize turns the catalogue and the player's data into
// item records through Infos, hands them to the base class and then activates the requested tab.
// The active category is derived from the active tab's name, so the strings of GetTabName serve as
// keys. PriceOf and HasItemsLeft sit under both the active-tab questions and the notification
// functions, and read current data on each call.
constexpr const char* NoSelectedTabs = "ShopCollectionController: no selected tabs!";

// One record per sequence entry, sorted by its place in the display order (absent: -1, so first).
template <class T>
std::vector<CollectionController::ItemInfo<T>> Infos(const std::vector<T>& sequence, const std::vector<T>& order,
                                                     const std::function<Engine::Ref<Engine::Texture2D>(T)>& icon,
                                                     const std::function<T()>& inUse,
                                                     const std::function<const std::vector<T>&()>& owned) {
    std::vector<CollectionController::ItemInfo<T>> infos;
    infos.reserve(sequence.size());
    for (T item : sequence) {
        // The state is a function, not a stored value, so it follows the player's data whenever it
        // is called. The item in use is tested first and counts as Active even if the owned list
        // lacks it. The accessors are copied in because the closure outlives this call.
        infos.push_back({item, Engine::Sprite::Create(icon(item)), [item, inUse, owned] {
                             if (item == inUse()) return State::Active;
                             const std::vector<T>& list = owned();
                             return std::find(list.begin(), list.end(), item) != list.end() ? State::Inactive
                                                                                            : State::Lock;
                         }});
    }
    // With the order {B, A} and the sequence {A, B, C} the places are 1, 0 and -1, which gives C,
    // B, A.
    const auto place = [&order](T item) {
        auto found = std::find(order.begin(), order.end(), item);
        return found == order.end() ? -1 : static_cast<int>(found - order.begin());
    };
    // Stable, so several items missing from the order, all at -1, keep their sequence order among
    // themselves.
    std::stable_sort(infos.begin(), infos.end(),
                     [&place](const auto& a, const auto& b) { return place(a.item) < place(b.item); });
    return infos;
}

PlayerDataService& Player() { return *Services::PlayerData(); }

}  // namespace

void ShopCollectionController::Initialize(std::function<void(TabType)> changeTab, TabType tabType) {
    CollectionController::Initialize(std::move(changeTab));
    CreateTabWithItems<CupType>(
        GetTabName(TabType::Cups), TabType::Cups, [](CupType item) { Player().SetCurrentCup(item); }, GetCupsInfos(),
        GetCupsNotificationFunc());
    CreateTabWithItems<PitcherType>(
        GetTabName(TabType::Pitchers), TabType::Pitchers, [](PitcherType item) { Player().SetCurrentPitcher(item); },
        GetPitchersInfos(), GetPitchersNotificationFunc());
    // Chocolate pitchers share PitcherType with the plain ones, so the compiler cannot catch a
    // mix-up: the tab type, the setter and both Get functions must belong to the same category.
    CreateTabWithItems<PitcherType>(
        GetTabName(TabType::ChocolatePitchers), TabType::ChocolatePitchers,
        [](PitcherType item) { Player().SetCurrentChocolatePitcher(item); }, GetChocolatePitchersInfos(),
        GetChocolatePitchersNotificationFunc());
    CreateTabWithItems<SprinkleType>(
        GetTabName(TabType::Sprinkles), TabType::Sprinkles,
        [](SprinkleType item) { Player().SetCurrentSprinkle(item); }, GetSprinklesInfos(),
        GetSprinklesNotificationFunc());
    // Last, because the tab to activate must have been created above.
    SetActiveTab(tabType);
}

std::string ShopCollectionController::GetTabName(TabType type) {
    switch (type) {
        case TabType::Cups:
            return "CUPS";
        case TabType::Pitchers:
            return "PITCHERS";
        case TabType::ChocolatePitchers:
            return "CHOCOPOTS";
        case TabType::Sprinkles:
            return "SPRINKLES";
        default:
            return "";
    }
}

ShopCollectionController::TabType ShopCollectionController::GetTabTypeByName(const std::string& name) {
    // A category left out of this list would read as None in ActiveTab, and the price and name
    // calls would then throw. Comparing through GetTabName keeps both directions in step when a
    // name changes.
    for (TabType type : {TabType::Cups, TabType::Pitchers, TabType::ChocolatePitchers, TabType::Sprinkles}) {
        if (name == GetTabName(type)) return type;
    }
    return TabType::None;
}

int ShopCollectionController::PriceOf(TabType type) {
    auto collections = Data::Collections();
    if (!collections) return 0;
    switch (type) {
        case TabType::Cups:
            return collections->UnlockNewCupPrice();
        case TabType::Pitchers:
            return collections->UnlockNewPitcherPrice();
        case TabType::ChocolatePitchers:
            return collections->UnlockNewChocolatePitcherPrice();
        case TabType::Sprinkles:
            return collections->UnlockNewSprinklePrice();
        default:
            return 0;
    }
}

// Counts are compared, not lists: with a maximum of 9, 8 owned cups give true and 9 give false.
// The sizes are cast to int to keep the comparison signed.
bool ShopCollectionController::HasItemsLeft(TabType type) {
    PlayerDataService& player = Player();
    switch (type) {
        case TabType::Cups:
            return static_cast<int>(player.UnlockedCups().size()) < player.MaxUnlockCups();
        case TabType::Pitchers:
            return static_cast<int>(player.UnlockedPitchers().size()) < player.MaxUnlockPitchers();
        case TabType::ChocolatePitchers:
            return static_cast<int>(player.UnlockedChocolatePitchers().size()) < player.MaxUnlockChocolatePitchers();
        case TabType::Sprinkles:
            return static_cast<int>(player.UnlockedSprinkles().size()) < player.MaxUnlockSprinkles();
        default:
            return false;
    }
}

int ShopCollectionController::GetPriceUnlockRandomByActiveTab() const {
    const TabType tab = ActiveTab();
    // PriceOf would answer 0 for None, which reads like a free unlock, so a missing tab is raised
    // as an error first.
    if (tab == TabType::None) throw Core::InvalidOperationException(NoSelectedTabs);
    return PriceOf(tab);
}

// These words are separate from the tab names: CHOCOLATE here is CHOCOPOTS there, so a result of
// this method must not be passed to GetTabTypeByName.
std::string ShopCollectionController::GetNameItemTypeByActiveTab() const {
    switch (ActiveTab()) {
        case TabType::Cups:
            return "CUP";
        case TabType::Pitchers:
            return "PITCHER";
        case TabType::ChocolatePitchers:
            return "CHOCOLATE";
        case TabType::Sprinkles:
            return "SPRINKLES";
        default:
            throw Core::InvalidOperationException(NoSelectedTabs);
    }
}

bool ShopCollectionController::CanUnlockRandom(bool& isShowButton) {
    // The two answers are independent: with money 500, price 300 and the category complete, the
    // flag is false and the result still true, so callers need both. With no active tab the flag
    // is set to false before the price call throws.
    isShowButton = HasItemsLeft(ActiveTab());
    return Player().Money() >= GetPriceUnlockRandomByActiveTab();
}

std::function<bool()> ShopCollectionController::NotificationFunc(TabType type) {
    // Holds just the category, by value, so the function does not depend on a controller staying
    // alive. The price is not looked up once the category is complete.
    return [type] { return HasItemsLeft(type) && Player().Money() >= PriceOf(type); };
}

std::function<bool()> ShopCollectionController::GetCupsNotificationFunc() { return NotificationFunc(TabType::Cups); }
std::function<bool()> ShopCollectionController::GetPitchersNotificationFunc() {
    return NotificationFunc(TabType::Pitchers);
}
std::function<bool()> ShopCollectionController::GetChocolatePitchersNotificationFunc() {
    return NotificationFunc(TabType::ChocolatePitchers);
}
std::function<bool()> ShopCollectionController::GetSprinklesNotificationFunc() {
    return NotificationFunc(TabType::Sprinkles);
}

std::vector<CollectionController::ItemInfo<CupType>> ShopCollectionController::GetCupsInfos() {
    auto collections = Data::Collections();
    if (!collections) return {};
    // The last lambda needs its reference return type: left to deduction it would return a copy,
    // and the const reference that Infos expects would refer to a destroyed temporary.
    return Infos<CupType>(
        collections->SequenceUnlockCups(), collections->OrderCups(),
        [](CupType item) { return Data::Cup()->GetCupIcon(item); }, [] { return Player().CurrentCup(); },
        []() -> const std::vector<CupType>& { return Player().UnlockedCups(); });
}

std::vector<CollectionController::ItemInfo<PitcherType>> ShopCollectionController::GetPitchersInfos() {
    auto collections = Data::Collections();
    if (!collections) return {};
    return Infos<PitcherType>(
        collections->SequenceUnlockPitchers(), collections->OrderPitchers(),
        [](PitcherType item) { return Data::Pitchers()->GetPitcherIcon(item); },
        [] { return Player().CurrentPitcher(); },
        []() -> const std::vector<PitcherType>& { return Player().UnlockedPitchers(); });
}

std::vector<CollectionController::ItemInfo<PitcherType>> ShopCollectionController::GetChocolatePitchersInfos() {
    auto collections = Data::Collections();
    if (!collections) return {};
    // Icons come from the same pitcher data as for the plain pitchers; the sequence, order, item
    // in use and owned list are the chocolate ones.
    return Infos<PitcherType>(
        collections->SequenceUnlockChocolatePitchers(), collections->OrderChocolatePitchers(),
        [](PitcherType item) { return Data::Pitchers()->GetPitcherIcon(item); },
        [] { return Player().CurrentChocolatePitcher(); },
        []() -> const std::vector<PitcherType>& { return Player().UnlockedChocolatePitchers(); });
}

std::vector<CollectionController::ItemInfo<SprinkleType>> ShopCollectionController::GetSprinklesInfos() {
    auto collections = Data::Collections();
    if (!collections) return {};
    return Infos<SprinkleType>(
        collections->SequenceUnlockSprinkles(), collections->OrderSprinkles(),
        [](SprinkleType item) { return Data::Sprinkle()->GetIcon(item); }, [] { return Player().CurrentSprinkle(); },
        []() -> const std::vector<SprinkleType>& { return Player().UnlockedSprinkles(); });
}
