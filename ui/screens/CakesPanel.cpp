// The key counter's appearing, spending and hiding.
#include "ui/screens/CakesPanel.h"

#include <algorithm>
#include <utility>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweens.h"
#include "game/flow/Services.h"

namespace {

// Runs the key counter's animations as tweens that target the panel's own object, so one
// KillByTarget stops them before a new show or hide and on destroy. Show resets the icons, fades
// in and then reads the player's keys into activeCakesCount; spending lowers that count at once
// and shrinks the icon at the new index. Hide shrinks the icons the count still covers, then fades
// and resets. Missing player data counts as 0 keys.
int HeldKeys() {
    auto player = Services::PlayerData();
    return player ? player->Keys() : 0;
}

}  // namespace

void CakesPanel::OnDestroy() { Engine::TweenManager::KillByTarget(gameObject()); }

// Sequences here start from this one, which is what lets KillByTarget find them.
Engine::Sequence CakesPanel::Owned() {
    auto sequence = Engine::Sequence::Create();
    sequence.SetTarget(gameObject());
    return sequence;
}

void CakesPanel::Reset() {
    if (fader) fader->SetAlpha(0.0f);
    for (const auto& icon : cakesIcons) {
        if (!icon) continue;
        icon->gameObject()->SetActive(true);
        icon->transform()->SetLocalScale(Engine::Vector3::zero);
    }
}

void CakesPanel::Show(std::function<void()> callback) {
    // A hide still running would take the icons away again.
    Engine::TweenManager::KillByTarget(gameObject());
    activeCakesCount = 0;
    Reset();
    ShowAnimation(std::move(callback));
}

// When this cuts off a show still in its fade, the count is 0 and no icon is shrunk.
void CakesPanel::Hide(std::function<void()> callback) {
    Engine::TweenManager::KillByTarget(gameObject());
    HideAnimation(std::move(callback));
}

Engine::Sequence CakesPanel::ShowAnimation(std::function<void()> callback) {
    auto sequence = Owned();
    sequence.Append(FadeInAnimation());
    // Counted after the fade, so a key spent meanwhile is never grown.
    sequence.AppendCallback([this, callback = std::move(callback)] {
        // Capped by the icons there are: 5 keys with 3 icons give 3.
        activeCakesCount = std::min(HeldKeys(), static_cast<int>(cakesIcons.size()));
        // This is a new sequence started from the callback, so the one ShowAnimation returns does
        // not wait for the icons to grow.
        CakesShowingAnimation().AppendCallback([callback] {
            if (callback) callback();
        });
    });
    return sequence;
}

Engine::Sequence CakesPanel::HideAnimation(std::function<void()> callback) {
    auto sequence = Owned();
    sequence.Append(CakesHidingAnimation(activeCakesCount));
    // Cleared after the shrinking tweens were built from it, so a spend during the hide finds no
    // icon to shrink twice.
    activeCakesCount = 0;
    sequence.Append(FadeOutAnimation());
    sequence.AppendCallback([this, callback = std::move(callback)] {
        Reset();
        if (callback) callback();
    });
    return sequence;
}

Engine::Tween CakesPanel::FadeInAnimation() {
    // Without a fader a pause of the same length takes its place, so the steps that follow keep
    // their timing.
    if (!fader) return Owned().AppendInterval(fadeInDuration);
    return Engine::UITweens::Fade(fader, 1.0f, fadeInDuration).SetEase(fadeInCurve).SetTarget(gameObject());
}

Engine::Tween CakesPanel::FadeOutAnimation() {
    if (!fader) return Owned().AppendInterval(fadeOutDuration);
    return Engine::UITweens::Fade(fader, 0.0f, fadeOutDuration).SetEase(fadeOutCurve).SetTarget(gameObject());
}

Engine::Sequence CakesPanel::CakesShowingAnimation() {
    auto sequence = Owned();
    for (int k = 0; k < activeCakesCount; ++k) {
        // With the default times, icon 2 starts at 0.2 s and is full at 0.5 s.
        const float start = static_cast<float>(k) * cakesTimeOffset;
        sequence.Insert(start, CakeScaleUpAnimation(k));
        const auto effect =
            k < static_cast<int>(cakesEffects.size()) ? cakesEffects[k] : Engine::Ref<Engine::GameObject>();
        sequence.InsertCallback(start + cakeScaleUpDuration, [effect] {
            if (!effect) return;
            // Switching off first makes an effect that is already active start again.
            effect->SetActive(false);
            effect->SetActive(true);
        });
    }
    return sequence;
}

Engine::Sequence CakesPanel::CakesHidingAnimation(int count) {
    auto sequence = Owned();
    count = std::min(count, static_cast<int>(cakesIcons.size()));
    for (int j = 0; j < count; ++j) {
        // For a count of 3, icons 2, 1 and 0 start at 0, 1 and 2 offsets.
        sequence.Insert(static_cast<float>(j) * cakesTimeOffset, CakeScaleDownAnimation(count - 1 - j));
    }
    return sequence;
}

Engine::Tween CakesPanel::CakeScaleUpAnimation(int index) {
    const auto& icon = cakesIcons.at(static_cast<size_t>(index));
    return Engine::TransformTweens::Scale(icon->transform(), 1.0f, cakeScaleUpDuration)
        .SetEase(cakeScaleUpCurve)
        .SetTarget(gameObject());
}

Engine::Tween CakesPanel::CakeScaleDownAnimation(int index) {
    const auto& icon = cakesIcons.at(static_cast<size_t>(index));
    return Engine::TransformTweens::Scale(icon->transform(), 0.0f, cakeScaleDownDuration)
        .SetEase(cakeScaleDownCurve)
        .SetTarget(gameObject());
}

// The result tells whether a key was taken, not whether an icon shrank: a key spent during the
// fade has no icon yet.
bool CakesPanel::TrySpendCake() {
    auto player = Services::PlayerData();
    if (!player || player->Keys() <= 0) return false;
    player->SetKeys(player->Keys() - 1);
    TryHideLastCake();
    return true;
}

bool CakesPanel::TryHideLastCake() {
    if (activeCakesCount < 1) return false;
    // Lowered first, so the count becomes the last shown icon's index: 3 shown turns into 2, which
    // is icon 2.
    --activeCakesCount;
    if (activeCakesCount < static_cast<int>(cakesIcons.size())) CakeScaleDownAnimation(activeCakesCount);
    return true;
}
