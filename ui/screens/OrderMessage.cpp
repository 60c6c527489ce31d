// Filling and hiding the order bubble.
#include "ui/screens/OrderMessage.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "game/levels/LevelInfoExtensions.h"
#include "gameplay/CoffeeService.h"

// Keeps a speech bubble in step with the coffee service and the current level. Initialize resets
// its look and size, and Hide hands back a shrinking tween. Between OnEnable and OnDisable a
// subscription calls ShowPreview, the same step Initialize uses, whenever the preview picture
// changes.
void OrderMessage::Initialize(const LevelInfo& level) {
    // A Hide still running would go on shrinking the bubble after the scale is put back below.
    Engine::TweenManager::KillByTarget(transform());
    if (auto coffee = Services::Coffee()) ShowPreview(*coffee);
    auto themes = Data::Themes();
    auto theme = themes ? themes->GetThemeInfoByType(LevelInfoExtensions::GetThemeType(level)) : nullptr;
    if (orderBack && theme) orderBack->SetColor(theme->backgroundColor);
    if (bonusRoot) bonusRoot->SetActive(level.isBonus);
    if (orderIcon) orderIcon->gameObject()->SetActive(!level.isBonus);
    transform()->SetLocalScale(cachedScale);
}

Engine::Tween OrderMessage::Hide() {
    return Engine::TransformTweens::Scale(transform(), 0.0f, HideDuration).SetEase(Engine::Ease::OutQuart);
}

void OrderMessage::ShowPreview(const CoffeeService& coffee) {
    if (orderIcon) orderIcon->SetSprite(coffee.CachedCurrentPreviewCup());
}

void OrderMessage::OnEnable() {
    auto coffee = Services::Coffee();
    if (!coffee) return;
    // Remembered so that OnDisable unsubscribes from this very service, whichever one
    // Services::Coffee gives by then.
    previewCoffee = coffee;
    previewToken = coffee->OnPreviewPictureChanged.Subscribe([this](CoffeeService& changed) { ShowPreview(changed); });
}

void OrderMessage::OnDisable() {
    if (auto coffee = previewCoffee.lock()) coffee->OnPreviewPictureChanged.Unsubscribe(previewToken);
    previewCoffee.reset();
}
