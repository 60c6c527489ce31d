// The empty scene singleton that hosts frame-stepped routines for code that is not a scene component.
#pragma once

#include "framework/helpers/SingletonSceneComponent.h"

namespace Modules::General {

class SharedBehaviour final : public SingletonSceneComponent<SharedBehaviour> {};

}  // namespace Modules::General
