// The coffee kernels' one registration entry.
#include "gameplay/shaders/CoffeeShaders.h"

#include "gameplay/shaders/CompleteComputingProgram.h"
#include "gameplay/shaders/PaintShaders.h"
#include "gameplay/shaders/SurfaceShaders.h"

// Passes one call on to the surface, painting and coverage registrations, so start-up code need
// not know them separately.
void RegisterCoffeeShaders() {
    RegisterSurfaceShaders();
    RegisterPaintShaders();
    RegisterCompleteComputingProgram();
}
