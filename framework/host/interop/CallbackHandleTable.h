// The handles native code keeps for callback wrappers: generation-tagged slots, so a stale or forged handle
// finds nothing instead of being taken for a pointer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Modules::Quarrin::InteropServices::PInvoke {

class CallbackWrapper;

// A handle is (generation << 32) | (slot + 1): never 0, and a released slot's next occupant gets a new
// generation, so the old handle resolves to nothing. Any thread may use the table.
class CallbackHandleTable {
public:
    // Keeps the wrapper alive until the handle is released.
    static intptr_t Allocate(std::shared_ptr<CallbackWrapper> target);
    // The wrapper, or nullptr for 0, an unknown handle or a released one.
    static std::shared_ptr<CallbackWrapper> Resolve(intptr_t handle);
    // True when this call released the handle; false when it was not allocated (already released, unknown).
    static bool Release(intptr_t handle);
    static std::size_t AllocatedCount();
};

}  // namespace Modules::Quarrin::InteropServices::PInvoke
