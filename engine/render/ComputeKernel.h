// What a compute shader is here: a program of named C++ kernels. Dispatch calls a kernel once per thread group,
// in x, then y, then z order, on the calling thread; the kernel loops over its own threads and reads the values
// bound to it through the context.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextureSampler.h"

namespace Engine {

struct ThreadGroupId {
    int x = 0;
    int y = 0;
    int z = 0;
};

// The values one dispatch of one kernel sees, by property id (Shader::PropertyToID).
class ComputeContext {
public:
    virtual ~ComputeContext() = default;
    // The shader's integer; 0 when never set.
    virtual int GetInt(int id) const = 0;
    // The texture bound to this kernel; an empty sampler when none is (or it was destroyed).
    virtual TextureSampler Texture(int id) const = 0;
    // The buffer bound to this kernel; empty when none is (or it was released).
    virtual std::span<int> Buffer(int id) const = 0;
};

using ComputeKernelFunction = std::function<void(const ComputeContext& context, ThreadGroupId group)>;

struct ComputeKernel {
    std::string name;
    ComputeKernelFunction run;
};

}  // namespace Engine
