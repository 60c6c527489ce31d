// The result of a finished level: rates the drawing with a header, lets the earned stars appear, hosts the star
// and money panels (stars first), opens the "new gallery pictures" window when the star total opens a gallery
// group, and leads on to the chest room, the gift reveal or the menu. It closes once.
#pragma once

#include <string>
#include <vector>

#include "core/events/Event.h"
#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/progress/CurrencyType.h"
#include "ui/kit/ButtonNoThanks.h"
#include "ui/kit/DynamicElement.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ResultCurrencyIncreaseController.h"
#include "ui/screens/ResultUnlockGalleryPicturesAppear.h"

class ResultScreen : public BaseScreen {
public:
    struct ImageTargetSettings {
        Engine::Ref<Engine::UI::Image> image;
        Engine::Ref<Engine::Sprite> sprite;
    };

    static constexpr float StarCanvasSeconds = 0.3f;  // after a star arrives: its confetti goes
    static constexpr float LeaveDelay = 0.5f;         // seconds, real time, before the next panel or the close
    static constexpr float GalleryAppearDuration = 0.5f;

    // The running count of arrived stars (1, 2, 3); process-wide, as one result screen exists at a time.
    static inline Core::Event<int> OnVisualStarReceived;
    static void ResetForTests() { OnVisualStarReceived.Clear(); }

    ResultScreen() = default;
    // Copies keep the template references; the running state stays with the original.
    ResultScreen(const ResultScreen& original);

    // Set on the template.
    Engine::Ref<Engine::GameObject> bonusHeaderRoot;
    Engine::Ref<Engine::UI::Text> headerResultText;
    Engine::Ref<Engine::UI::Text> headerGaleryText;
    std::vector<Engine::Ref<DynamicElement>> starsSequences;  // the star items, in order
    Engine::Ref<Engine::UI::Image> pictureCoffeeImage;
    Engine::Ref<Engine::UI::Image> playerCoffeeImage;
    Engine::Ref<Engine::GameObject> resultCoffeePictureRoot;
    Engine::Ref<Engine::UI::Image> pictureCoffeeBack;
    Engine::Ref<Engine::UI::Image> playerCoffeeBack;
    Engine::Ref<ButtonNoThanks> buttonNoThanks;
    std::vector<ImageTargetSettings> bonusImages;
    std::vector<ImageTargetSettings> ordinaryImages;
    Engine::Ref<Engine::GameObject> matchContainer;
    Engine::Ref<Engine::GameObject> resultContainer;
    Engine::Ref<Engine::Transform> rewardMoneyRoot;  // where icons start after a no-thanks tap
    Engine::Ref<Engine::GameObject> vfxRoot;         // restarted whenever the money panel shows
    std::vector<Engine::Ref<ResultCurrencyIncreaseController>> currencyIncreaseControllers;
    Engine::Ref<ResultUnlockGalleryPicturesAppear> resultUnlockGalleryPicturesAppear;
    Engine::Ref<Engine::GameObject> galleryWindowRoot;
    Engine::Ref<Engine::Transform> galleryVfxRoot;
    Engine::Ref<Engine::CanvasGroup> galleryPicturesGroup;
    Engine::Ref<Engine::UI::Image> firstGalleryPictureImage;
    Engine::Ref<Engine::UI::Button> closeGalleryNewButton;

    // Once, right after the screen is shown: the drawing's score (0..1) and whether it was a bonus level. Pays
    // both panels at once and starts on the star panel.
    void Initialize(float progressPercent, bool isBonusLevel);
    // The close road, once: the chest room, else the gift reveal, else the menu.
    void CloseScreen();
    // Both panels' flight end: isBookStars when the stars have flown into the gallery book.
    void Stars_OnFlightEnd(bool isBookStars);
    void NoThanksButton_OnClick();
    void CloseGalleryNewButton_OnCLick() { HideGalleryUnlockWindow(); }

    void SetState(CurrencyType state);
    Engine::Ref<ResultCurrencyIncreaseController> GetCurrencyIncreaserByState() const;
    std::string GetLabelResultScreen() const;
    void ShowNewGalleryUnlockedWindow(const Engine::Ref<Engine::Sprite>& picture);
    void HideGalleryUnlockWindow();

    CurrencyType State() const { return currencyType; }
    bool IsBonusLevel() const { return isBonusLevel; }
    bool IsClosing() const { return isClosing; }
    int ArrivedStars() const { return arrivedStarsCounter; }
    // Written by the star panel when the star total opens a gallery group; none otherwise.
    Engine::Ref<Engine::Sprite> FirstGalleryPicture() const { return firstGalleryPicture; }
    void SetFirstGalleryPicture(Engine::Ref<Engine::Sprite> picture) { firstGalleryPicture = std::move(picture); }

    // The template at the screen path of Result, registered under it.
    static Engine::Ref<Engine::GameObject> BuildTemplate();
    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetCoffeeImages();
    void ShowCountStars();
    void Star_OnSequenceComplete(DynamicElement& star);
    void ShowMoneyAfterDelay();
    Engine::Ref<ResultCurrencyIncreaseController> PanelOf(CurrencyType currency) const;
    Engine::Color ThemeBackground() const;

    Engine::Ref<Engine::Animator> animator;
    CurrencyType currencyType = CurrencyType::None;
    bool isBonusLevel = false;
    bool isLastBookStarsReceived = false;
    bool isClosing = false;
    bool isRateUsAsked = false;
    int arrivedStarsCounter = 0;
    Engine::Ref<Engine::Sprite> firstGalleryPicture;
    std::vector<std::pair<Engine::Ref<DynamicElement>, Core::SubscriptionToken>> starListeners;
    Core::Delegate<void()> noThanksListener;
    Core::SubscriptionToken closeGalleryToken;
};
