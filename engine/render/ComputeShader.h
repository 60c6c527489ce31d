// A compute shader asset: the kernels of a registered compute program, found by name, with the shader's integers
// and each kernel's textures and buffers, run by Dispatch. Loaded from "<path>.json" once RegisterAsset has run:
//
//   {"$type": "ComputeShader", "program": "<registered compute program name>"}
//
// Main thread only.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/render/ComputeBuffer.h"
#include "engine/render/ComputeKernel.h"
#include "engine/render/Texture.h"

namespace Engine {

class ComputeShader : public Object {
public:
    // No kernels until SetProgram.
    ComputeShader() = default;

    // Start-up registration of the JSON loader above. A program nobody registered makes the asset fail to load.
    static void RegisterAsset();
    static void FromJson(ComputeShader& shader, const nlohmann::json& document);

    // Takes the program's kernels; every value bound so far is forgotten. An unknown program is
    // ArgumentException("name").
    void SetProgram(std::string_view name);
    const std::string& program() const noexcept { return programName; }

    // The kernel's index for the other calls; an unknown name is ArgumentException("name").
    int FindKernel(std::string_view name) const;
    bool HasKernel(std::string_view name) const;
    int kernelCount() const noexcept { return static_cast<int>(kernels.size()); }

    // One integer for every kernel of the shader.
    void SetInt(std::string_view name, int value);
    void SetInt(int id, int value) { ints[id] = value; }
    // Bound to one kernel; a kernel index the shader lacks is ArgumentOutOfRangeException("kernelIndex").
    void SetTexture(int kernelIndex, std::string_view name, Ref<Texture> texture);
    void SetBuffer(int kernelIndex, std::string_view name, std::shared_ptr<ComputeBuffer> buffer);

    // Runs the kernel once for each of groupsX x groupsY x groupsZ thread groups. A kernel index the shader
    // lacks is ArgumentOutOfRangeException("kernelIndex"), a negative count ArgumentOutOfRangeException
    // ("threadGroupsX" / "Y" / "Z"); a count of 0 runs nothing.
    void Dispatch(int kernelIndex, int groupsX, int groupsY, int groupsZ);

private:
    struct Bindings {
        std::unordered_map<int, Ref<Texture>> textures;
        std::unordered_map<int, std::shared_ptr<ComputeBuffer>> buffers;
    };
    class Context;

    Bindings& BindingsOf(int kernelIndex);

    std::string programName;
    std::vector<ComputeKernel> kernels;
    std::vector<Bindings> bindings;
    std::unordered_map<int, int> ints;
};

}  // namespace Engine
