// One cell of a collection grid: the item's icon in its lock, owned or in-use look; it appears by scaling and
// fading in and cannot be pressed until it has appeared.
#pragma once

#include <functional>

#include "core/enums/EnumNames.h"
#include "core/events/Delegate.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

class CollectionItem : public Engine::SceneComponent {
public:
    enum class State {
        None = 0,
        Lock = 1,
        Inactive = 2,
        Active = 3,
    };

    CollectionItem() = default;
    // Copies keep the template references; the selection action and the listener stay with the original.
    CollectionItem(const CollectionItem& original);

    // Set on the template.
    Engine::Ref<Engine::CanvasGroup> fader;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::GameObject> lockLook;
    Engine::Ref<Engine::GameObject> activeLook;
    Engine::Ref<Engine::GameObject> inactiveLook;

    void Initialize(Engine::Ref<Engine::Sprite> itemIcon, State defaultState, std::function<void()> onSelected);
    // Pressable unless Lock; the look of the state; the icon only when owned.
    void SetState(State state);
    // Cuts what runs, then after delay scales 0 -> 1 in scaleInDuration while fading in over fadeOutDuration;
    // not pressable until both are done.
    void SetVisualAppear(float appearDelay, float scaleInDuration, float fadeOutDuration);
    // After delay, to bounceScale and back to 1, each half in duration.
    void ShowVisualActive(float delay, Engine::Vector3 bounceScale, float duration);
    void ItemButton_OnClick();

    State CurrentState() const { return currentState; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StopTweens();

    std::function<void()> onSelectedCallback;
    State currentState = State::None;
    Core::SubscriptionToken clickToken;
};

BREWDOCK_ENUM_MEMBERS(CollectionItem::State, None, Lock, Inactive, Active)
