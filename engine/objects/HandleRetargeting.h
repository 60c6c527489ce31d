// The original-to-copy table of one hierarchy copy: handles written into the copies while it records are turned
// from the originals to their copies once every copy exists; handles to anything outside stay as they are.
#pragma once

#include <memory>
#include <unordered_map>

#include "engine/objects/Object.h"

namespace Engine::Detail {

// Lives on the stack of the copy it serves and is this thread's active retargeting meanwhile (an inner copy, made
// while an outer one runs, stacks on it).
class HandleRetargeting {
public:
    HandleRetargeting();
    ~HandleRetargeting();
    HandleRetargeting(const HandleRetargeting&) = delete;
    HandleRetargeting& operator=(const HandleRetargeting&) = delete;

    void MapCopy(const Object& original, Object& copy);
    // Runs make with handle noting on: every handle made or assigned meanwhile that is still alive when
    // RetargetAll runs gets retargeted.
    template <class Fn>
    auto Recording(Fn&& make) {
        struct On {
            bool& flag;
            explicit On(bool& flag) : flag(flag) { flag = true; }
            ~On() { flag = false; }
        } on(recording);
        return make();
    }
    void RetargetAll();

    // For the handles themselves (Ref.h).
    void Note(void* handle, RetargetHandle retarget);
    void Forget(void* handle) noexcept;
    bool Find(const Liveness* original, const void* address, RetargetedObject& copy) const;

private:
    struct Copy {
        const char* originalBase;  // most-derived addresses: a subobject lies at the same offset in both
        char* copyBase;
        std::shared_ptr<Liveness> life;
    };

    HandleRetargeting* outer;
    bool recording = false;
    std::unordered_map<const Liveness*, Copy> copies;
    std::unordered_map<void*, RetargetHandle> handles;
};

}  // namespace Engine::Detail
