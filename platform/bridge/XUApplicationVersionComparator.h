// Whether this build is the newest the store offers, as the native activity judges it.
#pragma once

#include "engine/objects/SceneComponent.h"
#include "platform/bridge/XUActivity.h"

class XUApplicationVersionComparator : public Engine::SceneComponent {
public:
    static bool IsCurrentGameVersionLatest() { return !XUActivity::IsNeedUpdate(); }
};
