// Signed distances of the mask shapes, in the cup's uv units (v up): negative inside, positive outside.
#pragma once

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace ShapeField {

struct P {
    float x, y;
};
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline P operator*(P a, float k) { return {a.x * k, a.y * k}; }
inline float Dot(P a, P b) { return a.x * b.x + a.y * b.y; }
inline float Length(P a) { return std::sqrt(Dot(a, a)); }
inline float Cross(P a, P b) { return a.x * b.y - a.y * b.x; }
inline P Rotate(P a, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f, c = std::cos(r), s = std::sin(r);
    return {c * a.x - s * a.y, s * a.x + c * a.y};
}

inline float Segment(P p, P a, P b) {
    const P pa = p - a, ba = b - a;
    const float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-12f), 0.0f, 1.0f);
    return Length(pa - ba * h);
}

inline float Disc(P p, P c, float r) { return Length(p - c) - r; }

// An ellipse turned by angle degrees; the usual first-order estimate, exact enough for anti-aliasing.
inline float Ellipse(P p, P c, float rx, float ry, float angle) {
    const P q = Rotate(p - c, -angle);
    const float k0 = Length({q.x / rx, q.y / ry});
    const float k1 = Length({q.x / (rx * rx), q.y / (ry * ry)});
    return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(rx, ry);
}

inline float Ring(P p, P c, float r, float width) { return std::fabs(Length(p - c) - r) - width * 0.5f; }

// The part of a ring from angle `from` to `to` (degrees, counter-clockwise from +u), with round ends.
inline float Arc(P p, P c, float r, float width, float from, float to) {
    const P q = p - c;
    float a = std::atan2(q.y, q.x) * 180.0f / 3.14159265f;
    while (a < from) a += 360.0f;
    if (a <= to) return Ring(p, c, r, width);
    auto end = [&](float degrees) {
        const float r0 = degrees * 3.14159265f / 180.0f;
        return P{c.x + r * std::cos(r0), c.y + r * std::sin(r0)};
    };
    const P end0 = end(from), end1 = end(to);
    return std::min(Length(p - end0), Length(p - end1)) - width * 0.5f;
}

inline float Capsule(P p, P a, P b, float radius) { return Segment(p, a, b) - radius; }

// A box of half-size (hx, hy) turned by angle degrees, its corners rounded by `rounding`.
inline float Box(P p, P c, float hx, float hy, float angle, float rounding) {
    const P q = Rotate(p - c, -angle);
    const float dx = std::fabs(q.x) - (hx - rounding), dy = std::fabs(q.y) - (hy - rounding);
    const float outside = Length({std::max(dx, 0.0f), std::max(dy, 0.0f)});
    return outside + std::min(std::max(dx, dy), 0.0f) - rounding;
}

// A heart of the given height-ish size, its point at the bottom, centred on c.
inline float Heart(P p, P c, float size) {
    P q = (p - c) * (1.0f / size);
    q.y += 0.5f;
    q.x = std::fabs(q.x);
    float d;
    if (q.y + q.x > 1.0f) {
        d = Length(q - P{0.25f, 0.75f}) - 0.35355339f;
    } else {
        const float m = 0.5f * std::max(q.x + q.y, 0.0f);
        d = std::sqrt(std::min(Dot(q - P{0.0f, 1.0f}, q - P{0.0f, 1.0f}), Dot(q - P{m, m}, q - P{m, m}))) *
            (q.x - q.y > 0.0f ? 1.0f : -1.0f);
    }
    return d * size;
}

// A triangle with its corners rounded by `rounding` (the corners stay where given).
inline float Triangle(P p, P a, P b, P c, float rounding) {
    // Shrink toward the centroid so the rounded shape keeps the given size.
    const P g{(a.x + b.x + c.x) / 3.0f, (a.y + b.y + c.y) / 3.0f};
    auto shrink = [&](P v) {
        const P d = v - g;
        const float l = Length(d);
        return l > 2.0f * rounding ? P{g.x + d.x * (l - 2.0f * rounding) / l, g.y + d.y * (l - 2.0f * rounding) / l}
                                   : g;
    };
    const P v0 = shrink(a), v1 = shrink(b), v2 = shrink(c);
    const float edges = std::min({Segment(p, v0, v1), Segment(p, v1, v2), Segment(p, v2, v0)});
    const float s0 = Cross(v1 - v0, p - v0), s1 = Cross(v2 - v1, p - v1), s2 = Cross(v0 - v2, p - v2);
    const bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    return (inside ? -edges : edges) - rounding;
}

// A closed polygon through the given corners, in either winding.
inline float Polygon(P p, const std::vector<float>& corners) {
    const size_t count = corners.size() / 2;
    auto at = [&](size_t i) { return P{corners[2 * (i % count)], corners[2 * (i % count) + 1]}; };
    float d = Dot(p - at(0), p - at(0));
    bool inside = false;
    for (size_t i = 0, j = count - 1; i < count; j = i++) {
        const P a = at(i), b = at(j);
        const P e = b - a, w = p - a;
        const P nearest = w - e * std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-12f), 0.0f, 1.0f);
        d = std::min(d, Dot(nearest, nearest));
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * e.x / e.y) inside = !inside;
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

