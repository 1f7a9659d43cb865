#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/game_object.h"
#include "engine/prefetch.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// Renderers and their objects lie all over the heap, and the walk touches
// every one each frame: it asks for the renderer a few slots before it reads
// it, once that is near for its object, and then for the object's parent.
// Inlined by force, for the reason engine/prefetch.h gives.
constexpr size_t kAhead = 16;

template <class T>
[[gnu::always_inline]] inline void PrefetchAhead(const std::vector<T*>& items, size_t i) {
    const size_t count = items.size();
    if (i + 3 * kAhead < count) Prefetch(items[i + 3 * kAhead]);
    if (i + 2 * kAhead < count) Prefetch(&items[i + 2 * kAhead]->Object());
    if (i + kAhead < count)
        if (const GameObject* parent = items[i + kAhead]->Object().Parent()) Prefetch(parent);
}

// Screen turn of a picture: where its right edge points on the ground.
float ScreenAngle(const glm::quat& rotation) {
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    if (std::abs(right.x) + std::abs(right.z) < 1e-5f) return 0.0f;
    return glm::degrees(std::atan2(-right.z, right.x));
}

using Pose = SpriteRenderer::DrawnPose;

const Pose& PoseAt(SpriteRenderer& r, const Transform& t, uint64_t stamp) {
    Pose& p = r.drawnPose;
    if (p.stamp != stamp) {
        const glm::vec3 scale = t.LossyScale();
        p.position = t.Position();
        p.scale = {scale.x, scale.y};
        p.stamp = stamp;
    }
    return p;
}

float AngleAt(SpriteRenderer& r, const Transform& t, uint64_t stamp) {
    Pose& p = r.drawnPose;
    if (p.angleStamp != stamp) {
        p.angle = ScreenAngle(t.Rotation());
        p.angleStamp = stamp;
    }
    return p.angle;
}

bool Reaches(glm::vec2 centre, float radius, glm::vec2 viewport) {
    return centre.x + radius >= 0.0f && centre.y + radius >= 0.0f && centre.x - radius <= viewport.x &&
           centre.y - radius <= viewport.y;
}

// Sorting order and scene order packed in one number, so that the sort
// compares and moves small keys instead of whole draws. Scene orders never
// outgrow 48 bits; sorting orders beyond 16 bits fall back to comparing draws.
struct SortKey {
    uint64_t key;
    uint32_t index;  // of the draw
};

template <class T>
bool Packs(const T& d) {
    return d.sortingOrder >= INT16_MIN && d.sortingOrder <= INT16_MAX && d.order < (uint64_t{1} << 48);
}

template <class T>
uint64_t PackedKey(const T& d) {
    return static_cast<uint64_t>(d.sortingOrder - INT16_MIN) << 48 | d.order;
}

// Sorts by key, equal keys keeping their order: a counting pass for each
// byte in which the keys differ, lowest first. Scene orders differ in few
// bytes and sorting orders in one, so it takes a handful of passes.
void RadixSort(std::vector<SortKey>& keys, std::vector<SortKey>& spare) {
    uint64_t differing = 0;
    for (const SortKey& k : keys) differing |= k.key ^ keys.front().key;
    spare.resize(keys.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if ((differing >> shift & 0xFF) == 0) continue;
        size_t starts[257] = {};
        for (const SortKey& k : keys) ++starts[(k.key >> shift & 0xFF) + 1];
        for (int b = 0; b < 256; ++b) starts[b + 1] += starts[b];
        for (const SortKey& k : keys) spare[starts[k.key >> shift & 0xFF]++] = k;
        keys.swap(spare);
    }
}

template <class T>
void SortByOrder(std::vector<T>& draws) {
    if (draws.empty()) return;
    if (!std::all_of(draws.begin(), draws.end(), Packs<T>)) {
        std::sort(draws.begin(), draws.end(), [](const T& a, const T& b) {
            return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.order < b.order;
        });
        return;
    }
    // Kept from frame to frame, so that sorting allocates nothing.
    thread_local std::vector<SortKey> keys, spare;
    thread_local std::vector<T> sorted;
    keys.clear();
    for (size_t i = 0; i < draws.size(); ++i) keys.push_back({PackedKey(draws[i]), static_cast<uint32_t>(i)});
    RadixSort(keys, spare);
    sorted.clear();
    for (const SortKey& k : keys) sorted.push_back(std::move(draws[k.index]));
    draws.swap(sorted);
}

}  // namespace

void CollectSpriteDraws(const Display& display, const Camera& camera, std::vector<SpriteDraw>& out) {
    out.clear();
    const float ppu = camera.PixelsPerUnit();
    const glm::vec2 viewport = camera.Viewport();
    const std::vector<SpriteRenderer*>& items = display.sprites.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        PrefetchAhead(items, i);
        SpriteRenderer& r = *items[i];
        if (!r.visible || !r.sprite || r.sprite->image.width <= 0 || r.color.a <= 0.0f) continue;
        const GameObject& o = r.Object();
        if (!o.ActiveInHierarchy()) continue;
        const Transform& t = o.GetTransform();
        const uint64_t stamp = t.ChangeStamp();
        const Pose& pose = PoseAt(r, t, stamp);
        const Sprite& s = *r.sprite;
        const glm::vec2 size =
            glm::vec2(s.image.width * std::abs(pose.scale.x), s.image.height * std::abs(pose.scale.y)) /
            s.pixelsPerUnit * ppu;
        const glm::vec2 at = camera.WorldToScreen(pose.position);
        if (!Reaches(at, size.x + size.y, viewport)) continue;
        SpriteDraw& d = out.emplace_back();
        d.sprite = r.sprite;
        d.size = size;
        d.flipX = r.flipX != (pose.scale.x < 0.0f);
        const float pivotX = d.flipX ? 1.0f - s.pivot.x : s.pivot.x;
        d.pivot = {pivotX * size.x, (1.0f - s.pivot.y) * size.y};
        d.topLeft = at - d.pivot;
        d.angle = AngleAt(r, t, stamp);
        d.castsShadow = r.castsShadow;
        d.color = r.color;
        d.sortingOrder = r.sortingOrder;
        d.order = o.Order();
    }
    SortByOrder(out);
}

void CollectLabelDraws(const Display& display, const Camera& camera, std::vector<LabelDraw>& out) {
    out.clear();
    const float ppu = camera.PixelsPerUnit();
    const std::vector<TextLabel*>& items = display.labels.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        PrefetchAhead(items, i);
        const TextLabel* l = items[i];
        if (l->text.empty() || l->color.a <= 0.0f || !l->Object().ActiveInHierarchy()) continue;
        LabelDraw d;
        d.label = l;
        d.centre = camera.WorldToScreen(l->Object().GetTransform().Position());
        d.pixelHeight = l->fontSize * ppu;
        if (d.pixelHeight < 1.0f || !Reaches(d.centre, d.pixelHeight * (l->text.size() + 1), camera.Viewport()))
            continue;
        d.sortingOrder = l->sortingOrder;
        d.order = l->Object().Order();
        out.push_back(d);
    }
    SortByOrder(out);
}

}  // namespace engine
