// Start-up registration of every kernel the drink surface draws with: the surface's display, clear, perfect-fill
// and coverage kernels, the painting kernels and the earlier painter's kernels and coverage count. Idempotent;
// must run before any coffee material or compute shader asset loads.
#pragma once

void RegisterCoffeeShaders();
