// Registration of the still-drink and prop kernels under their shader names.
#include "gameplay/shaders/PreviewShaders.h"

#include <memory>

#include "engine/render/ShaderRegistry.h"
#include "gameplay/shaders/PropLitKernel.h"
#include "gameplay/shaders/SurfacePreviewKernel.h"

void RegisterPreviewShaders() {
    using Engine::ShaderRegistry;
    // The test makes a repeated call harmless: a kernel registered earlier under this name stays.
    if (!ShaderRegistry::IsRegistered(PreviewShaders::SurfacePreview)) {
        ShaderRegistry::Register(PreviewShaders::SurfacePreview,
                                 [] { return std::make_unique<SurfacePreviewKernel>(); });
    }
    // A separate test, so the props are registered even when the surface name was already taken.
    if (!ShaderRegistry::IsRegistered(PreviewShaders::PropLit)) {
        ShaderRegistry::Register(PreviewShaders::PropLit, [] { return std::make_unique<PropLitKernel>(); });
    }
}
