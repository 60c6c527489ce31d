// Scaling a button under the pointer.
#include "ui/kit/ButtonScaleBehaviour.h"

#include "core/errors/Exception.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/Data.h"

// Pointer events only choose a scale type; ScaleTo looks up its entry and replaces the running
// tween, so the latest event wins.
void ButtonScaleBehaviour::OnPointerDown(Engine::EventSystems::PointerEventData&) { ScaleTo(pointerDownScale); }

void ButtonScaleBehaviour::OnPointerUp(Engine::EventSystems::PointerEventData&) { ScaleTo(pointerUpScale); }

// Lets the button out when a pressed pointer slides off it.
void ButtonScaleBehaviour::OnPointerExit(Engine::EventSystems::PointerEventData&) { ScaleTo(pointerUpScale); }

void ButtonScaleBehaviour::ScaleTo(ScaleType type) {
    auto scales = Data::Scales();
    auto data = scales ? scales->GetScaleData(type) : Engine::Ref<ScaleData>();
    if (!data)
        throw Core::KeyNotFoundException("The scales data has no entry for the scale type " +
                                         std::string(Core::EnumName(type)) + ".");
    // Comes after the lookup, so a missing entry throws with the running scale untouched, and
    // before the new tween, so two never drive the same transform.
    Engine::TweenManager::KillByTarget(transform(), false);
    const Engine::Vector2 scale = data->scale;
    // The depth follows the width, so a flat button keeps its proportions in three dimensions.
    Engine::TransformTweens::Scale(transform(), Engine::Vector3(scale.x, scale.y, scale.x), data->duration)
        .SetEase(data->ease);
}

// Stops a running scale from outliving the button.
void ButtonScaleBehaviour::OnDestroy() { Engine::TweenManager::KillByTarget(transform(), false); }
