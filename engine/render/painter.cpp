#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture_cache.h"

namespace engine {
namespace {

// Two triangles over four corners, split along the top-right to bottom-left
// diagonal as a strip of the four would be.
constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

struct Box {
    glm::vec2 lo, hi;
};

Box BoxOf(const glm::vec2 (&corners)[4]) {
    return {glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
            glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
}

// Triangles that reach beyond the screen are clipped, and some devices (Mesa's
// software rasteriser among them) then send the whole list they come in
// through a slower path: such quads go in lists of their own.
bool CrossesTheEdge(const Box& b, glm::vec2 screen) {
    return b.lo.x < 0.0f || b.lo.y < 0.0f || b.hi.x > screen.x || b.hi.y > screen.y;
}

// The slack covers the rounding of corners to the device's sub-pixel grid.
constexpr float kSlack = 1.0f / 64.0f;
// Triangles over more pixel centres than this hold one nearly always: not worth the test.
constexpr float kMostTested = 16.0f;

// The pixel centres in a box, each (x + 0.5, y + 0.5) for x and y from first to last.
struct CentreSpan {
    glm::vec2 first, last;

    float Count() const {
        const glm::vec2 n = glm::max(last - first + 1.0f, glm::vec2(0.0f));
        return n.x * n.y;
    }
};

inline CentreSpan CentresIn(glm::vec2 lo, glm::vec2 hi, glm::vec2 screen) {
    return {glm::max(glm::ceil(lo - kSlack - 0.5f), glm::vec2(0.0f)),
            glm::min(glm::floor(hi + kSlack - 0.5f), screen - 1.0f)};
}

// Whether one of the span's centres may lie inside the triangle, and where `ink` may colour it if given.
bool HoldsACentre(glm::vec2 a, glm::vec2 b, glm::vec2 c, const CentreSpan& span, const QuadInk* ink) {
    const float twiceArea = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    const glm::vec2 corners[3] = {a, b, c};
    glm::vec2 inward[3];  // of each edge, one pixel long, pointing into the triangle
    for (int k = 0; k < 3; ++k) {
        const glm::vec2 edge = corners[(k + 1) % 3] - corners[k];
        const float length = glm::length(edge);
        if (length < kSlack) return true;  // too thin to judge by its edges
        inward[k] = glm::vec2(-edge.y, edge.x) / (twiceArea < 0.0f ? -length : length);
    }
    for (float y = span.first.y; y <= span.last.y; ++y)
        for (float x = span.first.x; x <= span.last.x; ++x) {
            const glm::vec2 centre(x + 0.5f, y + 0.5f);
            bool inside = true;
            for (int k = 0; k < 3 && inside; ++k) inside = glm::dot(inward[k], centre - corners[k]) >= -kSlack;
            if (inside && (!ink || ink->Colours(centre))) return true;
        }
    return false;
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// The ink's box is wider than the texels with alpha by more than the rounding
// of texture coordinates, so no slack is needed here.
bool QuadInk::Colours(glm::vec2 point) const {
    const float area = Cross(across, down);
    if (std::abs(area) < kSlack) return true;  // too thin to tell
    const glm::vec2 d = point - origin;
    const glm::vec2 f(Cross(d, down) / area, Cross(across, d) / area);
    return f.x >= inkMin.x && f.x <= inkMax.x && f.y >= inkMin.y && f.y <= inkMax.y;
}

bool CoversAPixelCentre(glm::vec2 lo, glm::vec2 hi, glm::vec2 screen) {
    return CentresIn(lo, hi, screen).Count() > 0.0f;
}

bool TriangleMayCoverAPixelCentre(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 screen, const QuadInk* ink) {
    const CentreSpan span = CentresIn(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), screen);
    const float count = span.Count();
    return count > 0.0f && (count > kMostTested || HoldsACentre(a, b, c, span, ink));
}

void CutAround(const ScreenBox& area, const std::vector<ScreenBox>& covers, std::vector<ScreenBox>& out) {
    out.clear();
    // Every edge within the area splits it, so each cell of the grid lies wholly inside a cover or outside all.
    std::vector<float> xs{area.min.x, area.max.x}, ys{area.min.y, area.max.y};
    for (const ScreenBox& c : covers) {
        for (float x : {c.min.x, c.max.x})
            if (x > area.min.x && x < area.max.x) xs.push_back(x);
        for (float y : {c.min.y, c.max.y})
            if (y > area.min.y && y < area.max.y) ys.push_back(y);
    }
    for (std::vector<float>* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    const auto covered = [&](glm::vec2 lo, glm::vec2 hi) {
        return std::any_of(covers.begin(), covers.end(), [&](const ScreenBox& c) {
            return c.min.x <= lo.x && c.min.y <= lo.y && c.max.x >= hi.x && c.max.y >= hi.y;
        });
    };
    const size_t none = xs.size();
    for (size_t j = 0; j + 1 < ys.size(); ++j) {
        size_t run = none;  // the first column of the row's open run of uncovered cells
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            const bool open = !covered({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
            if (open && run == none) run = i;
            if (run == none || (open && i + 2 < xs.size())) continue;
            out.push_back({{xs[run], ys[j]}, {open ? xs[i + 1] : xs[i], ys[j + 1]}});
            run = none;
        }
    }
}

Submission SubmissionFor(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return Submission::Copies;
    return info.flags & SDL_RENDERER_SOFTWARE ? Submission::Copies : Submission::Batches;
}

Painter::Painter(SDL_Renderer* sdl, Submission submission, const TextureAtlas* atlas)
    : sdl_(sdl), submission_(submission), atlas_(atlas) {}

void Painter::BeginFrame() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    screen_ = {static_cast<float>(w), static_cast<float>(h)};
}

void Painter::Copy(const TextureRegion& region, const SDL_FRect& dst, const Color& tint) {
    if (submission_ == Submission::Copies) {
        SetTint(region.texture, tint);
        SDL_RenderCopyF(sdl_, region.texture, nullptr, &dst);
        return;
    }
    const glm::vec2 min(dst.x, dst.y), max(dst.x + dst.w, dst.y + dst.h);
    const glm::vec2 corners[4] = {min, {max.x, min.y}, {min.x, max.y}, max};
    AddQuad(region.texture, region.opaque, corners, region.uvMin, region.uvMax, tint, region.inkMin, region.inkMax);
}

void Painter::CopyTurned(const TextureRegion& region, const SDL_FRect& dst, float angle, glm::vec2 pivot, bool flipX,
                         const Color& tint) {
    if (submission_ == Submission::Copies) {
        SetTint(region.texture, tint);
        const SDL_FPoint centre{pivot.x, pivot.y};
        SDL_RenderCopyExF(sdl_, region.texture, nullptr, &dst, angle, &centre,
                          flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    // Screen y points down, so the usual turn of the plane turns clockwise on screen.
    const float radians = glm::radians(angle), c = std::cos(radians), s = std::sin(radians);
    const glm::vec2 about = glm::vec2(dst.x, dst.y) + pivot;
    const glm::vec2 min = -pivot, max = glm::vec2(dst.w, dst.h) - pivot;
    const glm::vec2 from[4] = {min, {max.x, min.y}, {min.x, max.y}, max};
    glm::vec2 corners[4];
    for (int k = 0; k < 4; ++k)
        corners[k] = about + glm::vec2(from[k].x * c - from[k].y * s, from[k].x * s + from[k].y * c);
    glm::vec2 uvMin = region.uvMin, uvMax = region.uvMax, inkMin = region.inkMin, inkMax = region.inkMax;
    if (flipX) {
        std::swap(uvMin.x, uvMax.x);
        inkMin.x = 1.0f - region.inkMax.x;
        inkMax.x = 1.0f - region.inkMin.x;
    }
    AddQuad(region.texture, region.opaque, corners, uvMin, uvMax, tint, inkMin, inkMax);
}

std::optional<glm::vec2> Painter::BatchedWhite() const {
    return submission_ == Submission::Batches && atlas_ ? atlas_->WhiteOn(texture_) : std::nullopt;
}

void Painter::Fill(const SDL_FRect& dst, const Color& color) {
    const std::optional<glm::vec2> white = BatchedWhite();
    if (!white) {
        Flush();
        SetDrawColor(sdl_, color);
        SDL_RenderFillRectF(sdl_, &dst);
        return;
    }
    FillBox({{dst.x, dst.y}, {dst.x + dst.w, dst.y + dst.h}}, *white, color);
}

void Painter::FillBox(const ScreenBox& box, glm::vec2 white, const Color& color) {
    const glm::vec2 corners[4] = {box.min, {box.max.x, box.min.y}, {box.min.x, box.max.y}, box.max};
    AddQuad(texture_, true, corners, white, white, color);
}

// A flat colour comes out the same from any triangles over the same pixels,
// and cut along the very edges the hiding fills are drawn with, the parts and
// those fills together hold every pixel centre the whole did.
void Painter::FillAround(const SDL_FRect& dst, const Color& color, const std::vector<SDL_FRect>& hiding) {
    const std::optional<glm::vec2> white = BatchedWhite();
    if (!white || hiding.empty()) {
        Fill(dst, color);
        return;
    }
    covers_.clear();
    for (const SDL_FRect& h : hiding) covers_.push_back({{h.x, h.y}, {h.x + h.w, h.y + h.h}});
    CutAround({{dst.x, dst.y}, {dst.x + dst.w, dst.y + dst.h}}, covers_, parts_);
    for (const ScreenBox& part : parts_) FillBox(part, *white, color);
}

void Painter::SetClip(const SDL_Rect* clip) {
    Flush();
    SDL_RenderSetClipRect(sdl_, clip);
}

void Painter::AddQuad(SDL_Texture* texture, bool opaqueTexture, const glm::vec2 (&corners)[4], glm::vec2 uvMin,
                      glm::vec2 uvMax, const Color& tint, glm::vec2 inkMin, glm::vec2 inkMax) {
    if (inkMin.x >= inkMax.x || inkMin.y >= inkMax.y) return;  // no texel with alpha
    const Box box = BoxOf(corners);
    const float centres = CentresIn(box.lo, box.hi, screen_).Count();
    if (centres <= 0.0f) return;
    bool drawn[2] = {true, true};
    if (centres <= kMostTested) {
        const QuadInk ink{corners[0], corners[1] - corners[0], corners[2] - corners[0], inkMin, inkMax};
        for (int t = 0; t < 2; ++t) {
            const int* i = &kQuadIndices[3 * t];
            drawn[t] = TriangleMayCoverAPixelCentre(corners[i[0]], corners[i[1]], corners[i[2]], screen_, &ink);
        }
        if (!drawn[0] && !drawn[1]) return;
    }
    const bool crossing = CrossesTheEdge(box, screen_);
    const glm::u8vec4 c = ColorBytes(tint);
    const bool opaque = opaqueTexture && c.a == 255;
    // Blending draws an opaque quad as it is, so one joins a blended list
    // rather than start a list of its own.
    const bool joins = texture == texture_ && crossing == crossing_ && (opaque || !opaque_);
    if (indices_.empty() || !joins) {
        Flush();
        texture_ = texture;
        crossing_ = crossing;
        opaque_ = opaque;
    }
    const SDL_Color colour{c.r, c.g, c.b, c.a};
    const glm::vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, {uvMin.x, uvMax.y}, uvMax};
    const int first = static_cast<int>(vertices_.size());
    for (int k = 0; k < 4; ++k) vertices_.push_back({{corners[k].x, corners[k].y}, colour, {uv[k].x, uv[k].y}});
    for (int t = 0; t < 2; ++t)
        if (drawn[t])
            for (int k = 3 * t; k < 3 * t + 3; ++k) indices_.push_back(first + kQuadIndices[k]);
}

void Painter::Flush() {
    if (!indices_.empty()) {
        // Opaque pixels come out the same blended or not; unblended, the device skips reading the screen.
        // SDL takes the blend mode when the draw is queued.
        if (opaque_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(sdl_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        if (opaque_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        // Handed to the device at once, not with the whole frame at the present:
        // with Mesa's software OpenGL that takes about a third less time.
        SDL_RenderFlush(sdl_);
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
