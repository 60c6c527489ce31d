// The path customers queue along, from where they appear to the counter: sampled by fraction, never played.
#pragma once

#include <array>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneComponent.h"
#include "engine/objects/Transform.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/TweenPathComponent.h"

class CafeCharactersQueue : public Engine::SceneComponent {
public:
    static constexpr int IntermediatePointsCount = 50;

    // Editor: the path drawn in the room.
    Engine::Ref<Engine::TweenPathComponent> queuePath;

    // Takes the path's geometry and length; called by the café's set-up.
    void Initialize();

    // New customers are created under the path's object.
    Engine::Ref<Engine::Transform> CharacterAppearRoot() const;
    float PathLength() const { return pathLength; }
    Engine::Vector3 AppearCharacterPosition() const { return GetPointPathByPercent(0.0f); }
    // The world point at the fraction of the path, clamped to 0..1.
    Engine::Vector3 GetPointPathByPercent(float percent) const;
    std::vector<Engine::Vector3> GetWayPoints() const;
    // 50 points from the start fraction in equal steps towards the end fraction, which is not itself sampled.
    // The same buffer on every call, overwritten each time.
    const std::array<Engine::Vector3, IntermediatePointsCount>& GetIntermediatePath(float start, float end);

private:
    Engine::TweenPath path;
    bool isLocal = false;
    float pathLength = 0.0f;
    std::array<Engine::Vector3, IntermediatePointsCount> intermediatePoints{};
};
