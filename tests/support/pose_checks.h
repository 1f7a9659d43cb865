#pragma once
// Where a unit's weapon picture and hands stand: checks shared by the tests of
// the handlers' poses.
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "combat/timed_steps.h"
#include "engine/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "units/bot_base.h"

namespace pose_checks {

struct Place {
    float x, z;
};

inline engine::GameObject& Part(units::BotBase& bot, int slot) { return *bot.Objects[slot]; }

inline void ExpectAt(engine::GameObject& o, Place p, const std::string& what) {
    const glm::vec3 at = o.GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, p.x, 1e-5) << what;
    EXPECT_NEAR(at.y, combat::kPoseHeight, 1e-5) << what;
    EXPECT_NEAR(at.z, p.z, 1e-5) << what;
}

// The weapon picture turned to (90, angle, 0).
inline bool Turned(engine::GameObject& weapon, float angle) {
    const glm::quat want = engine::EulerToQuat({90.0f, angle, 0.0f});
    return std::abs(glm::dot(weapon.GetTransform().Rotation(), want)) > 0.9999f;
}

inline bool Drawn(engine::GameObject& o) { return o.GetComponent<engine::SpriteRenderer>()->visible; }

// Where the weapon picture and the hands stood after each frame of a stretch,
// for the points a step list passes through on its way.
struct Stance {
    glm::vec3 at[3];  // WeaponSprite, HandA, HandB
    float scale[3];
    glm::quat weaponTurn;
};
using Path = std::vector<Stance>;

inline Path Follow(units::BotBase& bot, int frames, const std::function<void()>& frame) {
    Path path;
    for (int i = 0; i < frames; ++i) {
        frame();
        Stance s;
        const int slots[] = {units::BotObject::WeaponSprite, units::BotObject::HandA, units::BotObject::HandB};
        for (int k = 0; k < 3; ++k) {
            s.at[k] = Part(bot, slots[k]).GetTransform().LocalPosition();
            s.scale[k] = Part(bot, slots[k]).GetTransform().LocalScale().x;
        }
        s.weaponTurn = Part(bot, units::BotObject::WeaponSprite).GetTransform().Rotation();
        path.push_back(s);
    }
    return path;
}

enum class PathPart { Weapon, HandA, HandB };

inline bool Visits(const Path& path, PathPart part, Place p) {
    for (const Stance& s : path) {
        const glm::vec3& at = s.at[static_cast<int>(part)];
        if (std::abs(at.x - p.x) < 1e-5f && std::abs(at.z - p.z) < 1e-5f) return true;
    }
    return false;
}

// How often the part was hidden (scaled to 0) along the path.
inline int Hidings(const Path& path, PathPart part) {
    const int k = static_cast<int>(part);
    int n = 0;
    for (size_t i = 0; i < path.size(); ++i)
        n += path[i].scale[k] == 0 && (i == 0 || path[i - 1].scale[k] != 0);
    return n;
}

// The seconds the part spent hidden along the path.
inline float HiddenSeconds(const Path& path, PathPart part) {
    int frames = 0;
    for (const Stance& s : path) frames += s.scale[static_cast<int>(part)] == 0;
    return frames / 60.0f;
}

// How often and how long, in all, each hand is hidden along a list.
struct Hiding {
    int hidesA;
    float secondsA;
    int hidesB;
    float secondsB;
};

inline void ExpectHiding(const Path& path, const Hiding& want, const std::string& what) {
    EXPECT_EQ(Hidings(path, PathPart::HandA), want.hidesA) << what;
    EXPECT_EQ(Hidings(path, PathPart::HandB), want.hidesB) << what;
    EXPECT_NEAR(HiddenSeconds(path, PathPart::HandA), want.secondsA, 1e-3) << what;
    EXPECT_NEAR(HiddenSeconds(path, PathPart::HandB), want.secondsB, 1e-3) << what;
}

// The weapon picture stood at `at`, turned to (90, angle, 0), in one frame.
inline bool HoldsWeapon(const Path& path, Place at, float angle) {
    const glm::quat want = engine::EulerToQuat({90.0f, angle, 0.0f});
    for (const Stance& s : path) {
        const glm::vec3& w = s.at[static_cast<int>(PathPart::Weapon)];
        if (std::abs(w.x - at.x) < 1e-5f && std::abs(w.z - at.z) < 1e-5f &&
            std::abs(glm::dot(s.weaponTurn, want)) > 0.9999f)
            return true;
    }
    return false;
}

constexpr float kAnyTurn = 1000;  // a hand point: no weapon angle to match

// A point a part passes through; for the weapon picture, with its angle.
struct Point {
    float x, z;
    float turn = kAnyTurn;
};

inline bool StandsAt(const Stance& s, PathPart part, const Point& p) {
    const glm::vec3& at = s.at[static_cast<int>(part)];
    if (std::abs(at.x - p.x) > 1e-5f || std::abs(at.z - p.z) > 1e-5f) return false;
    if (p.turn == kAnyTurn) return true;
    return std::abs(glm::dot(s.weaponTurn, engine::EulerToQuat({90.0f, p.turn, 0.0f}))) > 0.9999f;
}

// How many of `points` the part reached one after the other along the path.
inline size_t ReachedInOrder(const Path& path, PathPart part, const std::vector<Point>& points) {
    size_t next = 0;
    for (const Stance& s : path)
        if (next < points.size() && StandsAt(s, part, points[next])) ++next;
    return next;
}

// Expects the part to reach every one of `points` in turn along the path.
inline void ExpectReachedInOrder(const Path& path, PathPart part, const std::vector<Point>& points,
                                 const std::string& what) {
    const size_t reached = ReachedInOrder(path, part, points);
    if (reached == points.size()) return;
    const Point& missed = points[reached];
    ADD_FAILURE() << fmt::format("{} part {}: point {} ({}, {}) not reached in its turn", what,
                                 static_cast<int>(part), reached + 1, missed.x, missed.z);
}

// Tables of step lists: a row names a kind and one of a file's lists, and
// `pathOf` follows that list on a unit of that kind.
template <class List>
using PathOfList = Path (*)(units::BotType, List);

template <class List>
std::string ListName(units::BotType kind, List list) {
    return fmt::format("{} list {}", units::KindName(kind), static_cast<int>(list));
}

// How often and how long each hand is hidden along the list.
template <class List>
struct HidingRow {
    units::BotType kind;
    List list;
    Hiding hiding;
};

template <class List>
void ExpectEachHiding(PathOfList<List> pathOf, std::type_identity_t<std::span<const HidingRow<List>>> rows) {
    for (const HidingRow<List>& r : rows) ExpectHiding(pathOf(r.kind, r.list), r.hiding, ListName(r.kind, r.list));
}

// The points a part reaches in turn along the list.
template <class List>
struct InOrderRow {
    units::BotType kind;
    List list;
    PathPart part;
    std::vector<Point> points;
};

template <class List>
void ExpectEachReachedInOrder(PathOfList<List> pathOf, std::type_identity_t<std::span<const InOrderRow<List>>> rows) {
    for (const InOrderRow<List>& r : rows)
        ExpectReachedInOrder(pathOf(r.kind, r.list), r.part, r.points, ListName(r.kind, r.list));
}

}  // namespace pose_checks
