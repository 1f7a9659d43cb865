/*
 * Draws small pictures in memory from simple shapes and turns them into images and sprites. A
 * shape is a bounding box with a signed distance function, negative inside; Fill and Erase visit
 * the pixels of the box and turn distance into soft-edged coverage, while a Paint gives the colour
 * at each point. Pixels are held with colour already multiplied by alpha, and ToImage divides it
 * out again. Calls take effect in order, each working on what earlier ones left. The tiling noise
 * at the end is independent of the canvas.
 */
#include "scene/assets/canvas.h"

#include <algorithm>
#include <cmath>

namespace scene::assets {
namespace {

// Reads the first point before looping, so the list must not be empty; the same holds for Upper
// and so for Polygon.
glm::vec2 Lower(const std::vector<glm::vec2>& pts) {
    glm::vec2 m = pts.front();
    for (const glm::vec2& p : pts) m = glm::min(m, p);
    return m;
}

glm::vec2 Upper(const std::vector<glm::vec2>& pts) {
    glm::vec2 m = pts.front();
    for (const glm::vec2& p : pts) m = glm::max(m, p);
    return m;
}

// Exact signed distance to a simple polygon (even-odd rule for the sign).
float PolygonDistance(const std::vector<glm::vec2>& v, glm::vec2 p) {
    // Distances stay squared until the return, which leaves a single square root for the whole
    // polygon.
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    // j trails i by one and starts at the last point, so the closing edge is included without
    // repeating the first point.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const glm::vec2 e = v[j] - v[i];
        const glm::vec2 w = p - v[i];
        const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        // Counts the edges crossed by a ray from p towards +x and flips the sign at each. Using >=
        // at one end and < at the other counts a corner shared by two edges once. In a square from
        // 0 to 10, the point (5, 5) crosses only the edge at x = 10, so the sign turns negative
        // and the result is -5.
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

// Unsigned arithmetic wraps by definition, so large products and negative coordinates are well
// defined, and the same cell and seed give the same value on each run.
unsigned Hash(int x, int y, unsigned seed) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// The remainder of a negative number is negative in C++, hence the second step: with period 8, x =
// -1 gives -1, then 7, so the cell left of 0 is the last one. The period must be above zero. The
// result lies in 0 to 1, both ends included.
float Lattice(int x, int y, int period, unsigned seed) {
    const int px = ((x % period) + period) % period;
    const int py = ((y % period) + period) % period;
    return static_cast<float>(Hash(px, py, seed) & 0xFFFF) / 65535.0f;
}

}  // namespace

Rgba Hex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Up to 1 the factor darkens by multiplying; above 1 it blends towards white, reached at 2. A
// channel of 0.4 becomes 0.2 at factor 0.5 and 0.7 at 1.5. Alpha is kept.
Rgba Shade(const Rgba& c, float factor) {
    const glm::vec3 rgb = factor <= 1.0f ? glm::vec3(c) * factor
                                         : glm::mix(glm::vec3(c), glm::vec3(1.0f), std::min(1.0f, factor - 1.0f));
    return {glm::clamp(rgb, 0.0f, 1.0f), c.a};
}

// Clamping t is what makes a gradient hold its end colours beyond its start and end.
Rgba Mix(const Rgba& a, const Rgba& b, float t) { return glm::mix(a, b, std::clamp(t, 0.0f, 1.0f)); }

Shape Circle(glm::vec2 c, float r) {
    return {c - r, c + r, [c, r](glm::vec2 p) { return glm::length(p - c) - r; }};
}

// An approximation that is exact along the shorter radius and too small along the longer one: with
// radii 8 and 2, a point 2 beyond the long tip measures 0.5. Edges there come out softer. Both
// radii must be above zero.
Shape Ellipse(glm::vec2 c, glm::vec2 radii) {
    const float k = std::min(radii.x, radii.y);
    return {c - radii, c + radii, [c, radii, k](glm::vec2 p) { return (glm::length((p - c) / radii) - 1.0f) * k; }};
}

Shape Box(glm::vec2 min, glm::vec2 max, float radius) {
    const glm::vec2 c = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    // Limits the rounding to half the shorter side: a 10 by 4 box asked for radius 5 gets 2, which
    // makes its short ends half circles.
    radius = std::min(radius, std::min(half.x, half.y));
    return {min, max, [c, half, radius](glm::vec2 p) {
                // Measures to a box shrunk by the radius, then subtracts the radius to round the
                // corners. The length term counts outside that inner box and the min term inside
                // it; one of the two is always zero.
                const glm::vec2 q = glm::abs(p - c) - half + radius;
                return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            }};
}

Shape Capsule(glm::vec2 a, glm::vec2 b, float r) {
    return {glm::min(a, b) - r, glm::max(a, b) + r, [a, b, r](glm::vec2 p) {
                const glm::vec2 ab = b - a;
                const float len2 = glm::dot(ab, ab);
                // When both ends coincide there is no direction to project on; t = 0 then gives a
                // circle around a instead of a division by zero.
                const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
                return glm::length(p - (a + ab * t)) - r;
            }};
}

Shape Polygon(std::vector<glm::vec2> points) {
    // The bounds must be taken before the points are moved into the lambda, which leaves the
    // vector unspecified.
    const glm::vec2 lo = Lower(points);
    const glm::vec2 hi = Upper(points);
    return {lo, hi, [v = std::move(points)](glm::vec2 p) { return PolygonDistance(v, p); }};
}

// The width is split evenly about r: radius 10 and width 4 cover distances 8 to 12 from the
// centre.
Shape Ring(glm::vec2 c, float r, float width) {
    const float outer = r + width * 0.5f;
    return {c - outer, c + outer, [c, r, width](glm::vec2 p) { return std::fabs(glm::length(p - c) - r) - width * 0.5f; }};
}

// Positive angles turn +x towards +y: (1, 0) about the origin by 90 degrees becomes (0, 1).
std::vector<glm::vec2> Turned(std::vector<glm::vec2> points, glm::vec2 pivot, float degrees) {
    const float a = glm::radians(degrees);
    const float c = std::cos(a);
    const float s = std::sin(a);
    for (glm::vec2& p : points) {
        const glm::vec2 d = p - pivot;
        p = pivot + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    }
    return points;
}

Rgba Paint::At(glm::vec2 p) const {
    if (from == to) return from;
    const glm::vec2 axis = end - start;
    const float len2 = glm::dot(axis, axis);
    if (len2 <= 0.0f) return from;
    // Radial paint uses only the length of the axis, as its radius. Linear paint projects p on the
    // axis, so from (0, 0) to (10, 0) the point (5, 7) gives 50 / 100 = 0.5.
    const float t = radial ? glm::length(p - start) / std::sqrt(len2) : glm::dot(p - start, axis) / len2;
    return Mix(from, to, t);
}

Paint Solid(const Rgba& c) { return {c, c, {}, {}, false}; }
Paint Linear(glm::vec2 start, glm::vec2 end, const Rgba& from, const Rgba& to) { return {from, to, start, end, false}; }
Paint Radial(glm::vec2 centre, float radius, const Rgba& inner, const Rgba& outer) {
    return {inner, outer, centre, centre + glm::vec2(radius, 0.0f), true};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, glm::vec4(0.0f)) {}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    // The box is widened by a pixel for the soft edge, then cut to the canvas; a shape wholly
    // outside leaves an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.min.y)) - 1);
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(shape.max.x)) + 1);
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(shape.max.y)) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Distance is taken at the pixel's centre: half a pixel inside gives full coverage, on
            // the edge 0.5, half a pixel outside none.
            const float coverage = std::clamp(0.5f - shape.distance(p), 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            Rgba c = paint.At(p);
            c.a *= coverage;
            Blend(x, y, c);
        }
    }
}

