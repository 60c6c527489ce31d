// The integer buffer of compute kernels.
#include "engine/render/ComputeBuffer.h"

#include <algorithm>

#include "core/errors/Exception.h"

namespace Engine {

ComputeBuffer::ComputeBuffer(int count) {
    // Tested while still signed: a negative count cast to size_t would ask for an enormous
    // allocation.
    if (count < 1) throw Core::ArgumentOutOfRangeException("count", "A compute buffer holds at least one element.");
    values.assign(static_cast<size_t>(count), 0);
}

void ComputeBuffer::RequireValid() const {
    if (released) throw Core::InvalidOperationException("The compute buffer has been released.");
}

void ComputeBuffer::SetData(std::span<const int> data) {
    RequireValid();
    // Checked before copying, so a refused call changes nothing. Shorter data leaves the rest as
    // it was: 3 values into 8 elements replace only the first 3.
    if (data.size() > values.size()) {
        throw Core::ArgumentException("The data holds more elements than the compute buffer.", "data");
    }
    std::copy(data.begin(), data.end(), values.begin());
}

void ComputeBuffer::GetData(std::span<int> data) const {
    RequireValid();
    if (data.size() > values.size()) {
        throw Core::ArgumentException("More elements were asked for than the compute buffer holds.", "data");
    }
    std::copy_n(values.begin(), data.size(), data.begin());
}

void ComputeBuffer::Release() {
    released = true;
    // clear() alone keeps the capacity; shrink_to_fit() asks for the memory back.
    values.clear();
    values.shrink_to_fit();
}

}  // namespace Engine
