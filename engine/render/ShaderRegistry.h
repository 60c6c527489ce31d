// The table of shader kernels by name that Shader::Find draws from. The game registers its kernels explicitly
// at start-up; the engine's own (BuiltinShaders) are always there.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ShaderKernel.h"

namespace Engine {

using ShaderKernelFactory = std::function<std::unique_ptr<ShaderKernel>()>;

namespace BuiltinShaders {
// Fills the target with "_Color" (default (0, 0, 0, 0)).
inline constexpr const char* Clear = "Engine/Clear";
// Copies "_MainTex", sampled with its filter when the sizes differ.
inline constexpr const char* Copy = "Engine/Copy";
}  // namespace BuiltinShaders

class ShaderRegistry {
public:
    // The factory makes the kernel of each Shader object found by this name. An empty or already registered
    // name is ArgumentException("name"), an empty factory ArgumentNullException("kernelFactory").
    static void Register(std::string name, ShaderKernelFactory kernelFactory);
    // False when the name is not registered or is built in. Shaders found earlier keep their kernels.
    static bool Unregister(std::string_view name);
    static bool IsRegistered(std::string_view name);
    // Built-in names first, then the registered ones in registration order.
    static std::vector<std::string> Names();
    // A new kernel from the name's factory; null for an unknown name.
    static std::unique_ptr<ShaderKernel> CreateKernel(std::string_view name);
    // Back to the built-in kernels only.
    static void ResetForTests();
};

}  // namespace Engine
