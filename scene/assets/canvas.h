#pragma once
// A small vector painter for the generated pictures: shapes given by signed
// distance (so every edge is anti-aliased), solid and gradient paints, and a dark
// rim around a finished silhouette. Pixel coordinates, origin at the top left.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/sprite.h"

namespace scene::assets {

using Rgba = glm::vec4;  // straight alpha, components in [0, 1]

Rgba Hex(unsigned rgb, float alpha = 1.0f);
Rgba Shade(const Rgba& c, float factor);  // darker below 1, lighter above
Rgba Mix(const Rgba& a, const Rgba& b, float t);

struct Shape {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    std::function<float(glm::vec2)> distance;  // negative inside
};

Shape Circle(glm::vec2 centre, float radius);
Shape Ellipse(glm::vec2 centre, glm::vec2 radii);
Shape Box(glm::vec2 min, glm::vec2 max, float cornerRadius = 0.0f);
Shape Capsule(glm::vec2 a, glm::vec2 b, float radius);
Shape Polygon(std::vector<glm::vec2> points);
Shape Ring(glm::vec2 centre, float radius, float width);
// The points turned by `degrees` about `pivot` (clockwise on screen, y pointing down).
std::vector<glm::vec2> Turned(std::vector<glm::vec2> points, glm::vec2 pivot, float degrees);

struct Paint {
    Rgba from{1.0f};
    Rgba to{1.0f};
    glm::vec2 start{0.0f};
    glm::vec2 end{0.0f};
    bool radial = false;  // radial: start is the centre, |end - start| the radius
    Rgba At(glm::vec2 p) const;
};

Paint Solid(const Rgba& c);
Paint Linear(glm::vec2 start, glm::vec2 end, const Rgba& from, const Rgba& to);
Paint Radial(glm::vec2 centre, float radius, const Rgba& inner, const Rgba& outer);

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, const Rgba& color) { Fill(shape, Solid(color)); }
    // Removes what lies under the shape (openings, cut-outs).
    void Erase(const Shape& shape);
    // Blends one pixel (textures, speckles); out-of-range pixels are ignored.
    void Blend(int x, int y, const Rgba& color);
    // A rim of `width` pixels around everything drawn so far, under it.
    void Outline(const Rgba& color, float width = 1.0f);

    engine::Image ToImage() const;
    engine::SpriteRef ToSprite(std::string name, float pixelsPerUnit, glm::vec2 pivot = {0.5f, 0.5f}) const;

private:
    glm::vec4& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;  // premultiplied alpha
};

// Smooth noise in [0, 1] that repeats every `period` lattice cells, for tiling textures.
float TilingNoise(glm::vec2 p, int period, unsigned seed);
// Octaves of TilingNoise; p is in lattice cells of the first octave.
float TilingFractal(glm::vec2 p, int period, unsigned seed, int octaves = 4);

}  // namespace scene::assets
