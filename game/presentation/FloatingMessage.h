// A praise text floating up on the interface; pooled, so hiding gives it back to its pool.
#pragma once

#include <functional>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

class FloatingMessage : public Engine::SceneComponent {
public:
    // Set on the template: shown while the message shows.
    Engine::Ref<Engine::GameObject> vfxRoot;
    // The message type's hide timing; Show sets them from the floating-message data.
    float hideDuration = 0.0f;
    Engine::Ease easeHide = Engine::Ease::Linear;

    // While showing: called once when the message has hidden and gone back to its pool.
    void SetOnHideCallback(std::function<void()> callback) { onHideCallback = std::move(callback); }
    bool IsShowing() const { return static_cast<bool>(onHideCallback); }

    // Stops the message's running animation and shrinks it away over hideDuration; then hides vfxRoot, returns
    // the object to its pool and calls the hide callback once. A message that is not showing does nothing.
    void Hide();

protected:
    // Disabling (a screen closing, the pool taking it back) hides a showing message.
    void OnDisable() override { Hide(); }

private:
    void Finish();

    std::function<void()> onHideCallback;
    Engine::Sequence hideSequence;
};
