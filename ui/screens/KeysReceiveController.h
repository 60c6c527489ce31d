// The key counter: three slots that fill from the saved keys, reveal a slot when a collected key has flown in,
// and hide once every cup and pitcher is owned. Used by the game screen, the menu and the key pick-up.
#pragma once

#include <array>

#include "core/events/Event.h"
#include "engine/math/Vector3.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class KeysReceiveController : public Engine::SceneComponent {
public:
    static constexpr int SlotCount = 3;
    static constexpr float RevealDuration = 0.15f;  // seconds for a revealed icon to grow from 0 to 1
    static constexpr float ConfettiSeconds = 5.0f;

    struct KeyImage {
        Engine::Ref<Engine::UI::Image> backKey;   // the slot's back
        Engine::Ref<Engine::UI::Image> keyImage;  // the key icon
    };

    // Set in the template.
    Engine::Ref<Engine::GameObject> keysRoot;
    std::array<KeyImage, SlotCount> keys;

    // Visible while keys were ever shown or a key is in play, and not every game item is owned; then the first
    // (saved keys) slots show at once and the others are empty.
    void Initialize();
    // A sequence that plays flight, then reveals slot keyNumber (1 to 3; above 3 reveals 3) animated.
    Engine::Sequence ReceivedKey(int keyNumber, const Engine::Tween& flight);
    // The world point a key at keyPosition must fly to so that, seen by the game camera, it meets slot keyNumber's
    // icon: the icon's viewport point at the key's distance from the game camera.
    Engine::Vector3 GetKeyFlightPosition(int keyNumber, Engine::Vector3 keyPosition) const;
    // Shows slot keyNumber's icon (1 to 3, clamped): at once with its back, or growing in with the back shown at
    // the end and a confetti burst at the icon.
    void RevealSlot(int keyNumber, bool animated);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void HandleGameItemUnlocked();
    const KeyImage* Slot(int keyNumber) const;

    Core::ScopedSubscription unlockSubscription;
};
