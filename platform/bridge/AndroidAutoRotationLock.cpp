// The permissions are remembered once, so turning them all off never loses what the game allowed.
#include "platform/bridge/AndroidAutoRotationLock.h"

#include "engine/loop/Screen.h"
#include "platform/bridge/AndroidScreenOrientationUtility.h"

namespace Modules::General {

// Remembers which orientations the screen allowed at the start, then masks them with the device's
// switch at start-up and at each return of focus. The four reads must come before the first
// update, which writes the same screen settings: reading them after a switched-off update would
// store four falses, and no orientation could ever come back.
void AndroidAutoRotationLock::Awake() {
    Engine::Object::DontDestroyOnLoad(gameObject());
    autorotateToPortrait = Engine::Screen::autorotateToPortrait();
    autorotateToPortraitUpsideDown = Engine::Screen::autorotateToPortraitUpsideDown();
    autorotateToLandscapeLeft = Engine::Screen::autorotateToLandscapeLeft();
    autorotateToLandscapeRight = Engine::Screen::autorotateToLandscapeRight();
    UpdateAutoRotation();
}

void AndroidAutoRotationLock::OnApplicationFocus(bool focused) {
    if (focused) UpdateAutoRotation();
}

void AndroidAutoRotationLock::UpdateAutoRotation() {
    // Asked once, ahead of the setters, so an exception cannot leave only some of the four
    // changed.
    const bool allow = AndroidScreenOrientationUtility::AllowAutoRotation();
    Engine::Screen::SetAutorotateToPortrait(allow && autorotateToPortrait);
    Engine::Screen::SetAutorotateToPortraitUpsideDown(allow && autorotateToPortraitUpsideDown);
    Engine::Screen::SetAutorotateToLandscapeLeft(allow && autorotateToLandscapeLeft);
    Engine::Screen::SetAutorotateToLandscapeRight(allow && autorotateToLandscapeRight);
}

}  // namespace Modules::General
