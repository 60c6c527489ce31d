// Sequence building through its handle; refusals are reported in the engine log, not thrown.
#include "engine/tween/Sequence.h"

#include "engine/loop/Debug.h"

namespace Engine {

namespace {

// Forwards each building call from the handle to its shared SequenceCore, which decides whether to
// accept it and answers false if not. A refusal becomes one log warning and the chain carries on,
// since the builders return the handle itself. On an empty or inactive handle a building call does
// nothing and logs nothing.
void WarnRefused(bool accepted) {
    if (!accepted) {
        Debug::LogWarning(
            "Tween sequence: a child can only be added before the sequence starts, and must be a fresh tween "
            "that is in no other sequence; ignored.");
    }
}

}  // namespace

Sequence Sequence::Create() {
    auto created = std::make_shared<Detail::SequenceCore>();
    Detail::RegisterTween(created);
    return Sequence(std::move(created));
}

Detail::SequenceCore* Sequence::Typed() const {
    // The cast relies on the handle's constructor taking nothing but a SequenceCore. Null covers
    // both an empty handle and a core that is no longer active, so callers need one test.
    return core && core->IsActive() ? static_cast<Detail::SequenceCore*>(core.get()) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto sequence = Typed()) WarnRefused(sequence->Append(tween.Core()));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto sequence = Typed()) WarnRefused(sequence->Join(tween.Core()));
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (auto sequence = Typed()) WarnRefused(sequence->Insert(atTime, tween.Core()));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto sequence = Typed()) WarnRefused(sequence->AppendInterval(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    if (auto sequence = Typed()) WarnRefused(sequence->AppendCallback(std::move(action)));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> action) {
    if (auto sequence = Typed()) WarnRefused(sequence->InsertCallback(atTime, std::move(action)));
    return *this;
}

}  // namespace Engine
