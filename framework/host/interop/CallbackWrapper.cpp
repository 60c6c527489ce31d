// Handle allocation and release for callback wrappers.
#include "framework/host/interop/CallbackWrapper.h"

#include "core/errors/Exception.h"

namespace Modules::Quarrin::InteropServices::PInvoke {

// Gives a wrapper a native handle on the first ToIntPtr and caches it in an atomic, where 0 means
// none. The table entry shares ownership of the wrapper until ReleaseHandle or Dispose gives it
// up.
CallbackWrapper::CallbackWrapper(CallbackWrapperOptions options) : options(options) {}

intptr_t CallbackWrapper::ToIntPtr() {
    if (intptr_t current = handle.load()) return current;
    // The lock yields null when no shared_ptr owns the object, for instance on the stack or during
    // construction.
    std::shared_ptr<CallbackWrapper> self = weak_from_this().lock();
    if (!self) {
        throw Core::InvalidOperationException(
            "A callback wrapper must be owned by a std::shared_ptr to be handed to native code.");
    }
    intptr_t allocated = CallbackHandleTable::Allocate(std::move(self));
    intptr_t expected = 0;
    // Of two racing threads, one swaps 0 for its handle; the other finds the winner's handle in
    // expected.
    if (handle.compare_exchange_strong(expected, allocated)) return allocated;
    // Another thread allocated first: keep its handle.
    CallbackHandleTable::Release(allocated);
    return expected;
}

bool CallbackWrapper::ReleaseHandle(intptr_t released) {
    if (!CallbackHandleTable::Release(released)) return false;
    intptr_t expected = released;
    handle.compare_exchange_strong(expected, 0);
    return true;
}

void CallbackWrapper::Dispose() {
    // The exchange hands the cached handle to one caller only, so repeated calls release it once.
    if (intptr_t current = handle.exchange(0)) CallbackHandleTable::Release(current);
}

}  // namespace Modules::Quarrin::InteropServices::PInvoke
