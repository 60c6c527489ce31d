// A sequence handle: tweens and callbacks laid out on one timeline, then played, paused and killed as one tween.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

namespace Engine {

// Building rule: children are added before the sequence first advances, and each child must be a fresh tween
// (never advanced, not in another sequence); anything else is ignored with a warning in the engine log. A child
// then belongs to the sequence: the manager's kill and complete by id or target no longer reach it.
// Children move in timeline order, whatever order they were added in (equal times keep that order); callbacks
// run as the playhead passes them going forward. A step reads its start value when the playhead reaches it, and
// a long frame, Complete() and Kill(true) end exactly where playing through in short frames does (for the
// steps inside a nested sequence with an ease of its own, only at that sequence's ends).
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;  // none
    explicit Sequence(std::shared_ptr<Detail::SequenceCore> core) : TweenHandle(std::move(core)) {}

    // A new empty sequence, registered like any tween (plays from the next update unless paused).
    static Sequence Create();

    // After everything so far.
    Sequence& Append(const Tween& tween);
    // Together with the last tween appended, joined or inserted.
    Sequence& Join(const Tween& tween);
    // At atTime seconds from the sequence's start; the sequence grows to hold it.
    Sequence& Insert(float atTime, const Tween& tween);
    // A pause after everything so far.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(float atTime, std::function<void()> action);

private:
    Detail::SequenceCore* Typed() const;
};

}  // namespace Engine
