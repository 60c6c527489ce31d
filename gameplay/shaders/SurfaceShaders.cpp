// Registration of the surface kernels under their shader names.
#include "gameplay/shaders/SurfaceShaders.h"

#include <memory>

#include "engine/render/ShaderRegistry.h"
#include "gameplay/shaders/InitBlackKernel.h"
#include "gameplay/shaders/PerfectFillKernel.h"
#include "gameplay/shaders/ProgressCheckerKernel.h"
#include "gameplay/shaders/SurfaceResultKernel.h"

namespace SurfaceShaders {

// Maps each paint channel to its coverage shader name and hands the shader registry one factory
// per kernel name. The three coverage shaders share one kernel class and differ only in the
// channel given to it. Registration checks each name first, so an entry already there keeps its
// factory.
const char* ProgressCheckerName(RGBChannelType channel) {
    switch (channel) {
        case RGBChannelType::R:
            return ProgressCheckerRed;
        case RGBChannelType::G:
            return ProgressCheckerGreen;
        case RGBChannelType::B:
            return ProgressCheckerBlue;
        case RGBChannelType::None:
            break;
    }
    // Reached by None, and also by a value outside the enumeration, which no case catches.
    return nullptr;
}

}  // namespace SurfaceShaders

namespace {

void RegisterOnce(const char* name, Engine::ShaderKernelFactory factory) {
    if (!Engine::ShaderRegistry::IsRegistered(name)) Engine::ShaderRegistry::Register(name, std::move(factory));
}

}  // namespace

void RegisterSurfaceShaders() {
    RegisterOnce(SurfaceShaders::InitBlack, [] { return std::make_unique<InitBlackKernel>(); });
    RegisterOnce(SurfaceShaders::PerfectFill, [] { return std::make_unique<PerfectFillKernel>(); });
    RegisterOnce(SurfaceShaders::SurfaceResult, [] { return std::make_unique<SurfaceResultKernel>(); });
    // None is left out because its name is null and could not serve as a registry key.
    for (RGBChannelType channel : {RGBChannelType::R, RGBChannelType::G, RGBChannelType::B}) {
        // The channel is captured by value, so each factory keeps its own after the loop variable
        // is gone.
        RegisterOnce(SurfaceShaders::ProgressCheckerName(channel),
                     [channel] { return std::make_unique<ProgressCheckerKernel>(channel); });
    }
}
