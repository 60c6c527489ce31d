// Building blocks of the interface templates: a rectangle under a parent, and a centred label on it.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace TemplateElements {

// A new object of that size under parent, its pivot at position from the anchor point (the middle unless given).
inline Engine::Ref<Engine::RectTransform> Rect(const Engine::Ref<Engine::GameObject>& parent, std::string name,
                                               Engine::Vector2 size, Engine::Vector2 position = Engine::Vector2::zero,
                                               Engine::Vector2 anchor = Engine::Vector2(0.5f, 0.5f)) {
    auto rect = Engine::GameObject::Create(std::move(name))->AddComponent<Engine::RectTransform>();
    rect->transform()->SetParent(parent->transform(), false);
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Centred text in the default font that takes no pointer.
inline Engine::Ref<Engine::UI::Text> Label(const Engine::Ref<Engine::RectTransform>& rect, const std::string& text,
                                           int size, Engine::Color color) {
    auto label = rect->gameObject()->AddComponent<Engine::UI::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace TemplateElements
