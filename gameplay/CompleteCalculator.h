// The earlier painter's coverage meter: the compute shader "CompleteComputingShader" counts the pixels white in
// both the mask and the paint texture, against the mask's own count taken once at construction. Calculate
// measures only every 30th call and eases the answer in.
#pragma once

#include <array>
#include <memory>

#include "engine/objects/Ref.h"
#include "engine/render/ComputeBuffer.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

class CompleteCalculator {
public:
    static constexpr const char* ShaderResource = "CompleteComputingShader";
    static constexpr int PrecalcCount = 64;  // the 8 x 8 sectors
    // Calls of Calculate from one measurement to the next.
    static constexpr int MeasureEvery = 30;

    // Unequal widths or heights are ArgumentException "Mask and RenderTexture must has equal sizes!" (the kernels
    // would read outside the smaller texture); none for either is ArgumentNullException; a missing compute shader
    // is InvalidOperationException naming "CompleteComputingShader".
    CompleteCalculator(Engine::Ref<Engine::Texture> paintTexture, Engine::Ref<Engine::Texture2D> mask);
    ~CompleteCalculator();
    CompleteCalculator(const CompleteCalculator&) = delete;
    CompleteCalculator& operator=(const CompleteCalculator&) = delete;

    // Pixels white in both the mask and the paint texture now, over the mask's own count; 0 for a mask without
    // a white pixel; 0 once the buffers are released.
    float GetCurrentProgress();
    // The 31st call measures, then every 30th; each call blends: progress = last measurement x 0.1 +
    // progress x 0.9.
    float Calculate();
    // Releases both buffers; a second call does nothing.
    void DisposeBuffers();

    int TotalWhitePixelsOnMask() const { return totalWhitePixelsOnMask; }
    int Steps() const { return steps; }
    float Progress() const { return progress; }
    float LastProgress() const { return lastProgress; }
    bool HasBuffers() const { return precalcBuffer && precalcBuffer->IsValid(); }

private:
    // Both kernels once; the one count they leave.
    int Count();

    Engine::Ref<Engine::ComputeShader> computeShader;
    int hernelPrecalcHandle = -1;
    int hernelCalcHandle = -1;
    std::shared_ptr<Engine::ComputeBuffer> precalcBuffer;
    std::array<int, PrecalcCount> precalcArray{};
    std::shared_ptr<Engine::ComputeBuffer> calcBuffer;
    std::array<int, 1> calcArray{};
    int totalWhitePixelsOnMask = 1;
    int steps = -1;
    float progress = 0.0f;
    float lastProgress = 0.0f;
};
