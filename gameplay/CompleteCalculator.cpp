// Counting the painted mask pixels through the compute shader.
#include "gameplay/CompleteCalculator.h"

#include <string>

#include "core/errors/Exception.h"
#include "engine/resources/Resources.h"

// Measures how much of a mask has been painted by running two compute kernels and dividing their
// count by the mask's own. The constructor checks the textures, binds the buffers and takes the
// reference count before switching the kernel to the paint texture. Later measurements go through
// Count, either directly or through the throttled, smoothed Calculate.
CompleteCalculator::CompleteCalculator(Engine::Ref<Engine::Texture> paintTexture, Engine::Ref<Engine::Texture2D> mask) {
    if (!paintTexture) throw Core::ArgumentNullException("paintTexture");
    if (!mask) throw Core::ArgumentNullException("mask");
    if (mask->width() != paintTexture->width() || mask->height() != paintTexture->height()) {
        throw Core::ArgumentException("Mask and RenderTexture must has equal sizes!");
    }
    computeShader = Engine::Resources::Load<Engine::ComputeShader>(ShaderResource);
    if (!computeShader) {
        throw Core::InvalidOperationException(std::string("The compute shader \"") + ShaderResource +
                                              "\" is missing from the resources.");
    }
    hernelPrecalcHandle = computeShader->FindKernel("CSPrecalc");
    hernelCalcHandle = computeShader->FindKernel("Calc");
    precalcBuffer = std::make_shared<Engine::ComputeBuffer>(PrecalcCount);
    calcBuffer = std::make_shared<Engine::ComputeBuffer>(1);

    // Eight sectors per side: a 512 pixel texture gives sectors of 64.
    computeShader->SetInt("sectorSize", paintTexture->width() / 8);
    computeShader->SetBuffer(hernelPrecalcHandle, "Result1", precalcBuffer);
    computeShader->SetBuffer(hernelCalcHandle, "Result1", precalcBuffer);
    computeShader->SetBuffer(hernelCalcHandle, "Result", calcBuffer);
    // The mask against itself: its own white pixels, the whole of the progress.
    computeShader->SetTexture(hernelPrecalcHandle, "Mask", mask);
    computeShader->SetTexture(hernelPrecalcHandle, "Pict", mask);
    totalWhitePixelsOnMask = Count();
    // Must follow the reference count above; bound earlier, it would make the reference the
    // painted pixels instead of the whole mask.
    computeShader->SetTexture(hernelPrecalcHandle, "Pict", paintTexture);
}

CompleteCalculator::~CompleteCalculator() { DisposeBuffers(); }

// The order matters: the second kernel reads the sector buffer the first one fills.
int CompleteCalculator::Count() {
    if (!HasBuffers() || !computeShader) return 0;
    computeShader->Dispatch(hernelPrecalcHandle, 1, 1, 1);
    computeShader->Dispatch(hernelCalcHandle, 1, 1, 1);
    precalcBuffer->GetData(precalcArray);
    calcBuffer->GetData(calcArray);
    return calcArray[0];
}

float CompleteCalculator::GetCurrentProgress() {
    const int painted = Count();
    if (totalWhitePixelsOnMask <= 0) return 0.0f;
    return static_cast<float>(painted) / static_cast<float>(totalWhitePixelsOnMask);
}

// steps starts at -1, so the first call sees -1 and the 31st sees 29; the reset to 0 then makes
// the gap 30. After a first measurement of 0.5, progress goes 0.05, 0.095 and so on towards 0.5.
float CompleteCalculator::Calculate() {
    const int previous = steps;
    steps += 1;
    if (previous == MeasureEvery - 1) {
        lastProgress = GetCurrentProgress();
        steps = 0;
    }
    progress = lastProgress * 0.1f + progress * 0.9f;
    return progress;
}

// The pointers stay set after the release, which is why HasBuffers also asks IsValid.
void CompleteCalculator::DisposeBuffers() {
    if (precalcBuffer) precalcBuffer->Release();
    if (calcBuffer) calcBuffer->Release();
}
