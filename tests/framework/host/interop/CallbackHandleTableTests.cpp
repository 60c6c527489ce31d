// Handles: stable while allocated, dead once released, never reused under the same value.
#include <gtest/gtest.h>

#include "framework/host/interop/CallbackHandleTable.h"
#include "framework/host/interop/PInvokeCallbackWrappers.h"

using namespace Modules::Quarrin::InteropServices::PInvoke;

TEST(CallbackHandleTable, ReleasedHandlesResolveToNothingAndAreNotReused) {
    auto wrapper = std::make_shared<VoidCallbackWrapper>(nullptr, CallbackWrapperOptions::None);
    // The table is shared by the whole process, so the test compares against a starting count and
    // does not assume zero.
    std::size_t before = CallbackHandleTable::AllocatedCount();
    intptr_t first = CallbackHandleTable::Allocate(wrapper);
    EXPECT_NE(first, 0);
    EXPECT_EQ(CallbackHandleTable::Resolve(first), wrapper);
    EXPECT_EQ(CallbackHandleTable::AllocatedCount(), before + 1);

    EXPECT_TRUE(CallbackHandleTable::Release(first));
    // A repeated release is reported as false and raises no error.
    EXPECT_FALSE(CallbackHandleTable::Release(first));
    EXPECT_EQ(CallbackHandleTable::Resolve(first), nullptr);

    // The freed slot comes back with a new generation: the old handle still finds nothing.
    intptr_t second = CallbackHandleTable::Allocate(wrapper);
    EXPECT_NE(second, first);
    EXPECT_EQ(CallbackHandleTable::Resolve(first), nullptr);
    EXPECT_EQ(CallbackHandleTable::Resolve(second), wrapper);
    CallbackHandleTable::Release(second);
    EXPECT_EQ(CallbackHandleTable::AllocatedCount(), before);
}

TEST(CallbackHandleTable, ForgedHandlesResolveToNothing) {
    auto wrapper = std::make_shared<VoidCallbackWrapper>(nullptr, CallbackWrapperOptions::None);
    intptr_t handle = CallbackHandleTable::Allocate(wrapper);
    // Covers zero, all bits set, a value 1000 away from a real handle, the real handle with bit 40
    // flipped, and the wrapper's raw address. The shift by 40 needs a 64-bit intptr_t.
    const intptr_t forged[] = {0, -1, handle + 1000, handle ^ (intptr_t{1} << 40),
                               reinterpret_cast<intptr_t>(wrapper.get())};
    for (intptr_t value : forged) {
        EXPECT_EQ(CallbackHandleTable::Resolve(value), nullptr) << value;
        EXPECT_FALSE(CallbackHandleTable::Release(value)) << value;
    }
    // The failed releases above, including those close to the real value, must leave the genuine
    // handle usable.
    EXPECT_EQ(CallbackHandleTable::Resolve(handle), wrapper);
    CallbackHandleTable::Release(handle);
}

TEST(CallbackHandleTable, AnAllocatedHandleKeepsTheWrapperAlive) {
    auto wrapper = std::make_shared<VoidCallbackWrapper>(nullptr, CallbackWrapperOptions::None);
    // Observes the wrapper without owning it, so after the reset below the table is its one
    // remaining owner.
    std::weak_ptr<VoidCallbackWrapper> watch = wrapper;
    intptr_t handle = CallbackHandleTable::Allocate(wrapper);
    wrapper.reset();
    EXPECT_FALSE(watch.expired());
    CallbackHandleTable::Release(handle);
    // Releasing the handle drops the last owning reference, so the wrapper is destroyed at once.
    EXPECT_TRUE(watch.expired());
}
