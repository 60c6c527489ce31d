// Marks a scene component that takes part in the scene-singleton bookkeeping.
#pragma once

namespace Modules::General {

class ISingletonSceneComponent {
public:
    virtual ~ISingletonSceneComponent() = default;
    // Whether creating and destroying this component registers and unregisters it as its type's singleton.
    virtual bool IsSingletonObject() const = 0;
};

}  // namespace Modules::General
