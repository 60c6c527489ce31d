// The star panel's payment, its gallery book and the stars' flight into it.
#include "ui/screens/ResultStarsIncreaseController.h"

#include <algorithm>
#include <string>

#include "core/errors/Exception.h"
#include "core/text/Format.h"
#include "engine/loop/Debug.h"
#include "engine/resources/Instantiate.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "game/flow/Data.h"
#include "game/flow/GameRoots.h"
#include "game/flow/Services.h"
#include "game/levels/LevelInfoExtensions.h"
#include "ui/screens/ResultScreen.h"

// Pays the level's stars into the saved total at once, while the book on screen lags behind and
// catches up star by star. Initialize records the old total and the group borders around it before
// saving the reward. When the screen reports that number of stars shown, FlightStarsToBook
// compares the new saved total with the old borders, flies the stars, then shows the offer buttons
// and reports the end. currentVisualStars is what the book displays; the player data is what is
// owned. The borders change only when GetStarsBorders runs again, and that delay is what makes a
// crossing detectable.
ResultStarsIncreaseController::ResultStarsIncreaseController(const ResultStarsIncreaseController& original)
    : ResultCurrencyIncreaseController(original),
      visualMoneyTemplate(original.visualMoneyTemplate),
      galleryBookCoverImage(original.galleryBookCoverImage),
      starSlotRoot(original.starSlotRoot),
      vfxRoot(original.vfxRoot),
      starsRoot(original.starsRoot),
      startProgressText(original.startProgressText) {}

void ResultStarsIncreaseController::OnEnable() {
    ResultCurrencyIncreaseController::OnEnable();
    // The lambda holds a bare this inside a static event, so OnDisable has to give the token back.
    starListener = ResultScreen::OnVisualStarReceived.Subscribe([this](int count) { VisualStarReceived(count); });
}

void ResultStarsIncreaseController::OnDisable() {
    ResultCurrencyIncreaseController::OnDisable();
    ResultScreen::OnVisualStarReceived.Unsubscribe(starListener);
}

void ResultStarsIncreaseController::OnDestroy() {
    ResultCurrencyIncreaseController::OnDestroy();
    // Completion callbacks of both tweens write to this object, so neither may outlive it.
    progressTween.Kill();
    flightSequence.Kill();
}

void ResultStarsIncreaseController::VisualStarReceived(int count) {
    // The flight waits for the last star: with a reward of 3, counts 1 and 2 pass by and 3 starts
    // it.
    if (count == reward) FlightStarsToBook();
}

void ResultStarsIncreaseController::Initialize(FlightEndCallback callback, float progressPercent, bool isBonusLevel) {
    auto player = Services::PlayerData();
    // The old total has to be read, and the borders and book set from it, before SetStars below
    // raises the saved value.
    currentVisualStars = player ? player->Stars() : 0;
    GetStarsBorders(currentVisualStars);
    UpdateBookVisual(true);
    reward = PlayerDataService::GetStarCountForProgress(progressPercent);
    if (player) player->SetStars(player->Stars() + reward);
    if (rewardIncreaseText) rewardIncreaseText->SetText(VideoLabel);
    // Relies on the borders found above, because SetVisible shows elements only while a locked
    // border exists.
    if (reward == 0) SetVisible(true);
    // The offer stays hidden until the flight's completion callback in FlightStarsToBook brings
    // both controls back.
    if (adsIncreaseButton) adsIncreaseButton->gameObject()->SetActive(false);
    if (buttonNoThanks) buttonNoThanks->SetVisible(false);
    ResultCurrencyIncreaseController::Initialize(std::move(callback), progressPercent, isBonusLevel);
}

void ResultStarsIncreaseController::UpdateRewards(bool isForced) {
    auto player = Services::PlayerData();
    GetStarsBorders(player ? player->Stars() : 0);
    UpdateBookVisual(isForced);
}

void ResultStarsIncreaseController::SetVisible(bool isVisible) {
    for (const auto& element : elements) {
        if (!element) continue;
        if (!isVisible) {
            element->SetActive(false);
        } else if (!element->GetComponent<Engine::UI::Button>()) {
            element->SetActive(lockedFirstStarsGroupIndex != 0);
        }
    }
}

