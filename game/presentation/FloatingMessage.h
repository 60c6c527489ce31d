// A praise text floating up on the interface: it fades and grows in, stays, then fades and shrinks away, and goes
// back to its pool. Pooled, so one instance shows many messages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/presentation/FloatingMessagesData.h"

class FloatingMessage : public Engine::SceneComponent {
public:
    using Type = FloatingMessagesData::Type;

    // Seconds the type's effect stays under vfxRoot.
    static constexpr float EffectLifetime = 1.3f;
    // The verdicts' maximum font size on a screen this many pixels wide.
    static constexpr float VerdictFontSize = 165.0f;
    static constexpr float ReferenceScreenWidth = 1080.0f;

    // Set on the template.
    Engine::Ref<Engine::UI::Text> label;      // with best fit, so its maximum size bounds the text
    Engine::Ref<Engine::GameObject> vfxRoot;  // shown while the message shows; the type's effect is made under it
    std::vector<Engine::Ref<Engine::GameObject>> emojis;  // one, chosen once per instance, is shown

    // The hide timing of the type shown last; Show sets them from the floating-message data.
    float hideDuration = 0.0f;
    Engine::Ease easeHide = Engine::Ease::Linear;

    // Shows the text: from invisible and scale 0, fades in and grows to 1 over the type's appear duration (the
    // show ease), stays for its show duration, then fades out and shrinks away (the hide ease); then hides
    // vfxRoot, goes back to its pool and calls onHideCallback once. The label's maximum font size is the
    // template's, or GetFontSize() for the two verdicts; the type's effect, if any, stays 1.3 s (scaled time). An
    // older animation of this message is killed first, so it never hides the new one. Timings come from
    // Data::FloatingMessages, or the default settings without it.
    void Show(Type type, const std::string& message, std::function<void()> onHideCallback);
    // Stops the message's animation and fades and shrinks it away over hideDuration; then hides vfxRoot, returns
    // the object to its pool and calls the hide callback once. A message that is not showing does nothing; one on
    // an inactive object finishes at once.
    void Hide();
    void SetVisibleVfx(bool visible);

    // Screen width in pixels x 165 / 1080: 165 on a 1080-pixel-wide screen.
    static float GetFontSize();

    // While showing: called once when the message has hidden and gone back to its pool.
    void SetOnHideCallback(std::function<void()> callback) { onHideCallback = std::move(callback); }
    bool IsShowing() const { return static_cast<bool>(onHideCallback); }
    Type MessageType() const { return type; }
    // The label's maximum font size on the template.
    float CachedFontSize() const { return cachedFontSize; }

protected:
    // Once per instance: finds the group on the object, keeps the label's maximum font size and picks the emoji.
    void Awake() override;
    // Disabling (a screen closing, the pool taking it back) hides a showing message.
    void OnDisable() override { Hide(); }

private:
    void Finish();

    Type type = Type::None;
    Engine::Ref<Engine::CanvasGroup> group;
    float cachedFontSize = 0.0f;
    std::function<void()> onHideCallback;
    Engine::Sequence sequence;
};
