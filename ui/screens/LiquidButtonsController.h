// The game screen's row of liquid buttons, in the order of the level's liquids, with the blinking hint moved to
// the first liquid not yet almost filled.
#pragma once

#include <functional>
#include <vector>

#include "core/events/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "gameplay/LiquidType.h"
#include "ui/screens/LiquidButton.h"

class LiquidButtonsController : public Engine::SceneComponent {
public:
    static constexpr float AppearStep = 0.1f;  // seconds between two buttons appearing

    // The button template; when the scene gives none it is loaded from Paths::Common::LiquidButton.
    Engine::Ref<Engine::GameObject> buttonTemplate;

    const std::vector<Engine::Ref<LiquidButton>>& Buttons() const { return buttons; }

    // One button per liquid as the row's last children, coloured by the liquid data's button colour; a tap stops
    // every blink, then calls onClick with the liquid.
    void InitializeButtons(const std::vector<LiquidType>& liquids, std::function<void(LiquidType)> onClick);
    // Destroys every button's object (at the end of the frame) and empties the list.
    void ClearButtons();
    void RefreshButtonsSelectedState(LiquidType liquid);
    void DisableBlinkAllButtons();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleAlmostFilled(LiquidType liquid);
    void HandleReset();

    std::vector<Engine::Ref<LiquidButton>> buttons;
    // Scoped, so a row freed without being disabled leaves the static events too.
    Core::ScopedSubscription almostFilledSubscription;
    Core::ScopedSubscription resetSubscription;
};
