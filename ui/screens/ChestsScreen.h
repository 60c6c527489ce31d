// The chest room: nine chests, each opened with a key; the chest opened at the prize's place holds the next item
// of a collection category, the others money. Out of keys, the room offers three keys for a video, a chest for
// an interstitial, or the way out. The game state stays Result while it is open.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "core/events/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/scheduling/SchedulerTask.h"
#include "game/progress/CollectionsData.h"
#include "ui/kit/AdsButtonInternetChecker.h"
#include "ui/kit/CurrencyUpdatorVisual.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/CakesPanel.h"
#include "ui/screens/ChestItem.h"

class ChestsScreen : public BaseScreen {
public:
    static constexpr const char* InterstitialPlacement = "9ChestInterstitial";
    static constexpr const char* VideoPlacement = "multiple_chests";
    static constexpr int VideoKeys = 3;
    static constexpr float RewardFadeDuration = 0.25f;  // seconds, each way
    static constexpr float CloseDelay = 0.75f;          // seconds from the last chest's end to the closing fade

    // Set on the template.
    Engine::Ref<AdsButtonInternetChecker> adsButtonInternetChecker;
    Engine::Ref<Engine::UI::Button> _openForAd;
    Engine::Ref<Engine::UI::Button> _noThanks;
    Engine::Ref<Engine::CanvasGroup> _noThanksGroup;
    Engine::Ref<Engine::Transform> _noInternetRoot;
    Engine::Ref<Engine::GameObject> _askPanel;
    Engine::Ref<Engine::CanvasGroup> _rewardPanel;
    Engine::Ref<Engine::GameObject> backEffect;
    Engine::Ref<Engine::GameObject> _bestPrizePanel;
    Engine::Ref<Engine::UI::Image> _bestPrizeIcon;
    Engine::Ref<Engine::UI::Image> _rewardIcon;
    Engine::Ref<CakesPanel> _cakesPanel;
    Engine::Ref<Engine::UI::Button> _get;
    std::vector<Engine::Ref<ChestItem>> _chests;  // in the order of their appearance
    Engine::Ref<Engine::GameObject> _particles;
    float _chestsAppearanceOffset = 0.1f;  // seconds between two chests
    float _noThanksDelay = 1.0f;           // seconds
    float _noThanksFadeDuration = 0.3f;    // seconds

    // Called once after the screen is shown.
    void Initialize(CollectionsData::GiftType bestPrizeType);

    // The key counter, the out-of-keys offer and the room's end, as the keys and chests now stand.
    void UpdatePanels();
    void OpenChest(int chestIndex);
    // Once at a time: the chest opens only when the interstitial was shown.
    void TryToShowInterstitialForKeys(int chestIndex);
    void WatchAdButtonClick();
    void NoThanksButtonAppearance();
    void CloseProperly();
    void SubscribeAskPanel();

    void ChestButton_OnClick(int chestIndex);
    void NoThanksButton_OnClick();
    void GetButton_OnClick();

    CollectionsData::GiftType PrizeType() const { return _bestPrizeType; }
    Engine::Ref<Engine::Sprite> BestPrize() const { return _bestPrize; }
    int BestPrizeChestCountIndex() const { return _bestPrizeChestCountIndex; }
    int BestPrizeChestIndex() const { return _bestPrizeChestIndex; }
    int OpenedChests() const { return _openedChests; }
    const std::set<int>& OpeningChests() const { return _openingChests; }
    const std::vector<int>& MoneyPrizes() const { return moneyPrizes; }
    bool IsReceivedPrize() const { return isReceivedPrize; }
    bool InInterstitialProgress() const { return inInterstitialProgress; }
    bool IsClosing() const { return alreadyClosing; }

    // The template at the screen path of ChestsRoom.
    static Engine::Ref<Engine::GameObject> BuildTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PayMoney(int chestIndex, int amount);
    void ClaimBestPrize();
    void ShowAskPanel(bool shown);
    void ShowKeyCounter(bool shown);
    void Vibrate() const;

    CollectionsData::GiftType _bestPrizeType = CollectionsData::GiftType::None;
    Engine::Ref<Engine::Sprite> _bestPrize;
    int _bestPrizeChestCountIndex = -1;
    int _bestPrizeChestIndex = -1;
    int _openedChests = 0;
    std::set<int> _openingChests;
    std::vector<int> moneyPrizes;
    Engine::Ref<CurrencyUpdatorVisual> currencyUpdatorVisual;
    bool isReceivedPrize = false;
    bool inInterstitialProgress = false;
    bool alreadyClosing = false;
    bool mboxClosing = false;
    bool keyCounterShown = false;
    bool noThanksPressed = false;
    std::shared_ptr<Modules::General::SchedulerTask> noThanksAppearance;
    Core::SubscriptionToken openForAdToken;
};
