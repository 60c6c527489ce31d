// Playing elements one after another by their delays.
#include "ui/kit/DynamicElementsSequence.h"

#include "engine/input/Input.h"
#include "engine/objects/Transform.h"

namespace {

// Starts a list of elements together, letting their delays stagger them. Awake builds the tweens
// ahead of the first Play, which runs on enabling; CollectElements fills the list by walking the
// hierarchy recursively.
void CollectElements(const Engine::Ref<Engine::Transform>& node, std::vector<DynamicElementDelay>& found) {
    for (const auto& element : node->gameObject()->GetComponents<DynamicElement>()) found.push_back({element, 0.0f});
    for (const auto& child : node->GetChildren()) CollectElements(child, found);
}

}  // namespace

void DynamicElementsSequence::Awake() {
    for (const auto& entry : dynamicElementDelays) {
        if (entry.animationTween) entry.animationTween->Initialize();
    }
}

void DynamicElementsSequence::Update() {
    if (Engine::Input::GetKeyUp(Engine::KeyCode::P)) Play();
}

void DynamicElementsSequence::Play() {
    for (const auto& entry : dynamicElementDelays) {
        if (!entry.animationTween) continue;
        // Done for the element before its delay begins, so it waits at its start values.
        entry.animationTween->ForceSetTargetValue(AnimationTargetValueType::Start);
        // With a commonDelay of 0.2 and an own delay of 0.3, the element begins after 0.5 seconds.
        entry.animationTween->Animate(AnimationTargetValueType::Target).SetDelay(commonDelay + entry.delay);
    }
}

void DynamicElementsSequence::FindAllDynamicElements() {
    dynamicElementDelays.clear();
    CollectElements(transform(), dynamicElementDelays);
}
