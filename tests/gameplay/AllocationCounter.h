// Counts the heap allocations this thread makes while a counter is open; the gameplay test binary's replacement
// of the global operator new (AllocationCounter.cpp) does the counting and hands every request to malloc.
#pragma once

#include <cstddef>

namespace GameplayTests {

class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations since this counter opened.
    std::size_t Count() const;

private:
    std::size_t start;
};

}  // namespace GameplayTests
