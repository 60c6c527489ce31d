// Handle noting and retargeting for hierarchy copies; one table per copy, stacked per thread.
#include "engine/objects/HandleRetargeting.h"

namespace Engine::Detail {

HandleRetargeting::HandleRetargeting() : outer(activeRetargeting) { activeRetargeting = this; }

HandleRetargeting::~HandleRetargeting() { activeRetargeting = outer; }

void HandleRetargeting::MapCopy(const Object& original, Object& copy) {
    copies[LivenessOf(original).get()] = Copy{static_cast<const char*>(dynamic_cast<const void*>(&original)),
                                              static_cast<char*>(dynamic_cast<void*>(&copy)), LivenessOf(copy)};
}

void HandleRetargeting::RetargetAll() {
    // Retargeting writes the handles' fields directly, so the table does not change while it is walked.
    for (const auto& [handle, retarget] : handles) retarget(handle, *this);
    handles.clear();
}

void HandleRetargeting::Note(void* handle, RetargetHandle retarget) {
    if (recording) handles[handle] = retarget;
}

// A handle noted by an outer copy may end while an inner copy runs.
void HandleRetargeting::Forget(void* handle) noexcept {
    handles.erase(handle);
    if (outer) outer->Forget(handle);
}

bool HandleRetargeting::Find(const Liveness* original, const void* address, RetargetedObject& copy) const {
    auto found = copies.find(original);
    if (found == copies.end()) return false;
    const Copy& entry = found->second;
    copy.address = entry.copyBase + (static_cast<const char*>(address) - entry.originalBase);
    copy.life = entry.life;
    return true;
}

void NoteHandle(void* handle, RetargetHandle retarget) { activeRetargeting->Note(handle, retarget); }

void ForgetHandle(void* handle) noexcept { activeRetargeting->Forget(handle); }

bool FindCopy(const HandleRetargeting& copies, const Liveness* original, const void* address, RetargetedObject& copy) {
    return copies.Find(original, address, copy);
}

}  // namespace Engine::Detail
