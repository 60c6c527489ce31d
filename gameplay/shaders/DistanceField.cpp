// One line at a time: the columns, then the rows of the column results.
#include "gameplay/shaders/DistanceField.h"

#include <algorithm>
#include <limits>

namespace DistanceField {

namespace {

// Far beyond any squared distance of a texture side, yet finite, so the envelope's arithmetic stays exact.
constexpr double kFar = 1e20;

// d[q] = min over p of (q - p)^2 + f[p]; v holds n parabola apexes, z n + 1 boundaries.
void Line(const double* f, int n, double* d, int* v, double* z) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    auto meet = [&](int q, int p) {
        return ((f[q] + static_cast<double>(q) * q) - (f[p] + static_cast<double>(p) * p)) / (2.0 * (q - p));
    };
    int k = 0;
    v[0] = 0;
    z[0] = -kInfinity;
    z[1] = kInfinity;
    for (int q = 1; q < n; ++q) {
        double s = meet(q, v[k]);
        while (s <= z[k]) s = meet(q, v[--k]);
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kInfinity;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        const double dq = q - v[k];
        d[q] = dq * dq + f[v[k]];
    }
}

}  // namespace

std::vector<float> SquaredToMarked(const std::vector<uint8_t>& marked, int width, int height) {
    const size_t count = static_cast<size_t>(width) * height;
    std::vector<float> result(count, kUnreachable);
    if (width <= 0 || height <= 0 || marked.size() < count) return result;
    std::vector<double> field(count);
    for (size_t i = 0; i < count; ++i) field[i] = marked[i] ? 0.0 : kFar;
    const int longest = std::max(width, height);
    std::vector<double> line(longest), distances(longest), z(static_cast<size_t>(longest) + 1);
    std::vector<int> v(longest);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) line[y] = field[static_cast<size_t>(y) * width + x];
        Line(line.data(), height, distances.data(), v.data(), z.data());
        for (int y = 0; y < height; ++y) field[static_cast<size_t>(y) * width + x] = distances[y];
    }
    for (int y = 0; y < height; ++y) {
        Line(field.data() + static_cast<size_t>(y) * width, width, distances.data(), v.data(), z.data());
        for (int x = 0; x < width; ++x) {
            const double d = distances[x];
            result[static_cast<size_t>(y) * width + x] = d >= kFar * 0.5 ? kUnreachable : static_cast<float>(d);
        }
    }
    return result;
}

}  // namespace DistanceField
