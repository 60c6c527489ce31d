// Kernel factories by name. The built-in entries are put in when the table is first used, not by a static
// initialiser, so start-up order stays explicit.
#include "engine/render/ShaderRegistry.h"

#include <mutex>
#include <utility>

#include "core/errors/Exception.h"
#include "engine/render/BuiltinKernels.h"
#include "engine/render/ShaderRegistryDetail.h"

namespace Engine {

namespace {

// Keeps one process-wide table of kernel factories, each entry with its name, a built-in flag and
// a serial number. Callers go through State(), hold its lock and search the entries by name from
// front to back, so the built-ins, added first, come first. CreateKernel copies the factory out
// and runs it unlocked. Serials come from one running counter, so a name that is removed and
// registered again answers with a different serial.
struct Registration {
    std::string name;
    ShaderKernelFactory factory;
    bool builtin = false;
    uint64_t serial = 0;
};

struct RegistryState {
    RegistryState() { AddBuiltins(); }

    // Takes no lock itself: the constructor has none to take, and ResetForTests already holds it.
    void AddBuiltins() {
        entries.push_back({BuiltinShaders::Clear, [] { return std::make_unique<ClearKernel>(); }, true, nextSerial++});
        entries.push_back({BuiltinShaders::Copy, [] { return std::make_unique<CopyKernel>(); }, true, nextSerial++});
    }

    std::mutex lock;
    std::vector<Registration> entries;
    // Starts at 1 because ShaderRegistrationSerial answers 0 for an unknown name. A reset does not
    // rewind it: the built-ins begin as 1 and 2 and get higher numbers afterwards.
    uint64_t nextSerial = 1;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

// The caller must hold the lock, and the pointer is good only until entries next changes, as it
// points into the vector.
Registration* FindEntry(RegistryState& state, std::string_view name) {
    for (Registration& entry : state.entries) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace

void ShaderRegistry::Register(std::string name, ShaderKernelFactory kernelFactory) {
    if (name.empty()) throw Core::ArgumentException("A shader needs a name.", "name");
    if (!kernelFactory) throw Core::ArgumentNullException("kernelFactory");
    RegistryState& state = State();
    std::lock_guard guard(state.lock);
    if (FindEntry(state, name)) {
        throw Core::ArgumentException("A shader named '" + name + "' is already registered.", "name");
    }
    state.entries.push_back({std::move(name), std::move(kernelFactory), false, state.nextSerial++});
}

bool ShaderRegistry::Unregister(std::string_view name) {
    RegistryState& state = State();
    std::lock_guard guard(state.lock);
    for (auto it = state.entries.begin(); it != state.entries.end(); ++it) {
        if (it->name == name && !it->builtin) {
            state.entries.erase(it);
            return true;
        }
    }
    return false;
}

bool ShaderRegistry::IsRegistered(std::string_view name) {
    RegistryState& state = State();
    std::lock_guard guard(state.lock);
    return FindEntry(state, name) != nullptr;
}

std::vector<std::string> ShaderRegistry::Names() {
    RegistryState& state = State();
    std::lock_guard guard(state.lock);
    std::vector<std::string> names;
    for (const Registration& entry : state.entries) names.push_back(entry.name);
    return names;
}

std::unique_ptr<ShaderKernel> ShaderRegistry::CreateKernel(std::string_view name) {
    ShaderKernelFactory factory;
    {
        RegistryState& state = State();
        std::lock_guard guard(state.lock);
        Registration* entry = FindEntry(state, name);
        if (!entry) return nullptr;
        // Copied, since another thread may erase or move the entry once the lock is gone.
        factory = entry->factory;
    }
    // Outside the lock: a factory may look up other shaders.
    return factory();
}

void ShaderRegistry::ResetForTests() {
    RegistryState& state = State();
    std::lock_guard guard(state.lock);
    state.entries.clear();
    state.AddBuiltins();
}

namespace Detail {

uint64_t ShaderRegistrationSerial(std::string_view name) {
    RegistryState& state = State();
    std::lock_guard guard(state.lock);
    Registration* entry = FindEntry(state, name);
    return entry ? entry->serial : 0;
}

}  // namespace Detail

}  // namespace Engine
