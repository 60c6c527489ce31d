// One recognition of a finger's drawing against the shipped gesture patterns, as the gestures screen runs it once
// per lifted finger, against memcpy of a 512 x 512 picture measured in the same run ("ratio_to_memcpy"); with one
// pattern and with every shipped one, so the cost per pattern shows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "bench/MemcpyBaseline.h"
#include "engine/gestures/PointCloudRecognizer.h"
#include "ui/screens/GesturePattern.h"

namespace {

using Engine::Vector2;
using Engine::Gestures::GestureLine;
using Engine::Gestures::PatternLines;
using Engine::Gestures::PointCloudRecognizer;

std::vector<PatternLines> ShippedPatterns() {
    std::vector<PatternLines> patterns;
    const std::filesystem::path folder = std::filesystem::path(BREWDOCK_SOURCE_DIR) / "assets/Resources/Data/Gestures";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        GesturePattern pattern;
        GesturePattern::FromJson(pattern, nlohmann::json::parse(std::ifstream(entry.path())));
        patterns.push_back(pattern.Lines());
    }
    return patterns;
}

// The first pattern drawn by a finger: shifted, twice the size, 120 samples per line with a little wobble.
std::vector<GestureLine> FingerDrawing(const PatternLines& pattern) {
    std::vector<GestureLine> drawing;
    for (const auto& line : pattern) {
        if (line.size() < 2) continue;
        GestureLine stroke;
        for (int i = 0; i < 120; ++i) {
            const float along = static_cast<float>(i) / 119.0f * static_cast<float>(line.size() - 1);
            const auto at = std::min(static_cast<size_t>(along), line.size() - 2);
            const float t = along - static_cast<float>(at);
            const Vector2 point = line[at] + (line[at + 1] - line[at]) * t;
            const float wobble = 0.01f * std::sin(static_cast<float>(i));
            stroke.points.push_back(Vector2(point.x * 2.0f + 3.0f + wobble, point.y * 2.0f - 1.0f - wobble));
        }
        drawing.push_back(std::move(stroke));
    }
    return drawing;
}

void BM_GestureRecognition(benchmark::State& state) {
    std::vector<PatternLines> patterns = ShippedPatterns();
    if (state.range(0) == 1) patterns.resize(1);
    const std::vector<GestureLine> drawing = FingerDrawing(patterns.front());
    BenchBaseline::MeasureAgainstMemcpy(
        state, [&] { benchmark::DoNotOptimize(PointCloudRecognizer::Recognize(drawing, patterns, true)); });
    state.counters["patterns"] = static_cast<double>(patterns.size());
}
BENCHMARK(BM_GestureRecognition)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