void Canvas::Erase(const Shape& shape) {
    const int x0 = std::max(0, static_cast<int>(std::floor(shape.min.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(shape.min.y)) - 1);
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(shape.max.x)) + 1);
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(shape.max.y)) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float coverage = std::clamp(0.5f - shape.distance(p), 0.0f, 1.0f);
            // Scaling all four components together thins the pixel without changing its hue,
            // because colour is stored multiplied by alpha.
            At(x, y) *= 1.0f - coverage;
        }
}

void Canvas::Blend(int x, int y, const Rgba& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    glm::vec4& d = At(x, y);
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    // The new colour arrives unmultiplied and goes over the old. White at alpha 0.5 over opaque
    // black gives 0.5 in each colour channel and alpha 1.
    d = glm::vec4(glm::vec3(c) * a, a) + d * (1.0f - a);
}

void Canvas::Outline(const Rgba& color, float width) {
    const int r = static_cast<int>(std::ceil(width));
    // The rim is written to a copy while At reads the untouched pixels; otherwise fresh rim would
    // feed its neighbours and spread across the picture.
    std::vector<glm::vec4> out = pixels_;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float reach = 0.0f;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    // With width 1, a direct neighbour gives 0.5 and a diagonal one about 0.09, so
                    // the rim fades out.
                    const float falloff = std::clamp(width + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
                    reach = std::max(reach, At(nx, ny).a * falloff);
                }
            const float a = reach * color.a;
            const glm::vec4 rim(glm::vec3(color) * a, a);
            glm::vec4& o = out[static_cast<size_t>(y) * width_ + x];
            // Lays the rim beneath what is there: opaque pixels stay unchanged and partly clear
            // ones show it through.
            o = o + rim * (1.0f - o.a);
        }
    }
    pixels_ = std::move(out);
}

