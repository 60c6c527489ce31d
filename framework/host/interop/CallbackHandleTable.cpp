// Slots with generations and a free list, under one lock held only for the slot bookkeeping.
#include "framework/host/interop/CallbackHandleTable.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Modules::Quarrin::InteropServices::PInvoke {

static_assert(sizeof(intptr_t) == 8, "handles pack a 32-bit generation and a 32-bit slot");

namespace {

struct Slot {
    uint32_t generation = 1;
    std::shared_ptr<CallbackWrapper> target;  // null while free
};

struct Table {
    std::mutex mutex;
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    std::size_t allocated = 0;

    // The slot a handle names when its generation still matches an occupied slot.
    Slot* Find(intptr_t handle) {
        auto bits = static_cast<uint64_t>(handle);
        uint64_t index = (bits & 0xFFFFFFFFu);
        auto generation = static_cast<uint32_t>(bits >> 32);
        if (index == 0 || index > slots.size()) return nullptr;
        Slot& slot = slots[index - 1];
        if (!slot.target || slot.generation != generation) return nullptr;
        return &slot;
    }
};

Table& TheTable() {
    static Table table;
    return table;
}

}  // namespace

intptr_t CallbackHandleTable::Allocate(std::shared_ptr<CallbackWrapper> target) {
    Table& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    Slot& slot = table.slots[index];
    slot.target = std::move(target);
    ++table.allocated;
    return static_cast<intptr_t>((static_cast<uint64_t>(slot.generation) << 32) | (uint64_t{index} + 1));
}

std::shared_ptr<CallbackWrapper> CallbackHandleTable::Resolve(intptr_t handle) {
    Table& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    Slot* slot = table.Find(handle);
    return slot ? slot->target : nullptr;
}

bool CallbackHandleTable::Release(intptr_t handle) {
    std::shared_ptr<CallbackWrapper> released;  // dropped after the lock, in case it was the last owner
    Table& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    Slot* slot = table.Find(handle);
    if (!slot) return false;
    released = std::move(slot->target);
    slot->target.reset();
    if (++slot->generation == 0) slot->generation = 1;  // 0 never names a live slot
    table.freeSlots.push_back(static_cast<uint32_t>(slot - table.slots.data()));
    --table.allocated;
    return true;
}

std::size_t CallbackHandleTable::AllocatedCount() {
    Table& table = TheTable();
    std::lock_guard<std::mutex> lock(table.mutex);
    return table.allocated;
}

}  // namespace Modules::Quarrin::InteropServices::PInvoke
