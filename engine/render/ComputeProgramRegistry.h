// The compute programs by name that compute shader assets name; the game registers its programs explicitly at
// start-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ComputeKernel.h"

namespace Engine {

class ComputeProgramRegistry {
public:
    // An empty or already registered name is ArgumentException("name"); a kernel without a name or a function,
    // or two kernels of one name, ArgumentException("kernels").
    static void Register(std::string name, std::vector<ComputeKernel> kernels);
    static bool IsRegistered(std::string_view name);
    // The program's kernels in registration order; empty for an unknown name.
    static std::vector<ComputeKernel> Kernels(std::string_view name);
    static void ResetForTests();
};

}  // namespace Engine
