// Building blocks of the tool widgets' templates: a column that stacks rows, and a copy of a widget template
// placed in it.
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"

namespace UaMenu::V2::Parts {

// A root of the given height whose children stack from the top at full width.
Engine::Ref<Engine::GameObject> Column(const char* name, float height);

// A copy of the template at templateName under parent, active; its component View (none without the template).
template <class View>
Engine::Ref<View> Part(const Engine::Ref<Engine::GameObject>& parent, const char* templateName) {
    auto original = Engine::Resources::Load<Engine::GameObject>(templateName);
    if (!original) return {};
    auto copy = Engine::Instantiate(original, parent->transform());
    copy->SetActive(true);
    return copy->GetComponent<View>();
}

}  // namespace UaMenu::V2::Parts
