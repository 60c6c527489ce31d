// Growing, shrinking and colouring the coffee stand.
#include "gameplay/CoffeeBackgroundController.h"

#include <algorithm>
#include <string>

#include "core/enums/EnumNames.h"
#include "engine/loop/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"

// Scales two stand objects between a normal and a grown size and tints them by the level's theme.
// Awake clones the material first, so ChangeTheme colours this stand's copy and not the original.
// SetVisibleBackground sends each stand through ScaleStand with its own tweener, whose activity
// decides between a new tween and a retargeted one.
void CoffeeBackgroundController::Awake() {
    if (!backStandRenderer || !backStandRenderer->sharedMaterial()) return;
    standMaterial = backStandRenderer->sharedMaterial()->Clone();
    backStandRenderer->SetSharedMaterial(standMaterial);
    if (standRenderer) standRenderer->SetSharedMaterial(standMaterial);
}

void CoffeeBackgroundController::OnEnable() {
    auto level = Services::Level();
    // With no level service at this moment nothing is subscribed, and theme changes go unnoticed
    // until the component is enabled again.
    if (!level) return;
    themeToken = level->OnThemeChanged.Subscribe([this](LevelService& service) { HandleThemeChanged(service); });
    HandleThemeChanged(*level);
}

void CoffeeBackgroundController::OnDisable() {
    if (auto level = Services::Level()) level->OnThemeChanged.Unsubscribe(themeToken);
    themeToken = {};
}

void CoffeeBackgroundController::HandleThemeChanged(LevelService& service) {
    if (isCheckChangedTheme) ChangeTheme(service.CurrentThemeType());
}

void CoffeeBackgroundController::Initialize() {
    // Calling this while a stand is grown would record the grown scale as normal, and the stand
    // would no longer shrink.
    if (backStandCoffee) backStandCoffeeScaleBackStart = backStandCoffee->transform()->localScale();
    if (standCoffee) standCoffeeScaleBackStart = standCoffee->transform()->localScale();
}

void CoffeeBackgroundController::SetVisibleBackground(bool isVisible, bool isForced) {
    ScaleStand(backStandCoffee, isVisible ? backStandCoffeeScaleBack : backStandCoffeeScaleBackStart, backStandTweener,
               isVisible, isForced);
    ScaleStand(standCoffee, isVisible ? standCoffeeScaleBack : standCoffeeScaleBackStart, standTweener, isVisible,
               isForced);
}

void CoffeeBackgroundController::ScaleStand(const Engine::Ref<Engine::GameObject>& stand, Engine::Vector3 target,
                                            Engine::Tweener<Engine::Vector3>& tweener, bool isVisible, bool isForced) {
    if (!stand) return;
    if (!tweener.IsActive()) {
        const float duration = isForced ? 0.0f : (isVisible ? SetBackgroundDuration : SetNormalDuration);
        tweener = Engine::TransformTweens::Scale(stand->transform(), target, duration);
        tweener.SetTarget(gameObject());
        Engine::Tweener<Engine::Vector3>* slot = &tweener;
        Engine::Ref<CoffeeBackgroundController> self(this);
        // The slot points at a member of this component, so it is written only while self still
        // refers to a live one.
        tweener.OnComplete([self, slot] {
            if (self) *slot = {};
        });
        return;
    }
    // Retargeted, not restarted from where it stands; a shrink gets what is left of its own short length.
    float duration = isForced ? 0.0f : (isVisible ? SetBackgroundDuration : SetNormalDuration - tweener.Elapsed());
    // A shrink requested 0.04 s into a run gets 0.1 - 0.04 = 0.06 s; one requested 0.5 s into
    // growing gives -0.4, raised to 0.
    duration = std::max(0.0f, duration);
    // The false keeps the tween's original start value.
    tweener.ChangeEndValue(target, duration, false);
}

void CoffeeBackgroundController::ChangeTheme(ThemeType theme) {
    std::shared_ptr<ThemeInfo> info = Data::Themes() ? Data::Themes()->GetThemeInfoByType(theme) : nullptr;
    if (!info) {
        Engine::Debug::LogError(
            "[CoffeeBackgroundController]: no theme " + Core::EnumName(theme) + "; the stand keeps its colours.",
            Engine::Ref<Engine::Object>(this));
        return;
    }
    // Null when Awake found no back renderer or no material on it; the missing theme above is
    // logged even then.
    if (!standMaterial) return;
    standMaterial->SetColor("_MainColor", info->backgroundColor);
    standMaterial->SetColor("_ShadowColor", info->backgroundShadowColor);
}
