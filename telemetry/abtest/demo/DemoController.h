// The A/B module's sample scene component: starts the fallback service with one record and logs what it holds.
#pragma once

#include "core/types/TypeOf.h"
#include "engine/objects/SceneComponent.h"

namespace AbTest::Demo {

class DemoController : public Engine::SceneComponent {
protected:
    // Project "test", one GameTestData; once the attempt is over, the record's text form goes to the engine log.
    void Awake() override;
};

}  // namespace AbTest::Demo
