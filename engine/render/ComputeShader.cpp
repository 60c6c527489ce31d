// Binding values to compute kernels and dispatching them.
#include "engine/render/ComputeShader.h"

#include "core/errors/Exception.h"
#include "engine/render/ComputeProgramRegistry.h"
#include "engine/render/Shader.h"
#include "engine/resources/Resources.h"

namespace Engine {

// The view a kernel gets of its shader during one Dispatch. It holds references only, so it must
// not outlive the shader or the bindings it was made from. Integers come from the whole shader,
// while textures and buffers come from the one kernel's bindings.
class ComputeShader::Context final : public ComputeContext {
public:
    Context(const ComputeShader& shader, const Bindings& bound) : shader(shader), bound(bound) {}

    int GetInt(int id) const override {
        auto found = shader.ints.find(id);
        return found == shader.ints.end() ? 0 : found->second;
    }
    TextureSampler Texture(int id) const override {
        auto found = bound.textures.find(id);
        // SetTexture stores even an empty Ref, so an entry can exist and still have no texture to
        // sample.
        if (found == bound.textures.end() || !found->second) return {};
        return found->second->sampler();
    }
    std::span<int> Buffer(int id) const override {
        auto found = bound.buffers.find(id);
        if (found == bound.buffers.end() || !found->second) return {};
        return found->second->Elements();
    }

private:
    const ComputeShader& shader;
    const Bindings& bound;
};

void ComputeShader::RegisterAsset() { Resources::RegisterJsonAsset<ComputeShader>(&ComputeShader::FromJson); }

void ComputeShader::FromJson(ComputeShader& shader, const nlohmann::json& document) {
    auto program = document.find("program");
    // find() on a JSON value that is not an object returns end(), and the tests run left to right,
    // so program is dereferenced only once it points at a member.
    if (!document.is_object() || program == document.end() || !program->is_string()) {
        throw Core::ArgumentException("A compute shader names its program in \"program\".", "document");
    }
    shader.SetProgram(program->get<std::string>());
}

void ComputeShader::SetProgram(std::string_view name) {
    std::vector<ComputeKernel> found = ComputeProgramRegistry::Kernels(name);
    // An empty kernel list could also mean a registered program without kernels, so registration
    // is asked separately. The throw comes before any member changes, leaving the previous program
    // and its bindings in place.
    if (!ComputeProgramRegistry::IsRegistered(name)) {
        throw Core::ArgumentException("No compute program named '" + std::string(name) + "' is registered.", "name");
    }
    programName = std::string(name);
    kernels = std::move(found);
    // One set of bindings per kernel at the same index, which BindingsOf and Dispatch depend on.
    // Textures, buffers and integers set for the previous program are dropped, so they have to be
    // set again after a change.
    bindings.assign(kernels.size(), Bindings{});
    ints.clear();
}

// The index is the kernel's place in registration order and belongs to the current program, so
// look it up again after SetProgram. HasKernel answers the same question without throwing.
int ComputeShader::FindKernel(std::string_view name) const {
    for (size_t i = 0; i < kernels.size(); ++i) {
        if (kernels[i].name == name) return static_cast<int>(i);
    }
    throw Core::ArgumentException("Kernel '" + std::string(name) + "' not found.", "name");
}

bool ComputeShader::HasKernel(std::string_view name) const {
    for (const ComputeKernel& kernel : kernels) {
        if (kernel.name == name) return true;
    }
    return false;
}

void ComputeShader::SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }

// The shared index check of the setters and Dispatch.
ComputeShader::Bindings& ComputeShader::BindingsOf(int kernelIndex) {
    if (kernelIndex < 0 || kernelIndex >= kernelCount()) {
        throw Core::ArgumentOutOfRangeException("kernelIndex", "The compute shader has no kernel of this index.");
    }
    return bindings[static_cast<size_t>(kernelIndex)];
}

void ComputeShader::SetTexture(int kernelIndex, std::string_view name, Ref<Texture> texture) {
    BindingsOf(kernelIndex).textures[Shader::PropertyToID(name)] = std::move(texture);
}

void ComputeShader::SetBuffer(int kernelIndex, std::string_view name, std::shared_ptr<ComputeBuffer> buffer) {
    // The shared_ptr keeps the buffer alive while bound. It is bound to this kernel alone; another
    // kernel that needs it takes its own call.
    BindingsOf(kernelIndex).buffers[Shader::PropertyToID(name)] = std::move(buffer);
}

// Every argument is checked before the first kernel call, so a refused dispatch has no partial
// effect. A count of 0 on any axis runs nothing. Counts of 2, 1, 2 run (0,0,0), (1,0,0), (0,0,1),
// (1,0,1).
void ComputeShader::Dispatch(int kernelIndex, int groupsX, int groupsY, int groupsZ) {
    const Bindings& bound = BindingsOf(kernelIndex);
    if (groupsX < 0) throw Core::ArgumentOutOfRangeException("threadGroupsX");
    if (groupsY < 0) throw Core::ArgumentOutOfRangeException("threadGroupsY");
    if (groupsZ < 0) throw Core::ArgumentOutOfRangeException("threadGroupsZ");
    const Context context(*this, bound);
    // A reference into kernels, so the program must stay the same until the loops finish.
    const ComputeKernelFunction& run = kernels[static_cast<size_t>(kernelIndex)].run;
    for (int z = 0; z < groupsZ; ++z) {
        for (int y = 0; y < groupsY; ++y) {
            for (int x = 0; x < groupsX; ++x) run(context, ThreadGroupId{x, y, z});
        }
    }
}

}  // namespace Engine
