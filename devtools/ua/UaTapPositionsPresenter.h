// Shows where the finger is while the screen is touched: a marker from the UA cross template under the interface
// root, following the primary pointer, removed when it is released (so recorded creatives show the taps).
#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"

class UaTapPositionsPresenter : public Engine::SceneComponent {
public:
    UaTapPositionsPresenter() = default;
    // A copy shows its own marker.
    UaTapPositionsPresenter(const UaTapPositionsPresenter& original)
        : SceneComponent(original), crossTemplate(original.crossTemplate) {}

    Engine::Ref<Engine::GameObject> ActiveCross() const { return activeCross; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override { HideCross(); }

private:
    void HideCross();

    Engine::Ref<Engine::GameObject> crossTemplate;
    Engine::Ref<Engine::GameObject> activeCross;
};
