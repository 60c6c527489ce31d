// A liquid button's colour, selection, blink and tap.
#include "ui/screens/LiquidButton.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UITweens.h"

// Dresses one button for a liquid and runs its blink as an endless tween. The tween's target is
// animationRoot, which is how a later SetBlink finds and kills it. Initialize supplies the liquid,
// the tap action and the colour a blink returns to, so it has to run before any blink or tap.
// isBlinking holds the wanted state and outlives a disable, which lets OnEnable restart the blink.
// The copy leaves clickToken empty, and its own OnEnable fills it.
LiquidButton::LiquidButton(const LiquidButton& original)
    : SceneComponent(original),
      liquidColorImage(original.liquidColorImage),
      button(original.button),
      selectedImage(original.selectedImage),
      animationRoot(original.animationRoot),
      shineRoot(original.shineRoot),
      liquidType(original.liquidType),
      onClick(original.onClick),
      cachedColor(original.cachedColor),
      isBlinking(original.isBlinking),
      canBlinked(original.canBlinked) {}

void LiquidButton::Initialize(LiquidType liquid, Engine::Color color, std::function<void(LiquidType)> action) {
    liquidType = liquid;
    if (liquidColorImage) liquidColorImage->SetColor(color);
    cachedColor = color;
    onClick = std::move(action);
}

void LiquidButton::RefreshSelectedState(LiquidType liquid) {
    if (selectedImage) selectedImage->SetActive(liquid == liquidType);
}

void LiquidButton::SetBlink(bool on) {
    // Comes before the colour is read below: the kill puts the resting colour back, so a restart
    // doesn't lighten an already lightened colour.
    if (animationRoot) Engine::TweenManager::KillByTarget(animationRoot);
    if (shineRoot) shineRoot->SetActive(on);
    isBlinking = on;
    if (!on || !animationRoot || !liquidColorImage) return;
    const Engine::Color from = liquidColorImage->color();
    // Each channel covers a tenth of its distance to 1: 0.5 becomes 0.5 + 0.5 * 0.1 = 0.55, while
    // 1 stays 1. Alpha is kept.
    const Engine::Color lighter(from.r + (1.0f - from.r) * BlinkWhiteShare, from.g + (1.0f - from.g) * BlinkWhiteShare,
                                from.b + (1.0f - from.b) * BlinkWhiteShare, from.a);
    auto image = liquidColorImage;
    auto root = animationRoot;
    const Engine::Color rest = cachedColor;
    Engine::Sequence::Create()
        .Append(Engine::UITweens::ToColor(image, lighter, BlinkDuration).SetEase(Engine::Ease::OutBounce))
        .Join(Engine::TransformTweens::Scale(root, BlinkRootScale, BlinkDuration).SetEase(Engine::Ease::OutBounce))
        .Join(Engine::TransformTweens::Scale(image->transform(), BlinkImageScale, BlinkDuration)
                  .SetEase(Engine::Ease::OutBounce))
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetTarget(root)
        .OnKill([image, root, rest] {
            if (!image) return;
            image->SetColor(rest);
            image->transform()->SetLocalScale(Engine::Vector3::one);
            if (root) root->SetLocalScale(Engine::Vector3::one);
        });
}

void LiquidButton::Click() {
    if (onClick) onClick(liquidType);
    // Comes after the action, so the tapped button ends up not blinking even if the action started
    // its blink.
    SetBlink(false);
}

void LiquidButton::OnEnable() {
    if (button) clickToken = button->onClick().AddListener([this] { Click(); });
    if (isBlinking) SetBlink(true);
}

void LiquidButton::OnDisable() {
    if (button && clickToken) button->onClick().RemoveListener(clickToken);
    clickToken = {};
}

void LiquidButton::OnDestroy() { SetBlink(false); }
