// Clears the band row by row.
#include "gameplay/shaders/InitBlackKernel.h"

#include <cstring>

void InitBlackKernel::Run(const Engine::KernelContext& /*context*/, const Engine::PixelBand& band) const {
    const size_t bytes = static_cast<size_t>(band.xEnd - band.xBegin) * 4;
    for (int y = band.yBegin; y < band.yEnd; ++y) std::memset(band.Pixel(band.xBegin, y), 0, bytes);
}
