// The test binary's global allocation functions: malloc and free, counted per thread while a counter is open.
#include "tests/gameplay/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

// A running total for the thread that is never reset; each counter works with the difference from
// its own start.
thread_local std::size_t allocations = 0;
// A count rather than a flag, so closing an inner counter leaves an outer one counting.
thread_local int openCounters = 0;

void* Allocate(std::size_t size) {
    if (openCounters > 0) ++allocations;
    // malloc may return null for zero bytes, which would look like a failure here, so at least one
    // byte is requested.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* AllocateNoThrow(std::size_t size) noexcept {
    if (openCounters > 0) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

namespace GameplayTests {

// If an outer counter has seen 5 allocations, an inner one starts 5 higher and reports only its
// own.
AllocationCounter::AllocationCounter() : start(allocations) { ++openCounters; }

AllocationCounter::~AllocationCounter() { --openCounters; }

std::size_t AllocationCounter::Count() const { return allocations - start; }

}  // namespace GameplayTests

// Every form below ends in malloc or free, so memory from one form of new can be released by its
// matching delete.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