// Expects the groups in ascending scoreNeed, as the scan stops at the first border above stars.
// With borders 0, 50 and 120, 60 stars give 50 and 120; exactly 50 stars already count as having
// opened the second group.
void ResultStarsIncreaseController::GetStarsBorders(int stars) {
    unlockedLastStarsGroup = 0;
    lockedFirstStarsGroupIndex = 0;
    auto level = Services::Level();
    if (!level) return;
    for (const auto& group : level->GroupHelper().GetLevelsGroups()) {
        if (group.scoreNeed > stars) {
            lockedFirstStarsGroupIndex = group.scoreNeed;
            return;
        }
        unlockedLastStarsGroup = group.scoreNeed;
    }
}

// Also holds when no group is locked and next is 0: for old 300 and current 320 the clamp ends at
// 0, and -300 / -300 gives 1.
float ResultStarsIncreaseController::GetPercent(int old, int current, int next) {
    if (next == old) return 1.0f;
    const int clamped = std::min(std::max(current, old), next);
    return static_cast<float>(clamped - old) / static_cast<float>(next - old);
}

void ResultStarsIncreaseController::FillNewProgress() {
    if (!galleryBookCoverImage) return;
    // The cover's fill is the part still missing: 85 stars between 50 and 120 are 35 / 70, so half
    // the cover remains, and a reached border uncovers the book.
    const float end = 1.0f - GetPercent(unlockedLastStarsGroup, currentVisualStars, lockedFirstStarsGroupIndex);
    // Stars land faster than the fill runs, so a running tween is redirected within its remaining
    // time instead of competing with a second one: 0.1 s in, 0.3 s are left.
    if (progressTween.IsActive()) {
        const float remaining = std::max(0.0f, ProgressFillDuration - progressTween.Elapsed());
        progressTween.ChangeEndValue(end, remaining, true);
        return;
    }
    progressTween = Engine::UITweens::FillAmount(galleryBookCoverImage, end, ProgressFillDuration);
    progressTween.SetTarget(galleryBookCoverImage->gameObject());
    progressTween.OnComplete([this] { progressTween = {}; });
}

void ResultStarsIncreaseController::UpdateBookVisual(bool isForced) {
    FillNewProgress();
    // Jumps the tween just started or redirected to its end, so a forced update shows the final
    // fill without animation.
    if (isForced) progressTween.Complete();
    if (startProgressText) {
        startProgressText->SetText(Core::Format(ProgressText, currentVisualStars, lockedFirstStarsGroupIndex));
    }
}

// Uses the same ascending scan as GetStarsBorders, but for the total passed in: borders 0, 50 and
// 120 with 55 stars return the group at 50.
const LevelGroupHelper::LevelGroup* ResultStarsIncreaseController::GroupOpenedBelow(int stars) {
    auto level = Services::Level();
    if (!level) return nullptr;
    const auto& groups = level->GroupHelper().GetLevelsGroups();
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].scoreNeed <= stars) continue;
        return i == 0 ? nullptr : &groups[i - 1];
    }
    return nullptr;
}

bool ResultStarsIncreaseController::CanShowNewGalleryPicture() {
    auto player = Services::PlayerData();
    const int stars = player ? player->Stars() : 0;
    // Compares the new saved total with the border found before payment. Going from 45 to 55 past
    // a border of 50 counts as crossed; refreshing the borders first would move the border on to
    // the next group and hide it.
    const bool crossed = stars >= lockedFirstStarsGroupIndex;
    if (auto screens = Services::Screen()) {
        if (auto result = screens->GetActiveScreen<ResultScreen>(ScreenType::Result)) {
            // Without a crossing an empty picture is set, while the notification count below is
            // left as it was.
            result->SetFirstGalleryPicture(crossed ? GetFirstPicture() : Engine::Ref<Engine::Sprite>());
        }
    }
    if (crossed && player) player->SetNewGalleryNotificationPicturesCount(GetFirstLockedGalleryPictureCount(stars));
    return crossed;
}

