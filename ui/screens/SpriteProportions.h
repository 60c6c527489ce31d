// Fitting an image to its sprite: the image keeps its width and takes the height of the sprite's proportions.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace SpriteProportions {

// Nothing for a missing image or sprite, or a sprite without width.
inline void KeepWidth(const Engine::Ref<Engine::UI::Image>& image, const Engine::Ref<Engine::Sprite>& sprite) {
    if (!image || !sprite || sprite->rect().width <= 0.0f) return;
    auto rect = image->gameObject()->GetComponent<Engine::RectTransform>();
    if (!rect) return;
    const float width = rect->sizeDelta().x;
    rect->SetSizeDelta(Engine::Vector2(width, width * sprite->rect().height / sprite->rect().width));
}

}  // namespace SpriteProportions
