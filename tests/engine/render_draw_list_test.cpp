/*
 * Checks the lists of sprites and labels collected from a scene's Display for one camera: where
 * each lands in pixels, how it is turned and mirrored, what is left out and in which order the
 * rest comes. The tests place objects in a small scene of known scale, collect, and compare the
 * result with numbers worked out by hand. Renderers keep a pose from one collection to the next,
 * so the last test changes transforms between two collections and compares the outcome with one
 * made after those poses are cleared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"

using namespace engine;

namespace {

// Camera on the origin, 10 pixels per unit on a 200 x 200 screen; the origin is at (100, 100).
struct DrawScene {
    Scene scene;
    Camera* camera = nullptr;
    SpriteRef sprite;

    // The view is 2 * 10 units high on 200 pixels, which gives the 10 pixels per unit. The sprite
    // has the same density, so unscaled it covers 20 x 10 screen pixels, one for each pixel of its
    // image.
    DrawScene() {
        Display::Of(scene).screenSize = {200, 200};
        GameObject& cam = scene.CreateObject("Camera");
        cam.GetTransform().SetPosition({0, 20, 0});
        camera = &cam.AddComponent<Camera>();
        camera->orthographicSize = 10;
        auto s = std::make_shared<Sprite>();
        s->name = "box";
        s->image = {20, 10, std::vector<uint8_t>(20 * 10 * 4, 255)};  // 2 x 1 units at 10 pixels a unit
        s->pixelsPerUnit = 10;
        sprite = s;
    }
    // The renderer takes whatever sprite the fixture holds at the time of the call, so a test that
    // wants another picture must replace that member first. The returned reference lets the caller
    // hide, recolour or destroy the object before anything is collected.
    SpriteRenderer& Add(const std::string& name, glm::vec3 at, glm::vec3 euler, int sorting = 0,
                        GameObject* parent = nullptr) {
        GameObject& o = scene.CreateObject(name, parent);
        o.GetTransform().SetPosition(at);
        o.GetTransform().SetEulerAngles(euler);
        SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
        r.sprite = sprite;
        r.sortingOrder = sorting;
        return r;
    }
    // Each call fills a new vector, so earlier results stay as they were and can be compared with
    // later ones. The poses kept on the renderers do carry over between calls.
    std::vector<SpriteDraw> Draws() {
        std::vector<SpriteDraw> out;
        CollectSpriteDraws(Display::Of(scene), *camera, out);
        return out;
    }
};

// fmod keeps the sign of its argument, hence the added turn and the second fmod: -45 becomes 315,
// and 360 becomes 0.
float Wrap(float deg) { return std::fmod(std::fmod(deg, 360.0f) + 360.0f, 360.0f); }

}  // namespace

TEST(RenderDrawList, PicturesLieWhereTheirObjectsAreTurnedByTheirHeading) {
    // The angle is in degrees clockwise, brought into 0 to 360 by Wrap. Size and turning point are
    // in pixels, the latter counted right and down from the picture's top-left corner before it is
    // turned.
    struct Case {
        const char* what;
        glm::vec3 euler;
        glm::vec3 scale;
        glm::vec2 pivot;
        bool flipX;
        float angle;
        bool flipped;
        glm::vec2 size, turnPoint;
    };
    // Pivots are fractions counted from the bottom-left, while pixels count down from the top, so
    // pivot (0, 0) turns about (0, 10). Mirroring moves the pivot too: 0.25 * 20 = 5 from the left
    // becomes 20 - 5 = 15. A scale of -2 gives a width of 40, never a negative one, and its sign
    // goes into the flip.
    const std::vector<Case> cases = {
        {"flat, heading 0", {90, 0, 0}, {1, 1, 1}, {0.5f, 0.5f}, false, 0, false, {20, 10}, {10, 5}},
        {"flat, heading 90 turns clockwise", {90, 90, 0}, {1, 1, 1}, {0.5f, 0.5f}, false, 90, false, {20, 10}, {10, 5}},
        {"flat, heading -45", {90, -45, 0}, {1, 1, 1}, {0.5f, 0.5f}, false, 315, false, {20, 10}, {10, 5}},
        {"upright with a yaw turns the same way", {0, 30, 0}, {1, 1, 1}, {0.5f, 0.5f}, false, 30, false, {20, 10},
         {10, 5}},
        {"pivot at the bottom-left corner", {90, 0, 0}, {1, 1, 1}, {0, 0}, false, 0, false, {20, 10}, {0, 10}},
        {"flipX mirrors about the pivot", {90, 0, 0}, {1, 1, 1}, {0.25f, 0.5f}, true, 0, true, {20, 10}, {15, 5}},
        {"a negative x scale flips and sizes", {90, 0, 0}, {-2, 1, 1}, {0.5f, 0.5f}, false, 0, true, {40, 10},
         {20, 5}},
        {"flipX and a negative scale cancel", {90, 0, 0}, {-1, 1, 1}, {0.5f, 0.5f}, true, 0, false, {20, 10},
         {10, 5}},
    };
    for (const Case& c : cases) {
        DrawScene d;
        // The pivot belongs to the sprite, not the renderer, so each case works on its own copy
        // and puts it in the fixture before Add picks it up.
        auto s = std::make_shared<Sprite>(*d.sprite);
        s->pivot = c.pivot;
        d.sprite = s;
        SpriteRenderer& r = d.Add("box", {1, 0, 2}, c.euler);
        r.flipX = c.flipX;
        r.Object().GetTransform().SetLocalScale(c.scale);
        const auto draws = d.Draws();
        ASSERT_EQ(draws.size(), 1u) << c.what;
        const SpriteDraw& draw = draws[0];
        EXPECT_NEAR(Wrap(draw.angle), c.angle, 1e-3f) << c.what;
        EXPECT_EQ(draw.flipX, c.flipped) << c.what;
        EXPECT_NEAR(draw.size.x, c.size.x, 1e-3f) << c.what;
        EXPECT_NEAR(draw.size.y, c.size.y, 1e-3f) << c.what;
        EXPECT_NEAR(draw.pivot.x, c.turnPoint.x, 1e-3f) << c.what;
        EXPECT_NEAR(draw.pivot.y, c.turnPoint.y, 1e-3f) << c.what;
        // The turning point lies on the object: (1, 2) is 10 right of and 20 above the centre.
        EXPECT_NEAR(draw.topLeft.x + draw.pivot.x, 110.0f, 1e-3f) << c.what;
        EXPECT_NEAR(draw.topLeft.y + draw.pivot.y, 80.0f, 1e-3f) << c.what;
    }
}

TEST(RenderDrawList, DrawingGoesBySortingOrderThenSceneOrderAndSkipsWhatIsNotShown) {
    // Small sorting orders and ones beyond 16 bits sort alike.
    for (const auto& [low, top] : {std::pair{-3, 5}, std::pair{-(1 << 20), 1 << 20}}) {
        // Objects are added out of drawing order, so the expected list cannot come about by plain
        // creation order. Only the two with sorting order 0 on the middle of the screen, and the
        // one at the edge, rely on it to break their tie.
        DrawScene d;
        d.Add("top", {0, 0, 0}, {90, 0, 0}, top);
        d.Add("first", {0, 0, 0}, {90, 0, 0}, 0);
        d.Add("low", {0, 0, 0}, {90, 0, 0}, low);
        d.Add("second", {0, 0, 0}, {90, 0, 0}, 0);
        d.Add("hidden", {0, 0, 0}, {90, 0, 0}).visible = false;
        d.Add("clear", {0, 0, 0}, {90, 0, 0}).color.a = 0;
        d.Add("no picture", {0, 0, 0}, {90, 0, 0}).sprite = nullptr;
        d.Add("off screen", {30, 0, 0}, {90, 0, 0});
        d.Add("edge", {10.5f, 0, 0}, {90, 0, 0});  // half of it still shows
        GameObject& parent = d.scene.CreateObject("parent");
        d.Add("child of inactive", {0, 0, 0}, {90, 0, 0}, 0, &parent);
        // The child itself stays active; an inactive parent is enough to keep it out of the list.
        parent.SetActive(false);
        d.scene.Destroy(&d.Add("destroyed", {0, 0, 0}, {90, 0, 0}).Object());

        std::vector<std::string> names;
        const auto draws = d.Draws();
        // A draw carries no name, so it is traced back to its renderer. They all share one sprite,
        // which leaves the scene order to tell them apart.
        for (const SpriteDraw& draw : draws)
            for (SpriteRenderer* r : Display::Of(d.scene).sprites.Items())
                if (r->sprite == draw.sprite && r->Object().Order() == draw.order) names.push_back(r->Object().Name());
        EXPECT_EQ(names, (std::vector<std::string>{"low", "first", "second", "edge", "top"})) << "top " << top;
    }
}

TEST(RenderDrawList, APictureReachingIntoTheScreenFromAnySideIsDrawn) {
    // The picture is 20 x 10 pixels; the screen spans 10 units each way from the origin.
    struct Case {
        const char* what;
        glm::vec3 at;
        bool drawn;
    };
    // At x = -10.5 the centre is 5 pixels left of the screen and the picture spans -15 to 5, so
    // its last 5 columns show. At z = 10.3 the centre is 3 pixels above the top and it spans -8 to
    // 2, which leaves 2 rows.
    const std::vector<Case> cases = {
        {"its right half in from the left edge", {-10.5f, 0, 0}, true},
        {"its left half in from the right edge", {10.5f, 0, 0}, true},
        {"its lower part in from the top edge", {0, 0, 10.3f}, true},
        {"its upper part in from the bottom edge", {0, 0, -10.3f}, true},
        {"far left", {-30, 0, 0}, false},
        {"far right", {30, 0, 0}, false},
        {"far above", {0, 0, 30}, false},
        {"far below", {0, 0, -30}, false},
    };
    for (const Case& c : cases) {
        DrawScene d;
        d.Add("box", c.at, {90, 0, 0});
        EXPECT_EQ(d.Draws().size(), c.drawn ? 1u : 0u) << c.what;
    }
}

TEST(RenderDrawList, PicturesOfOneSortingOrderKeepTheirSceneOrderInACrowd) {
    // A crowd, so that no sort of a few items hides a lost tie; small sorting
    // orders and ones beyond 16 bits alike.
    for (const int high : {3, 1 << 20}) {
        DrawScene d;
        // Every third picture goes on top, so 20 high and 40 low ones are interleaved and the sort
        // has to move them past each other without disturbing either group.
        for (int i = 0; i < 60; ++i) d.Add("box", {0, 0, 0}, {90, 0, 0}, i % 3 == 0 ? high : -high);
        const auto draws = d.Draws();
        ASSERT_EQ(draws.size(), 60u);
        for (size_t i = 1; i < draws.size(); ++i) {
            const SpriteDraw &a = draws[i - 1], &b = draws[i];
            // Comparing neighbours is enough to prove the whole order. Both comparisons are
            // strict, so a picture listed twice would fail as well.
            EXPECT_TRUE(a.sortingOrder < b.sortingOrder || (a.sortingOrder == b.sortingOrder && a.order < b.order))
                << "draw " << i << " at sorting order " << b.sortingOrder << ", high " << high;
        }
    }
}

TEST(RenderDrawList, LabelsGoBySortingOrderThenSceneOrderAndSkipWhatCannotShow) {
    DrawScene d;
    // The defaults make a label that is drawn; each call below changes one thing about it, so a
    // wrong result points to a single rule.
    auto add = [&](const std::string& name, glm::vec3 at, int sorting = 10) -> TextLabel& {
        GameObject& o = d.scene.CreateObject(name);
        o.GetTransform().SetPosition(at);
        TextLabel& l = o.AddComponent<TextLabel>();
        l.text = "ab";
        l.fontSize = 1.0f;  // 10 pixels high
        l.sortingOrder = sorting;
        return l;
    };
    add("late", {0, 0, 0}, 20);
    add("first", {0, 0, 0});
    add("empty", {0, 0, 0}).text.clear();
    add("clear", {0, 0, 0}).color.a = 0.0f;
    add("tiny", {0, 0, 0}).fontSize = 0.05f;   // half a pixel high
    add("off screen", {30, 0, 0});              // 300 pixels right of the middle
    // The centre falls at 100 + 12 * 10 = 220, 20 pixels past the right edge, and the label must
    // still be collected. Culling by the centre alone would lose it.
    add("edge", {12, 0, 0});                    // its centre off screen, its text not all
    add("inactive", {0, 0, 0}).Object().SetActive(false);
    add("early", {0, 0, 0}, 5);

    std::vector<LabelDraw> draws;
    CollectLabelDraws(Display::Of(d.scene), *d.camera, draws);
    std::vector<std::string> names;
    for (const LabelDraw& l : draws) names.push_back(l.label->Object().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"early", "first", "edge", "late"}));
    // The name check above lets the test go on after a failure, so the count must be asserted
    // before the third entry is read.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[2].centre, glm::vec2(220, 100));
    EXPECT_EQ(draws[2].pixelHeight, 10.0f);
}

namespace {

// Forgets the poses the draw list keeps, so the next collection reads every transform afresh.
void ForgetPoses(Scene& scene) {
    for (SpriteRenderer* r : Display::Of(scene).sprites.Items()) r->drawnPose = {};
}

// Values are compared exactly, without a tolerance: a kept pose has to give the very numbers a
// fresh reading gives. The size is asserted first because the loop indexes both lists by the
// length of one.
void ExpectSameDraws(const std::vector<SpriteDraw>& kept, const std::vector<SpriteDraw>& fresh, const char* what) {
    ASSERT_EQ(kept.size(), fresh.size()) << what;
    for (size_t i = 0; i < kept.size(); ++i) {
        const SpriteDraw &a = kept[i], &b = fresh[i];
        EXPECT_TRUE(a.sprite == b.sprite && a.topLeft == b.topLeft && a.size == b.size && a.pivot == b.pivot &&
                    a.angle == b.angle && a.flipX == b.flipX && a.castsShadow == b.castsShadow &&
                    a.color == b.color && a.sortingOrder == b.sortingOrder && a.order == b.order)
            << what << ", draw " << i;
    }
}

}  // namespace

TEST(RenderDrawList, KeptPosesFollowEveryChangeOnTheWayToTheRoot) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; all they may
        // touch comes in as arguments.
        void (*change)(GameObject& root, GameObject& parent, GameObject& child, GameObject& other);
    };
    const std::vector<Case> cases = {
        {"the object moves", [](GameObject&, GameObject&, GameObject& c, GameObject&) {
             c.GetTransform().SetPosition({2, 0, 3});
         }},
        {"the object turns", [](GameObject&, GameObject&, GameObject& c, GameObject&) {
             c.GetTransform().SetLocalEulerAngles({90, 70, 0});
         }},
        {"the parent moves", [](GameObject&, GameObject& p, GameObject&, GameObject&) {
             p.GetTransform().SetLocalPosition({-3, 0, 1});
         }},
        {"the root turns", [](GameObject& r, GameObject&, GameObject&, GameObject&) {
             r.GetTransform().SetEulerAngles({0, 40, 0});
         }},
        {"the root is mirrored", [](GameObject& r, GameObject&, GameObject&, GameObject&) {
             r.GetTransform().SetLocalScale({-1.5f, 2, 1});
         }},
        {"the object changes parent", [](GameObject&, GameObject&, GameObject& c, GameObject& o) {
             // Here the chain of ancestors itself changes, so a pose checked only against the
             // former parent and root would be out of date.
             c.SetParent(&o, false);
         }},
        {"the parent moves while hidden", [](GameObject&, GameObject& p, GameObject&, GameObject&) {
             // Nothing is collected while the parent is hidden, so the move has to be noticed
             // afterwards, when the child shows again with a pose kept from before.
             p.SetActive(false);
             p.GetTransform().SetLocalPosition({4, 0, -2});
             p.SetActive(true);
         }},
    };
    for (const Case& c : cases) {
        DrawScene d;
        GameObject& root = d.scene.CreateObject("root");
        root.GetTransform().SetPosition({1, 0, 1});
        GameObject& parent = d.scene.CreateObject("parent", &root);
        parent.GetTransform().SetLocalPosition({1, 0, 0});
        SpriteRenderer& child = d.Add("child", {3, 0, 2}, {90, 20, 0}, 0, &parent);
        GameObject& other = d.scene.CreateObject("other");
        other.GetTransform().SetPosition({-4, 0, -4});
        d.Add("bystander", {-2, 0, 0}, {90, 0, 0});
        d.Add("parent's picture", {1, 0, 1}, {90, 10, 0}, 1, &parent);
        // This first collection gives the renderers poses to keep. Without it the next one would
        // read every transform anyway and a stale pose could not show up.
        const std::vector<SpriteDraw> before = d.Draws();
        c.change(root, parent, child.Object(), other);
        const std::vector<SpriteDraw> kept = d.Draws();
        // The order matters: the list from the kept poses is taken first, then the poses are
        // cleared and the same scene is collected again as the reference.
        ForgetPoses(d.scene);
        ExpectSameDraws(kept, d.Draws(), c.what);
        // Guards against an empty success: if a change had no visible effect, kept and fresh lists
        // would agree even when poses were never updated. One picture with a different corner or
        // angle is enough, as the bystander is not expected to move.
        bool moved = false;
        for (size_t i = 0; i < before.size(); ++i) moved |= before[i].topLeft != kept[i].topLeft || before[i].angle != kept[i].angle;
        EXPECT_TRUE(moved) << c.what << ": the change should show";
    }
}