// A regular hexagon with the given apothem (centre to the middle of a side), turned by angle degrees; at 0 its
// top and bottom are flat.
inline float Hexagon(P p, P c, float apothem, float angle) {
    P q = Rotate(p - c, -angle);
    q = {std::fabs(q.x), std::fabs(q.y)};
    const P k{-0.866025404f, 0.5f};
    const float fold = 2.0f * std::min(Dot(k, q), 0.0f);
    q = {q.x - fold * k.x, q.y - fold * k.y};
    const float half = 0.577350269f * apothem;
    q = {q.x - std::clamp(q.x, -half, half), q.y - apothem};
    return Length(q) * (q.y > 0.0f ? 1.0f : -1.0f);
}

// A star of `points` tips at radius `outer` with its notches at `inner`, the first tip at angle degrees.
inline float Star(P p, P c, float outer, float inner, int points, float angle) {
    std::vector<float> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const float r = (i % 2 == 0) ? outer : inner;
        const float a = (angle + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * 3.14159265f / 180.0f;
        corners.push_back(c.x + r * std::cos(a));
        corners.push_back(c.y + r * std::sin(a));
    }
    return Polygon(p, corners);
}

// One shape line's distance: kind and its numbers as shapes.txt gives them; one number more than the shape
// takes grows it by that much all round (a gap around a shape is a grown copy of it cut out first).
inline float Distance(const std::string& kind, std::vector<float> n, P p) {
    float grow = 0.0f;
    auto need = [&](size_t count) {
        if (n.size() == count + 1) {
            grow = n.back();
            n.pop_back();
        }
        if (n.size() != count) throw std::runtime_error(kind + " takes " + std::to_string(count) + " numbers");
    };
    float d = 0.0f;
    if (kind == "disc") {
        need(3), d = Disc(p, {n[0], n[1]}, n[2]);
    } else if (kind == "ellipse") {
        need(5), d = Ellipse(p, {n[0], n[1]}, n[2], n[3], n[4]);
    } else if (kind == "ring") {
        need(4), d = Ring(p, {n[0], n[1]}, n[2], n[3]);
    } else if (kind == "arc") {
        need(6), d = Arc(p, {n[0], n[1]}, n[2], n[3], n[4], n[5]);
    } else if (kind == "capsule") {
        need(5), d = Capsule(p, {n[0], n[1]}, {n[2], n[3]}, n[4]);
    } else if (kind == "box") {
        need(6), d = Box(p, {n[0], n[1]}, n[2], n[3], n[4], n[5]);
    } else if (kind == "heart") {
        need(3), d = Heart(p, {n[0], n[1]}, n[2]);
    } else if (kind == "triangle") {
        need(7), d = Triangle(p, {n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}, n[6]);
    } else if (kind == "hexagon") {
        need(4), d = Hexagon(p, {n[0], n[1]}, n[2], n[3]);
    } else if (kind == "star") {
        need(6), d = Star(p, {n[0], n[1]}, n[2], n[3], static_cast<int>(n[4]), n[5]);
    } else if (kind == "polygon") {
        // Corner pairs; an odd count ends with the grow.
        if (n.size() % 2 == 1) {
            grow = n.back();
            n.pop_back();
        }
        if (n.size() < 6) throw std::runtime_error("polygon takes three corners or more");
        d = Polygon(p, n);
    } else {
        throw std::runtime_error("unknown shape " + kind);
    }
    return d - grow;
}

// The numbers of a shape line scaled by `scale` about the square's centre and moved by (du, dv): points move,
// lengths scale, angles stay.
inline std::vector<float> Scaled(const std::string& kind, std::vector<float> n, float scale, float du, float dv) {
    // p: a point (two numbers), l: a length, a: an angle; a trailing grow is a length.
    const std::string roles = kind == "disc"       ? "pl"
                              : kind == "ellipse"  ? "plla"
                              : kind == "ring"     ? "pll"
                              : kind == "arc"      ? "pllaa"
                              : kind == "capsule"  ? "ppl"
                              : kind == "box"      ? "pllal"
                              : kind == "heart"    ? "pl"
                              : kind == "triangle" ? "pppl"
                              : kind == "hexagon"  ? "pla"
                              : kind == "star"     ? "pllna"
                              : kind == "polygon"  ? std::string(n.size() / 2, 'p')
                                                   : throw std::runtime_error("unknown shape " + kind);
    size_t i = 0;
    for (char role : roles + "l") {
        if (i >= n.size()) break;
        if (role == 'p' && i + 1 < n.size()) {
            n[i] = 0.5f + (n[i] - 0.5f) * scale + du;
            n[i + 1] = 0.5f + (n[i + 1] - 0.5f) * scale + dv;
            i += 2;
        } else {
            if (role == 'l') n[i] *= scale;  // 'a' angles and 'n' counts stay
            ++i;
        }
    }
    return n;
}

}  // namespace ShapeField
