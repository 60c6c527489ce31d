// Opening one chest: the sounds, the box, the confetti and what it held.
#include "ui/screens/ChestItem.h"

#include <string>
#include <utility>

#include "framework/scheduling/Scheduler.h"
#include "game/audio/SoundsKeys.h"
#include "game/flow/Services.h"
#include "ui/screens/SpriteProportions.h"

namespace {

// Opens a chest in timed steps: StartOpening plays the sound, blocks the button and opens the box,
// and the scheduler runs the rest with this chest as target, so OnDestroy can drop what is still
// pending. A money chest drops its confetti and pays in two separate steps, while a prize chest
// does both in one. Without a sound service the sounds are skipped.
void PlaySound(std::string_view key) {
    if (auto sound = Services::Sound()) sound->PlaySound(std::string(key));
}

}  // namespace

Engine::Ref<Engine::Transform> ChestItem::CoinsRoot() const {
    return coinImage ? coinImage->transform() : Engine::Ref<Engine::Transform>();
}

// Contents stay hidden until the matching Open step switches them on.
void ChestItem::Awake() {
    if (coinImage) coinImage->gameObject()->SetActive(false);
    if (_coinsAmount) _coinsAmount->gameObject()->SetActive(false);
    if (_prizeIcon) _prizeIcon->gameObject()->SetActive(false);
}

void ChestItem::OnDestroy() {
    // InstanceIfExist keeps teardown from creating a scheduler just to cancel on it.
    if (auto scheduler = Modules::General::Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
}

void ChestItem::StartOpening() {
    PlaySound(SoundsKeys::ChestOpen);
    // ChestsScreen also reads this state to refuse taps on an opened chest.
    if (button) button->SetInteractable(false);
    if (_safe) _safe->Open();
}

void ChestItem::DropConfetti() {
    PlaySound(SoundsKeys::ConfettiDrop);
    if (confetti) {
        confetti->SetActive(false);
        confetti->SetActive(true);
    }
}

void ChestItem::Open(int coins, std::function<void()> onAnimationOpened) {
    StartOpening();
    auto scheduler = Modules::General::Scheduler::Instance();
    scheduler->CallMethodWithDelay(
        this, [this] { DropConfetti(); }, ConfettiDelay, false);
    // Both delays count from the press, so the payment comes 0.8 s after the confetti.
    scheduler->CallMethodWithDelay(
        this,
        [this, coins, paid = std::move(onAnimationOpened)] {
            if (paid) paid();
            if (_coinsAmount) {
                _coinsAmount->SetText(std::to_string(coins));
                _coinsAmount->gameObject()->SetActive(true);
            }
            if (coinImage) coinImage->gameObject()->SetActive(true);
        },
        CoinsDelay, false);
}

void ChestItem::Open(Engine::Ref<Engine::Sprite> prize, std::function<void()> onAnimationOpened) {
    StartOpening();
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(
        this,
        [this, prize = std::move(prize), claimed = std::move(onAnimationOpened)] {
            DropConfetti();
            if (claimed) claimed();
            if (_prizeIcon) {
                // The sprite is set while the icon is still hidden, so no earlier picture shows.
                _prizeIcon->SetSprite(prize);
                SpriteProportions::KeepWidth(_prizeIcon, prize);
                _prizeIcon->gameObject()->SetActive(true);
            }
        },
        ConfettiDelay, false);
}

void ChestItem::TurnOffButtonUntilAnimationEvent() {
    if (!animationEventsListener || !button) return;
    button->SetInteractable(false);
    // The listener holds the button rather than this chest, so it does not touch a chest that is
    // already gone.
    const Engine::Ref<Engine::UI::Button> held = button;
    animationEventsListener->AddListener(AnimationEventsListener::Action([held] {
        if (held) held->SetInteractable(true);
    }));
}
