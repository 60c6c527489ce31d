// Filling and hiding the order bubble.
#include "ui/screens/OrderMessage.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/Data.h"
#include "game/levels/LevelInfoExtensions.h"

void OrderMessage::Initialize(const LevelInfo& level) {
    Engine::TweenManager::KillByTarget(transform());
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
