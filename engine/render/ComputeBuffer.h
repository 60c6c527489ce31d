// A buffer of integers that compute kernels read and write: filled with SetData, read back with GetData, freed by
// Release. Main thread only, like the kernels that use it.
#pragma once

#include <span>
#include <vector>

namespace Engine {

class ComputeBuffer {
public:
    // count elements, all 0; below 1 is ArgumentOutOfRangeException("count").
    explicit ComputeBuffer(int count);
    ComputeBuffer(const ComputeBuffer&) = delete;
    ComputeBuffer& operator=(const ComputeBuffer&) = delete;

    // 0 once released.
    int count() const noexcept { return static_cast<int>(values.size()); }
    bool IsValid() const noexcept { return !released; }

    // The first data.size() elements; more than count() is ArgumentException("data"). A released buffer is
    // InvalidOperationException, for every call below but Release.
    void SetData(std::span<const int> data);
    // The first data.size() elements into data; more than count() is ArgumentException("data").
    void GetData(std::span<int> data) const;
    // What a kernel writes through; empty once released.
    std::span<int> Elements() noexcept { return values; }
    // Frees the elements; a second call does nothing.
    void Release();

private:
    void RequireValid() const;

    std::vector<int> values;
    bool released = false;
};

}  // namespace Engine
