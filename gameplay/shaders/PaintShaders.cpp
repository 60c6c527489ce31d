// Registration of the painting kernels under their shader names.
#include "gameplay/shaders/PaintShaders.h"

#include <memory>

#include "engine/render/ShaderRegistry.h"
#include "gameplay/shaders/HistoryPaintKernel.h"
#include "gameplay/shaders/PaintKernel.h"
#include "gameplay/shaders/TwistKernel.h"

namespace {

// The name is looked up before registering, so the first factory under a name wins.
void RegisterOnce(const char* name, Engine::ShaderKernelFactory factory) {
    if (!Engine::ShaderRegistry::IsRegistered(name)) Engine::ShaderRegistry::Register(name, std::move(factory));
}

// The form is captured by value, so the factory stays usable after this function returns. Every
// call builds a separate kernel, which matters because Begin stores per-pass state in the kernel's
// members.
void RegisterPaint(const char* name, PaintLiquidForm form) {
    RegisterOnce(name, [form] { return std::make_unique<PaintKernel>(form); });
}

}  // namespace

void RegisterPaintShaders() {
    RegisterPaint(PaintShaders::MilkUnhinderedSpread, PaintLiquidForm::UnhinderedSpread);
    RegisterPaint(PaintShaders::MilkClampedSpread, PaintLiquidForm::ClampedSpread);
    RegisterPaint(PaintShaders::Coffee, PaintLiquidForm::Coffee);
    RegisterOnce(PaintShaders::Twist, [] { return std::make_unique<TwistKernel>(); });
    // The history pours take the clamped milk form; there is no freely spreading variant
    // registered for them.
    RegisterOnce(PaintShaders::HistoryMilk,
                 [] { return std::make_unique<HistoryPaintKernel>(PaintLiquidForm::ClampedSpread); });
    RegisterOnce(PaintShaders::HistoryCoffee,
                 [] { return std::make_unique<HistoryPaintKernel>(PaintLiquidForm::Coffee); });
}
