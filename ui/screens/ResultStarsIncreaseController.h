// The star panel of the result screen: pays the level's stars, flies them into the gallery book (a cover filled
// by how far the star total has come towards the next gallery group), tells the result screen when a group opens,
// and offers extra stars for a rewarded video.
#pragma once

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/levels/LevelGroupHelper.h"
#include "ui/screens/ResultCurrencyIncreaseController.h"

class ResultStarsIncreaseController : public ResultCurrencyIncreaseController {
public:
    static constexpr float AppearStarDuration = 0.2f;    // seconds, OutQuart
    static constexpr float FlightDuration = 0.4f;        // seconds, OutQuart
    static constexpr float ProgressFillDuration = 0.4f;  // seconds
    static constexpr float StarsInterval = 0.1f;         // seconds between two stars' starts
    static constexpr float BookEffectDuration = 0.3f;    // seconds, OutBack
    static constexpr float BookEffectWait = 0.5f;        // seconds
    static constexpr const char* ProgressText = "{0}/{1}";
    static constexpr const char* VideoLabel = "GET";

    ResultStarsIncreaseController() = default;
    // Copies keep the template references; the tweens and the listener stay behind.
    ResultStarsIncreaseController(const ResultStarsIncreaseController& original);

    // Set on the template.
    Engine::Ref<Engine::GameObject> visualMoneyTemplate;  // one flying star
    Engine::Ref<Engine::UI::Image> galleryBookCoverImage;
    Engine::Ref<Engine::Transform> starSlotRoot;            // where the stars land
    Engine::Ref<Engine::GameObject> vfxRoot;                // shown when the book is full
    std::vector<Engine::Ref<Engine::Transform>> starsRoot;  // the stars' start points, one per star a level gives
    Engine::Ref<Engine::UI::Text> startProgressText;

    CurrencyType Currency() const override { return CurrencyType::Star; }
    void UpdateRewards(bool isForced) override;
    // Hidden: everything. Visible: the elements without a button, while a gallery group is still locked.
    void SetVisible(bool isVisible) override;
    // The book shows the stars saved before this level; reward = the stars of the progress, saved at once.
    void Initialize(FlightEndCallback onFlightEnd, float progressPercent, bool isBonusLevel) override;
    void UpdateActualReward() override { SetMoneyValue(reward); }
    // Saves the level table's video stars, tells the screen of a newly opened group, then flies them in.
    void IncreaseReward() override;
    void SendAnalyticsEvent() override {}

    // The borders of the last open group and of the first locked one (0 when every group is open) for stars.
    void GetStarsBorders(int stars);
    // How far current lies from old to next, clamped to 0..1; an empty span is full.
    static float GetPercent(int old, int current, int next);
    void FillNewProgress();
    void UpdateBookVisual(bool isForced);
    // The saved stars reached the first locked border: the result screen gets the opened group's first picture
    // and the menu's new-pictures count becomes that group's size. Returns whether it was reached.
    bool CanShowNewGalleryPicture();
    // The icon of the first picture of the group just before the first locked one; none without such groups.
    Engine::Ref<Engine::Sprite> GetFirstPicture();
    // The levels of that same group; 0 without one.
    int GetFirstLockedGalleryPictureCount(int stars);
    void FlightStarsToBook();

    int UnlockedLastStarsGroup() const { return unlockedLastStarsGroup; }
    int LockedFirstStarsGroupIndex() const { return lockedFirstStarsGroupIndex; }
    int CurrentVisualStars() const { return currentVisualStars; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The group just before the first one whose border is above stars; null without one.
    const LevelGroupHelper::LevelGroup* GroupOpenedBelow(int stars);
    Engine::Tween StarFlight(int index);
    void VisualStarReceived(int count);

    Engine::Tweener<float> progressTween;
    Engine::Sequence flightSequence;
    int unlockedLastStarsGroup = 0;
    int lockedFirstStarsGroupIndex = 0;
    int currentVisualStars = 0;
    Core::SubscriptionToken starListener;
};