Engine::Ref<Engine::Sprite> ResultStarsIncreaseController::GetFirstPicture() {
    auto player = Services::PlayerData();
    const auto* group = GroupOpenedBelow(player ? player->Stars() : 0);
    auto surface = Data::CoffeeSurface();
    if (!group || group->levelsInfos.empty() || !surface) return {};
    // A failed picture lookup is logged and yields no picture, so the flight that asked for it
    // still goes on.
    try {
        auto icon = surface->GetPictureIcon(LevelInfoExtensions::GetSurfacePictureType(*group->levelsInfos.front()));
        return icon ? Engine::Sprite::Create(icon) : Engine::Ref<Engine::Sprite>();
    } catch (const Core::Exception& error) {
        Engine::Debug::LogError("[ResultStarsIncreaseController]: " + error.Message());
        return {};
    }
}

int ResultStarsIncreaseController::GetFirstLockedGalleryPictureCount(int stars) {
    const auto* group = GroupOpenedBelow(stars);
    return group ? static_cast<int>(group->levelsInfos.size()) : 0;
}

Engine::Tween ResultStarsIncreaseController::StarFlight(int index) {
    if (!visualMoneyTemplate || starsRoot.empty()) return {};
    auto star = Engine::Instantiate(visualMoneyTemplate, GameRoots::GuiRoot());
    star->SetActive(true);
    auto place = star->transform();
    // Start points are reused in turn when there are more stars than points: with 3 points, index
    // 3 begins at point 0 again.
    const auto& start = starsRoot[static_cast<size_t>(index) % starsRoot.size()];
    if (start) place->SetPosition(start->position());
    // Every star is created before the sequence plays, so zero scale keeps the later ones unseen
    // until their turn.
    place->SetLocalScale(Engine::Vector3::zero);
    const Engine::Vector3 landing = starSlotRoot ? starSlotRoot->position() : place->position();
    auto flight = Engine::Sequence::Create();
    flight.Append(Engine::TransformTweens::Scale(place, 1.0f, AppearStarDuration).SetEase(Engine::Ease::OutQuart))
        .Append(Engine::TransformTweens::Move(place, landing, FlightDuration).SetEase(Engine::Ease::OutQuart))
        .AppendCallback([this, star] {
            // The count moves on before the redraw, so text and cover include the star that has
            // just landed.
            ++currentVisualStars;
            UpdateBookVisual(false);
            if (star) Engine::Object::Destroy(star);
        });
    return flight;
}

void ResultStarsIncreaseController::FlightStarsToBook() {
    const bool crossed = CanShowNewGalleryPicture();
    // On a crossing only the stars that fill the book fly: from 45 to a border of 50 that is 5,
    // even if the reward was 10.
    const int count = std::max(0, crossed ? lockedFirstStarsGroupIndex - currentVisualStars : reward);
    flightSequence.Kill();
    flightSequence = Engine::Sequence::Create();
    flightSequence.SetLink(Engine::Ref<ResultStarsIncreaseController>(this));
    for (int i = 0; i < count; ++i) {
        // Insert lets flights overlap: star 4 starts at 0.4 s and lands at 1.0 s, after 0.2 s of
        // growing and 0.4 s of moving.
        if (auto flight = StarFlight(i)) flightSequence.Insert(static_cast<float>(i) * StarsInterval, flight);
    }
    if (crossed && vfxRoot) {
        auto effect = vfxRoot->transform();
        // Scaled to zero before the callback activates it, so the effect cannot flash at full
        // size. Being appended, it waits for the last landing.
        effect->SetLocalScale(Engine::Vector3::zero);
        flightSequence.AppendCallback([effect] {
            if (effect) effect->gameObject()->SetActive(true);
        });
        flightSequence.Append(
            Engine::TransformTweens::Scale(effect, 1.0f, BookEffectDuration).SetEase(Engine::Ease::OutBack));
        flightSequence.AppendInterval(BookEffectWait);
    }
    flightSequence.OnComplete([this] {
        flightSequence = {};
        if (adsIncreaseButton) adsIncreaseButton->gameObject()->SetActive(true);
        if (buttonNoThanks) buttonNoThanks->SetVisible(true);
        ReportFlightEnd(true);
    });
}

void ResultStarsIncreaseController::IncreaseReward() {
    auto levels = Data::Levels();
    const int extra = levels ? levels->StarsCountReward() : 0;
    // Saved before the check below, which reads the total from the player data and would otherwise
    // miss a border reached by the extra stars.
    if (auto player = Services::PlayerData()) player->SetStars(player->Stars() + extra);
    CanShowNewGalleryPicture();
    currentVisualStars += extra;
    ResultCurrencyIncreaseController::IncreaseReward();
}