engine::Image Canvas::ToImage() const {
    engine::Image image;
    image.width = width_;
    image.height = height_;
    image.rgba.resize(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const glm::vec4& p = pixels_[i];
        // Fully clear pixels become black instead of dividing by zero.
        const glm::vec3 rgb = p.a > 0.0f ? glm::vec3(p) / p.a : glm::vec3(0.0f);
        const glm::vec4 straight = glm::clamp(glm::vec4(rgb, p.a), 0.0f, 1.0f);
        for (int k = 0; k < 4; ++k) image.rgba[i * 4 + k] = static_cast<uint8_t>(std::lround(straight[k] * 255.0f));
    }
    return image;
}

engine::SpriteRef Canvas::ToSprite(std::string name, float pixelsPerUnit, glm::vec2 pivot) const {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->image = ToImage();
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->pivot = pivot;
    return sprite;
}

float TilingNoise(glm::vec2 p, int period, unsigned seed) {
    const int x = static_cast<int>(std::floor(p.x));
    const int y = static_cast<int>(std::floor(p.y));
    const glm::vec2 f = p - glm::vec2(x, y);
    // Eases the blend so that its slope is zero at cell borders, which hides the grid: 0.25
    // becomes about 0.156.
    const glm::vec2 u = f * f * (3.0f - 2.0f * f);
    const float a = Lattice(x, y, period, seed);
    const float b = Lattice(x + 1, y, period, seed);
    const float c = Lattice(x, y + 1, period, seed);
    const float d = Lattice(x + 1, y + 1, period, seed);
    return glm::mix(glm::mix(a, b, u.x), glm::mix(c, d, u.x), u.y);
}

// Needs at least one octave, as none would divide zero by zero. Dividing by the summed weights,
// 0.875 for three octaves, keeps the result in 0 to 1.
float TilingFractal(glm::vec2 p, int period, unsigned seed, int octaves) {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        sum += TilingNoise(p, period, seed + static_cast<unsigned>(o) * 101u) * weight;
        total += weight;
        // Position and period must double together: with period 8, the second octave repeats after
        // 16 of its cells, which is still 8 units of the original position, so the sum tiles.
        p *= 2.0f;
        period *= 2;
        weight *= 0.5f;
    }
    return sum / total;
}

}  // namespace scene::assets
