// One liquid's coverage meter: a shader pass reduces the paint texture to 16 x 16 cells of four shares (in the
// mask, painted in it, painted outside it, outside the full mask), read back as 256 pixels and summed.
// GetCurrentProgress answers the previous pass and starts the next, so the read-back never waits on a fresh pass.
#pragma once

#include "engine/objects/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "gameplay/RGBChannelType.h"

class ProgressChecker {
public:
    static constexpr int SOURCE_SIZE = 512;  // the paint texture's side in pixels
    static constexpr int RESULT_SIZE = 16;   // cells per side
    static constexpr float ONE_RECT = 32.0f;
    static constexpr float ONE_RECT_SQUARE = 1024.0f;

    // Channel None loads no shader: its passes do nothing and it reads 0. For R, G and B the channel's shader
    // must be registered (RegisterSurfaceShaders), else InvalidOperationException. The pixel multiplier comes from
    // the current distortion settings (1, with one warning in the log, when the hub has none); the painted
    // border from the UA override only while it is on.
    ProgressChecker(Engine::Ref<Engine::Texture> paintTexture, Engine::Ref<Engine::Texture2D> liquidMask,
                    Engine::Ref<Engine::Texture2D> fullMask, RGBChannelType channel);
    // Releases what DisposeBuffers has not.
    ~ProgressChecker();
    ProgressChecker(const ProgressChecker&) = delete;
    ProgressChecker& operator=(const ProgressChecker&) = delete;

    // The channel the checker was made for; setting it only relabels the checker (the shader stays).
    RGBChannelType ReadChannel() const { return readChannel; }
    void SetReadChannel(RGBChannelType value) { readChannel = value; }

    // The counts of the previous pass (all 0 before the first), then the next pass; clamp(inmask / mask, 0, 1).
    float GetCurrentProgress(int& mask, int& inmask, int& outmask);
    // A pass over the paint texture as it is now, then its counts.
    float GetFinalProgress(int& mask, int& inmask, int& outmask, int& outOutMask);
    // Decodes the CPU copy of the last read-back: each count sums over the cells (int)(share / 255 x 1024 + 0.5)
    // in single precision. The progress is clamp(inmask / mask, 0, 1), 0 without mask pixels.
    float CalculateProgress(int& mask, int& inmask, int& outmask, int& outOut);
    // Releases the result render texture and destroys the CPU copy and the material; afterwards passes do
    // nothing and every count reads 0. A second call does nothing.
    void DisposeBuffers();

    // What the passes draw with and into (none after DisposeBuffers, and the material none for channel None).
    Engine::Ref<Engine::Material> BlitMaterial() const { return blitMaterial; }
    Engine::Ref<Engine::RenderTexture> ResultRenderingTexture() const { return resultRenderingTexture; }
    Engine::Ref<Engine::Texture2D> ResultTexture() const { return resultTexture; }

    // Lets the next checker warn again about missing distortion settings (tests).
    static void ResetWarningsForTests();

private:
    void RunPass();
    void ReadResult();

    Engine::Ref<Engine::Shader> shader;
    Engine::Ref<Engine::Material> blitMaterial;
    Engine::Ref<Engine::RenderTexture> resultRenderingTexture;
    Engine::Ref<Engine::Texture2D> resultTexture;
    RGBChannelType readChannel;
};
