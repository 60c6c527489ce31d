// The game's remote-configuration record: the A/B-test service fills it by property name; its defaults apply until
// and unless the server sends other values.
#pragma once

#include <string>

#include "gameplay/DistortionType.h"
#include "gameplay/PourHelpType.h"
#include "gameplay/StickControlType.h"

// The keys the gameplay data assets receive at start-up (GameManager::SetData); the ad, level, café,
// collection and rate-us keys join with their assets.
class AdvertisingAbTestData {
public:
    static constexpr const char* DefaultLiquidsParams =
        "{\"distortionInner\":0.98,\"distortionOuter\":0.0,\"distortionRadiusDecrease\":3.0,"
        "\"distortionSpeed\":12.0,\"brushSize\":0.5}";

    bool isEnabledWashOut = true;
    float washOutSpeed = 0.3f;
    float resultPercentMultiplier = 1.02f;
    std::string defaultCommonLiquidsParams = DefaultLiquidsParams;  // JSON text
    std::string defaultChocolateLiquidsParams = DefaultLiquidsParams;
    std::string defaultHoneyLiquidsParams = DefaultLiquidsParams;
    float pitcherSlopeTime = 0.2f;
    bool shouldDisplayPreviewMask = true;
    int defaultPitcherMovementType = 1;                          // a PitcherMoveType value: FingerMove
    std::string defaultPitcherOffset = "{\"x\":-50,\"y\":150}";  // JSON text
    float distortionTimeScale = 90.0f;
    float progressToContinue = 0.3f;
    PourHelpType pourHelp = PourHelpType::RestrictStartOutOfMask;  // by name in the JSON form
    StickControlType stickControl = StickControlType::Tap;
    DistortionType distortionType = DistortionType::ClampedSpread;
    bool autoHelpEnabled = true;
    float autoHelpArea = 0.02f;
    float autoHelpRadius = 0.01f;
    int autoHelpSteps = 3;
    int autoHelpForce = 10;
};
