// Group settings combined up the hierarchy.
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Calls visit(group) for each enabled group from the object up, stopping after one that ignores its parents or
// when visit returns false.
template <class Visit>
void ForEachGroupUp(const Ref<GameObject>& object, Visit&& visit) {
    const GameObject* live = object.Get();
    for (Transform* at = live ? live->transform().Get() : nullptr; at; at = at->parent().Get()) {
        auto group = at->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!visit(*group) || group->ignoreParentGroups()) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float value) { groupAlpha = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

float CanvasGroup::AlphaOf(const Ref<GameObject>& object) {
    float product = 1.0f;
    ForEachGroupUp(object, [&](const CanvasGroup& group) {
        product *= group.alpha();
        return true;
    });
    return product;
}

bool CanvasGroup::IsInteractable(const Ref<GameObject>& object) {
    bool result = true;
    ForEachGroupUp(object, [&](const CanvasGroup& group) {
        result = group.interactable();
        return result;
    });
    return result;
}

bool CanvasGroup::BlocksRaycasts(const Ref<GameObject>& object) {
    bool result = true;
    ForEachGroupUp(object, [&](const CanvasGroup& group) {
        result = group.blocksRaycasts();
        return result;
    });
    return result;
}

}  // namespace Engine
