// The checker's pass, read-back and decode, and the material it sets up from the data hub and UA overrides.
#include "gameplay/ProgressChecker.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "core/errors/Exception.h"
#include "engine/loop/Debug.h"
#include "engine/math/Rect.h"
#include "engine/render/Graphics.h"
#include "game/flow/Data.h"
#include "game/flow/Services.h"
#include "gameplay/shaders/SurfaceShaders.h"

namespace {

// Measures how much of one liquid's mask is painted. The constructor binds the paint and mask
// textures to the channel's material, RunPass draws the shares into a small render texture,
// ReadResult copies that to the CPU, and CalculateProgress sums the copy. The two progress calls
// share these textures and differ in order: one reads before it draws, the other draws before it
// reads. The warning flag is shared by all checkers, so a missing setting is logged once and not
// once per checker.
std::atomic<bool>& MultiplierWarned() {
    static std::atomic<bool> warned{false};
    return warned;
}

// "_CurrentPixelMultiplier": the current distortion settings' value, 1 when the hub cannot give one.
float ProgressPixelMultiplier() {
    // A missing hub and a missing key both fall through to the warning and the value 1; other
    // exceptions pass on to the caller.
    if (auto surface = Data::CoffeeSurface()) {
        try {
            return surface->CurrentDistortionSettings().progressPixelMultiplier;
        } catch (const Core::KeyNotFoundException&) {
        }
    }
    // The exchange sets the flag and returns its old value in one step, so two threads arriving
    // together still log a single warning.
    if (!MultiplierWarned().exchange(true)) {
        Engine::Debug::LogWarning(
            "ProgressChecker: no distortion settings for the current distortion type; the pixel multiplier is 1.");
    }
    return 1.0f;
}

// Turns a byte share into pixels of a 1024 pixel cell, rounded by the added 0.5: 255 gives 1024,
// 128 gives 514 and 1 gives 4, so counts move in steps of about four pixels.
int Decode(uint8_t share) { return static_cast<int>(static_cast<float>(share) * (1.0f / 255.0f) * 1024.0f + 0.5f); }

}  // namespace

ProgressChecker::ProgressChecker(Engine::Ref<Engine::Texture> paintTexture, Engine::Ref<Engine::Texture2D> liquidMask,
                                 Engine::Ref<Engine::Texture2D> fullMask, RGBChannelType channel)
    : readChannel(channel) {
    if (const char* name = SurfaceShaders::ProgressCheckerName(channel)) {
        shader = Engine::Shader::Find(name);
        // Thrown before the material and textures exist, which matters because the destructor does
        // not run for a constructor that throws.
        if (!shader) {
            throw Core::InvalidOperationException(std::string("Shader '") + name +
                                                  "' is not registered; RegisterSurfaceShaders runs at start-up.");
        }
        blitMaterial = Engine::Object::Create<Engine::Material>(shader);
        blitMaterial->SetTexture("_CurrentStateTexture", paintTexture);
        blitMaterial->SetTexture("_MaskTexture", liquidMask);
        blitMaterial->SetTexture("_FullMaskTexture", fullMask);
        // Taken once, at construction; RunPass does not refresh it.
        blitMaterial->SetFloat("_CurrentPixelMultiplier", ProgressPixelMultiplier());
        if (auto ua = Services::Ua()) {
            float border = 0.0f;
            // Without an override the material keeps the shader's own border value.
            if (ua->TryGetPixelTransp(border)) blitMaterial->SetFloat("_PixelAlphaBorderValue", border);
        }
    }
    resultRenderingTexture =
        Engine::Object::Create<Engine::RenderTexture>(RESULT_SIZE, RESULT_SIZE, 0, Engine::RenderTextureFormat::ARGB32);
    // The sample count has to be set before Create, which allocates the surface with it.
    resultRenderingTexture->SetAntiAliasing(1);
    resultRenderingTexture->Create();
    resultTexture =
        Engine::Object::Create<Engine::Texture2D>(RESULT_SIZE, RESULT_SIZE, Engine::TextureFormat::ARGB32, false);
    resultTexture->SetFilterMode(Engine::FilterMode::Point);
}

ProgressChecker::~ProgressChecker() { DisposeBuffers(); }

void ProgressChecker::RunPass() {
    if (!blitMaterial || !resultRenderingTexture) return;
    // The paint and the masks reach the shader through the material, so the result texture is
    // simply passed as both source and target.
    Engine::Graphics::Blit(resultRenderingTexture, resultRenderingTexture, blitMaterial);
}

void ProgressChecker::ReadResult() {
    if (!resultRenderingTexture || !resultTexture) return;
    // ReadPixels copies from the active render texture, so the result must be made active first.
    // Afterwards none is active, whatever was before.
    Engine::RenderTexture::SetActive(resultRenderingTexture);
    resultTexture->ReadPixels(
        Engine::Rect(0.0f, 0.0f, static_cast<float>(RESULT_SIZE), static_cast<float>(RESULT_SIZE)), 0, 0);
    resultTexture->Apply();
    Engine::RenderTexture::SetActive({});
}

float ProgressChecker::GetCurrentProgress(int& mask, int& inmask, int& outmask) {
    ReadResult();
    // The count outside the full mask is dropped here; GetFinalProgress hands it out.
    int outOut = 0;
    const float progress = CalculateProgress(mask, inmask, outmask, outOut);
    RunPass();
    return progress;
}

float ProgressChecker::GetFinalProgress(int& mask, int& inmask, int& outmask, int& outOutMask) {
    // Swapping these two steps would leave out the paint laid since the last pass.
    RunPass();
    ReadResult();
    return CalculateProgress(mask, inmask, outmask, outOutMask);
}

float ProgressChecker::CalculateProgress(int& mask, int& inmask, int& outmask, int& outOut) {
    // Cleared first, so the caller gets zeros even when the texture is gone.
    mask = inmask = outmask = outOut = 0;
    if (!resultTexture) return 0.0f;
    const std::span<const uint8_t> pixels = resultTexture->GetRawTextureData();
    // Four bytes make one cell, in the order mask, painted inside, painted outside, outside the
    // full mask; 16 x 16 cells are 1024 bytes.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        mask += Decode(pixels[i]);
        inmask += Decode(pixels[i + 1]);
        outmask += Decode(pixels[i + 2]);
        outOut += Decode(pixels[i + 3]);
    }
    // Avoids a division by zero. With 20000 mask pixels and 15000 painted the result is 0.75.
    if (mask == 0) return 0.0f;
    return std::clamp(static_cast<float>(inmask) / static_cast<float>(mask), 0.0f, 1.0f);
}

void ProgressChecker::DisposeBuffers() {
    if (auto target = resultRenderingTexture) {
        // The target is unbound before its release, so the active render texture does not stay on
        // a destroyed one.
        if (Engine::RenderTexture::active() == target) Engine::RenderTexture::SetActive({});
        target->DiscardContents();
        target->Release();
        Engine::Object::DestroyImmediate(target);
    }
    // Emptying each reference is what lets the destructor call this again after an explicit call.
    resultRenderingTexture.Reset();
    if (resultTexture) Engine::Object::DestroyImmediate(resultTexture);
    resultTexture.Reset();
    if (blitMaterial) Engine::Object::DestroyImmediate(blitMaterial);
    blitMaterial.Reset();
    // The shader is shared by every checker of its channel; only this checker's hold on it is dropped.
    shader.Reset();
}

void ProgressChecker::ResetWarningsForTests() { MultiplierWarned().store(false); }
