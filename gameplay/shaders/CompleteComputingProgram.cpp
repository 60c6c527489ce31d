// The two kernels of the coverage count.
#include "gameplay/shaders/CompleteComputingProgram.h"

#include <cstdint>
#include <cstring>
#include <span>

#include "engine/render/ComputeProgramRegistry.h"
#include "engine/render/Shader.h"

namespace {

using Engine::TextureSampler;

// Measures coverage in two steps that share the buffer "Result1": Precalc fills it with one count
// per sector, and Calc adds these up. Precalc therefore has to run first, or Calc sums whatever
// the buffer held before. Both find their inputs through the same set of property ids.
constexpr uint8_t kWhiteByte = 242;
constexpr int kSectorCount = CompleteComputingProgram::Sectors * CompleteComputingProgram::Sectors;

struct Ids {
    int sectorSize = Engine::Shader::PropertyToID("sectorSize");
    int mask = Engine::Shader::PropertyToID("Mask");
    int pict = Engine::Shader::PropertyToID("Pict");
    int result1 = Engine::Shader::PropertyToID("Result1");
    int result = Engine::Shader::PropertyToID("Result");
};

const Ids& PropertyIds() {
    // The ids are looked up on the first call rather than during static initialisation, and only
    // once.
    static const Ids ids;
    return ids;
}

bool IsWhite(const TextureSampler& texture, int x, int y) {
    if (x >= texture.width() || y >= texture.height()) return false;
    if (texture.format() == Engine::TextureFormat::RGBAFloat) {
        // A float pixel takes 16 bytes with red first; scaled to 255, a red of 0.95 gives 242.25
        // and is white, 0.94 gives 239.7 and is not.
        float red = 0.0f;
        std::memcpy(&red, texture.Row(y) + static_cast<size_t>(x) * 16, sizeof red);
        return red * 255.0f >= static_cast<float>(kWhiteByte);
    }
    return texture.Row(y)[static_cast<size_t>(x) * Engine::BytesPerPixel(texture.format())] >= kWhiteByte;
}

void Precalc(const Engine::ComputeContext& context, Engine::ThreadGroupId) {
    const Ids& ids = PropertyIds();
    std::span<int> result = context.Buffer(ids.result1);
    const TextureSampler mask = context.Texture(ids.mask);
    const TextureSampler pict = context.Texture(ids.pict);
    // The sectors span 8 x size pixels per side, 256 for a size of 32; pixels beyond that are not
    // counted.
    const int size = context.GetInt(ids.sectorSize);
    for (int sector = 0; sector < kSectorCount && sector < static_cast<int>(result.size()); ++sector) {
        int count = 0;
        // With size 32, sector 10 is column 2 of row 1 and starts at x = 64, y = 32.
        const int x0 = (sector % CompleteComputingProgram::Sectors) * size;
        const int y0 = (sector / CompleteComputingProgram::Sectors) * size;
        // If either texture is missing the loop is skipped, and a 0 is still written over the old
        // count.
        for (int y = y0; mask && pict && y < y0 + size; ++y) {
            for (int x = x0; x < x0 + size; ++x) {
                if (IsWhite(mask, x, y) && IsWhite(pict, x, y)) ++count;
            }
        }
        result[static_cast<size_t>(sector)] = count;
    }
}

void Calc(const Engine::ComputeContext& context, Engine::ThreadGroupId) {
    const Ids& ids = PropertyIds();
    std::span<int> counts = context.Buffer(ids.result1);
    std::span<int> result = context.Buffer(ids.result);
    if (result.empty()) return;
    int total = 0;
    for (size_t i = 0; i < counts.size() && i < static_cast<size_t>(kSectorCount); ++i) total += counts[i];
    result[0] = total;
}

}  // namespace

void RegisterCompleteComputingProgram() {
    if (Engine::ComputeProgramRegistry::IsRegistered(CompleteComputingProgram::Name)) return;
    Engine::ComputeProgramRegistry::Register(CompleteComputingProgram::Name,
                                             {{"CSPrecalc", &Precalc}, {"Calc", &Calc}});
}
