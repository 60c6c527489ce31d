// Start-up registration of every kernel the drink surface draws with: the surface's display, clear, perfect-fill
// and coverage kernels and the painting kernels. Idempotent; must run before any coffee material asset loads.
#pragma once

void RegisterCoffeeShaders();
