// Compute programs by name.
#include "engine/render/ComputeProgramRegistry.h"

#include <mutex>
#include <set>
#include <utility>

#include "core/errors/Exception.h"

namespace Engine {

namespace {

struct Program {
    std::string name;
    std::vector<ComputeKernel> kernels;
};

// The lock guards programs, and each registry method holds it for as long as it uses the list.
struct RegistryState {
    std::mutex lock;
    std::vector<Program> programs;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

// The caller must hold the lock, and the pointer is good only until the list changes, since
// push_back may move the programs.
const Program* FindProgram(const RegistryState& state, std::string_view name) {
    for (const Program& program : state.programs) {
        if (program.name == name) return &program;
    }
    return nullptr;
}

}  // namespace

void ComputeProgramRegistry::Register(std::string name, std::vector<ComputeKernel> kernels) {
    if (name.empty()) throw Core::ArgumentException("A compute program needs a name.", "name");
    // Views into the kernels' own names, which stay in place until the vector is moved at the very
    // end. All argument checks on the kernels run before the lock is taken.
    std::set<std::string_view> names;
    for (const ComputeKernel& kernel : kernels) {
        if (kernel.name.empty() || !kernel.run) {
            throw Core::ArgumentException("Every kernel needs a name and a function.", "kernels");
        }
        if (!names.insert(kernel.name).second) {
            throw Core::ArgumentException("Two kernels are named '" + kernel.name + "'.", "kernels");
        }
    }
    RegistryState& state = State();
    std::lock_guard guard(state.lock);
    // The search and the insertion share one lock, so two threads cannot both register the same
    // name.
    if (FindProgram(state, name)) {
        throw Core::ArgumentException("A compute program named '" + name + "' is already registered.", "name");
    }
    state.programs.push_back({std::move(name), std::move(kernels)});
}

bool ComputeProgramRegistry::IsRegistered(std::string_view name) {
    RegistryState& state = State();
    std::lock_guard guard(state.lock);
    return FindProgram(state, name) != nullptr;
}

std::vector<ComputeKernel> ComputeProgramRegistry::Kernels(std::string_view name) {
    RegistryState& state = State();
    std::lock_guard guard(state.lock);
    const Program* program = FindProgram(state, name);
    // Returns a copy, so the caller can go on using the kernels after the lock is released.
    return program ? program->kernels : std::vector<ComputeKernel>{};
}

void ComputeProgramRegistry::ResetForTests() {
    RegistryState& state = State();
    std::lock_guard guard(state.lock);
    state.programs.clear();
}

}  // namespace Engine
