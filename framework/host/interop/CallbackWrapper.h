// Base of the wrappers that hand native code a plain function and a context handle leading back to a callback.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "framework/host/interop/CallbackHandleTable.h"
#include "framework/host/interop/CallbackWrapperOptions.h"

namespace Modules::Quarrin::InteropServices::PInvoke {

// Made with std::make_shared: while its handle is allocated the handle table keeps the wrapper alive.
// Takes no locks of its own (the handle table guards only its slots).
class CallbackWrapper : public std::enable_shared_from_this<CallbackWrapper> {
public:
    explicit CallbackWrapper(CallbackWrapperOptions options);
    virtual ~CallbackWrapper() = default;
    CallbackWrapper(const CallbackWrapper&) = delete;
    CallbackWrapper& operator=(const CallbackWrapper&) = delete;

    CallbackWrapperOptions Options() const noexcept { return options; }
    bool IsTransient() const noexcept { return HasFlag(options, CallbackWrapperOptions::Transient); }

    // The context value for native code: allocates the handle on first use, later calls give the same one
    // (a transient wrapper gets a new one after its call released the old). Throws
    // Core::InvalidOperationException when the wrapper is not owned by a std::shared_ptr.
    intptr_t ToIntPtr();
    bool IsHandleAllocated() const noexcept { return handle.load() != 0; }
    // Releases the handle if allocated; after a transient wrapper's call released it, this does nothing.
    void Dispose();

    // What an entry function does with its context: 0, or a handle no longer allocated, gives nullptr. A
    // non-transient T is returned and stays reachable; otherwise the handle is released, and the target is
    // returned when it is a T (a transient wrapper: only to the one call that released it) and nullptr when
    // it is of another class.
    template <class T>
    static std::shared_ptr<T> FromIntPtr(intptr_t context) {
        if (context == 0) return nullptr;
        std::shared_ptr<CallbackWrapper> target = CallbackHandleTable::Resolve(context);
        if (!target) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(target);
        if (typed && !target->IsTransient()) return typed;
        // Two native calls racing on one transient handle: only the one that releases it gets the wrapper.
        if (!target->ReleaseHandle(context)) return nullptr;
        return typed;
    }

private:
    bool ReleaseHandle(intptr_t released);

    CallbackWrapperOptions options;
    std::atomic<intptr_t> handle{0};
};

}  // namespace Modules::Quarrin::InteropServices::PInvoke
