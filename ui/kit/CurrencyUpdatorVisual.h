// A currency counter whose gains fly in: icons pop up around the appear root, fly to the counter, and the label
// takes the saved value when the last one lands.
#pragma once

#include "core/events/Event.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "ui/kit/CurrencyUpdator.h"

class CurrencyUpdatorVisual : public CurrencyUpdator {
public:
    static constexpr float StarsSoundTime = 0.1f;  // seconds into the flight

    CurrencyUpdatorVisual() = default;
    // A copy shows the same settings; subscribers and flights stay with the original.
    CurrencyUpdatorVisual(const CurrencyUpdatorVisual& original);

    Core::Event<> OnFlightStart;
    Core::Event<> OnFlightEnd;

    // Set on the template.
    Engine::Ref<Engine::Transform> visualCurrencyAppearRoot;  // where the icons appear
    Engine::Ref<Engine::Transform> flightRoot;                // where they fly to
    Engine::Ref<Engine::GameObject> visualMoneyTemplate;      // the icon
    bool isCountObjectsByCurrency = false;                    // one icon per unit gained, else countVisualMoney
    int countVisualMoney = 10;
    float appearDuration = 0.5f;      // seconds
    float flightDuration = 0.5f;      // seconds
    float radiusAppearMoney = 0.65f;  // world units around the appear root

    Engine::Ref<Engine::Transform> AppearMoneyRoot() const { return visualCurrencyAppearRoot; }
    void SetAppearRoot(Engine::Ref<Engine::Transform> root) { visualCurrencyAppearRoot = std::move(root); }

    // No gain, or forced: the counter's own behaviour, then OnFlightEnd at once. A gain: OnFlightStart, the
    // icons' flight with its sound, then a light haptic, the saved value on the label, a bounce and OnFlightEnd.
    void SetActualValue(int value, bool isForced) override;

private:
    void Fly(int gain);
    Engine::Sequence IconFlight();
};
