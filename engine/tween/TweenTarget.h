// The object a tween works on or belongs to: an identity for kill-by-target and a liveness test.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/objects/Ref.h"

namespace Engine {

class TweenTarget {
public:
    // None: matches nothing and never dies.
    TweenTarget() = default;
    // A plain identity (any address the caller owns); with a liveness it dies when that is cleared, without one
    // it never dies.
    explicit TweenTarget(const void* identity, std::shared_ptr<const Detail::Liveness> life = nullptr)
        : identity(identity), life(std::move(life)) {}
    // An engine object: dies when the object is destroyed. A dead or empty handle gives none.
    template <class T>
    TweenTarget(const Ref<T>& object) {  // NOLINT(google-explicit-constructor): handles convert freely
        if (T* live = object.Get()) {
            const Object* base = live;
            identity = base;
            life = Detail::LivenessOf(*base);
        }
    }
    template <class T>
    requires std::is_base_of_v<Object, T> TweenTarget(T* object)
        : TweenTarget(Ref<T>(object)) {}  // NOLINT(google-explicit-constructor)

    bool IsSet() const noexcept { return identity != nullptr; }
    // False once the object it names is destroyed; true for none and for plain identities.
    bool IsAlive() const noexcept { return !life || life->alive; }
    const void* Identity() const noexcept { return identity; }

    // Same identity; a dead target matches nothing, so a reused address never reaches an old tween.
    bool Matches(const TweenTarget& other) const noexcept {
        return identity && identity == other.identity && IsAlive() && other.IsAlive();
    }

private:
    const void* identity = nullptr;
    std::shared_ptr<const Detail::Liveness> life;
};

}  // namespace Engine
