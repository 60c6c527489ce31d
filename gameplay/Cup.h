// A cup on the tray or on the preview stand; it knows which kind of cup it is so the surface can pick its settings.
#pragma once

#include "engine/objects/SceneComponent.h"
#include "gameplay/CupType.h"

class Cup : public Engine::SceneComponent {
public:
    // Stores the type; called by whoever instantiates a cup template.
    void Initialize(CupType type) { cupType = type; }

    CupType GetCupType() const { return cupType; }
    void SetCupType(CupType type) { cupType = type; }

private:
    CupType cupType = CupType::Default;
};
