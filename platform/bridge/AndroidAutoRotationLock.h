// Makes the game follow the device's auto-rotate switch: with the switch off the screen keeps its orientation,
// with it on the orientations the game allowed at start are allowed again. Re-applied whenever focus returns.
#pragma once

#include "engine/objects/SceneComponent.h"

namespace Modules::General {

// Kept across scene loads; made once, at start-up, only when the game allows more than one orientation.
class AndroidAutoRotationLock final : public Engine::SceneComponent {
public:
    static constexpr const char* ObjectName = "AndroidAutoRotationLock";

    // With the switch on, the remembered permissions come back; with it off, all four are turned off. A failing
    // Java call leaves the permissions as they were and reaches the caller.
    void UpdateAutoRotation();

    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeLeft = false;
    bool autorotateToLandscapeRight = false;

protected:
    // Survives scene loads, remembers the screen's four permissions and applies the rule.
    void Awake() override;
    // Gaining focus applies the rule again (a change of the switch takes effect then); losing it does nothing.
    void OnApplicationFocus(bool focused) override;
};

}  // namespace Modules::General
