// A game locked to one orientation has nothing to follow, so it gets no lock object.
#include "platform/bridge/AndroidAutoRotationLockService.h"

#include "engine/loop/Screen.h"
#include "engine/objects/GameObject.h"
#include "platform/bridge/AndroidAutoRotationLock.h"

namespace Modules::General {

void AndroidAutoRotationLockService::InitializeService(std::shared_ptr<Ioc::IServiceContainer>,
                                                       CompleteCallback onCompleteCallback, ErrorCallback) {
    const int allowed = Engine::Screen::autorotateToPortrait() + Engine::Screen::autorotateToPortraitUpsideDown() +
                        Engine::Screen::autorotateToLandscapeLeft() + Engine::Screen::autorotateToLandscapeRight();
    if (allowed > 1)
        Engine::GameObject::Create(AndroidAutoRotationLock::ObjectName)->AddComponent<AndroidAutoRotationLock>();
    if (onCompleteCallback) onCompleteCallback();
}

}  // namespace Modules::General
