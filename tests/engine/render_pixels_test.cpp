/*
 * Draws small scenes offscreen and checks chosen pixels, or the extent of what was drawn, against
 * positions worked out by hand. The fixture sets up a camera looking down on a plain grey ground
 * that fills the screen, so a pixel of another colour belongs to something the test added. Tests
 * add objects to the shared scene, call Draw, which renders a frame and reads it back, and examine
 * the image with At, Marked and MarkedBox. A point (x, z) of the world lands on pixel (100 + 10x,
 * 100 - 10z) until a test changes the zoom. The suite is run once for each way of submitting.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/font.h"
#include "engine/render/ground_renderer.h"
#include "engine/render/png.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/png_read.h"
#include "support/temp_path.h"

using namespace engine;

namespace {

constexpr int kSize = 200;  // screen pixels; the camera shows 10 pixels a unit, the origin at (100, 100)
const glm::u8vec3 kGround{128, 128, 128};

SpriteRef MakeSprite(int w, int h, float ppu, const std::vector<glm::u8vec4>& columns) {
    auto s = std::make_shared<Sprite>();
    s->name = "test";
    s->pixelsPerUnit = ppu;
    s->image.width = w;
    s->image.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 4; ++k) s->image.rgba.push_back(columns[x * columns.size() / w][k]);
    return s;
}

// A box of pixels, empty until something is put in it.
struct Box {
    // Both ends are inclusive. The start values lie outside the screen on the wrong sides, so the
    // first pixel put in sets both corners through min and max.
    glm::ivec2 lo{kSize, kSize}, hi{-1, -1};
    glm::vec2 Centre() const { return glm::vec2(lo + hi) * 0.5f; }
    // The + 1 counts both end rows: rows 100 to 119 are 20 high.
    int Height() const { return hi.y - lo.y + 1; }
};

// Draws scenes through SDL's software renderer into a surface: no display
// needed. Each test runs with both ways of submitting: the copies this
// renderer gets, and the atlas batches that a graphics device gets.
class Pixels : public ::testing::TestWithParam<Submission> {
protected:
    // A failed assertion here makes GoogleTest skip the test's body but still call TearDown, which
    // is why that checks its pointers for null.
    void SetUp() override {
        const auto font = FindCjkFont();
        ASSERT_TRUE(font) << MissingFontMessage();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
        sdl_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        renderer_ = std::make_unique<Renderer>(sdl_, *font, GetParam());
        std::string error;
        ASSERT_TRUE(renderer_->Ready(error)) << error;

        Display::Of(scene).screenSize = {kSize, kSize};
        GameObject& cam = scene.CreateObject("Camera");
        cam.GetTransform().SetPosition({0, 20, 0});
        camera = &cam.AddComponent<Camera>();
        // 200 pixels over 2 * 10 units give 10 pixels a unit, which the pixel positions in the
        // tests rest on.
        camera->orthographicSize = 10;
        GameObject& ground = scene.CreateObject("Ground");
        auto& g = ground.AddComponent<GroundRenderer>();
        // Exactly the 20 units the camera shows. Were it smaller, the background around it would
        // count as marked.
        g.size = {20, 20};
        g.material.color = {kGround.r / 255.0f, kGround.g / 255.0f, kGround.b / 255.0f, 1};
    }
    void TearDown() override {
        // Goes first, while the SDL renderer and the surface it uses still exist.
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }

    SpriteRenderer& AddSprite(const SpriteRef& s, glm::vec3 at, float heading) {
        GameObject& o = scene.CreateObject("picture");
        o.GetTransform().SetPosition(at);
        // The pitch of 90 lays the picture flat on the ground, facing the camera above; the
        // heading then turns it about the vertical.
        o.GetTransform().SetEulerAngles({90, heading, 0});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = s;
        return r;
    }
    Image Draw() {
        renderer_->DrawFrame(scene);
        return renderer_->ReadPixels();
    }
    static glm::u8vec3 At(const Image& image, int x, int y) {
        // Rows follow one another without gaps, four bytes a pixel: (100, 40) starts at byte (40 *
        // 200 + 100) * 4 = 32400. Alpha is dropped and the range is not checked, so callers must
        // stay inside the image.
        const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // Pixels of the rectangle that are not the ground's colour.
    static int Marked(const Image& image, int x0, int y0, int x1, int y1) {
        // The far ends x1 and y1 are left out, so one row is asked for as y to y + 1. Blended edge
        // pixels count too, since any colour but the exact grey does.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(image, x, y) != kGround;
        return n;
    }
    // The box around those pixels, of the rectangle or of the whole image.
    static Box MarkedBox(const Image& image, int x0 = 0, int y0 = 0, int x1 = kSize, int y1 = kSize) {
        Box b;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (At(image, x, y) != kGround) {
                    b.lo = glm::min(b.lo, glm::ivec2(x, y));
                    b.hi = glm::max(b.hi, glm::ivec2(x, y));
                }
        return b;
    }

    Scene scene;
    Camera* camera = nullptr;
    std::unique_ptr<Renderer> renderer_;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
};

const glm::u8vec4 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255}, kWhite{255, 255, 255, 255};

}  // namespace

TEST_P(Pixels, PicturesTurnClockwiseWithTheirHeadingAndFlipAboutTheirPivot) {
    // 8 x 4 units: the left half red, the right half blue.
    const SpriteRef halves = MakeSprite(4, 2, 0.5f, {kRed, kBlue});
    struct Case {
        const char* what;
        float heading;
        bool flip;
        glm::ivec2 redAt, blueAt;
    };
    const std::vector<Case> cases = {
        {"heading 0: right edge to screen right", 0, false, {75, 100}, {125, 100}},
        {"heading 90: right edge points down the screen (+x is up the picture)", 90, false, {100, 75}, {100, 125}},
        {"heading 180", 180, false, {125, 100}, {75, 100}},
        {"flipped", 0, true, {125, 100}, {75, 100}},
    };
    // SDL's software renderer takes a pair of triangles turned by a right
    // angle for an unturned copy, so batches turn a hair short of it.
    const float nudge = GetParam() == Submission::Batches ? -0.01f : 0.0f;
    for (const Case& c : cases) {
        SpriteRenderer& r = AddSprite(halves, {0, 0, 0}, c.heading + nudge);
        r.flipX = c.flip;
        const Image image = Draw();
        EXPECT_EQ(At(image, c.redAt.x, c.redAt.y), glm::u8vec3(255, 0, 0)) << c.what;
        EXPECT_EQ(At(image, c.blueAt.x, c.blueAt.y), glm::u8vec3(0, 0, 255)) << c.what;
        // The picture reaches at most 40 pixels up from the centre, at headings 90, so y = 40 is
        // clear of it in each case.
        EXPECT_EQ(At(image, 100, 40), kGround) << c.what;
        // Otherwise the pictures of earlier cases would pile up on the same point.
        scene.Destroy(&r.Object());
    }
}

TEST_P(Pixels, TintSortingOrderAndTheShadowSwitchShowOnScreen) {
    const SpriteRef white = MakeSprite(2, 2, 1.0f, {kWhite});  // 2 x 2 units, centred: pixels 90..110
    SpriteRenderer& green = AddSprite(MakeSprite(2, 2, 1.0f, {kGreen}), {0, 0, 0}, 0);
    // Set against the order of making: the tinted picture comes later and would otherwise cover
    // this one.
    green.sortingOrder = 1;
    SpriteRenderer& tinted = AddSprite(white, {0, 0, 0}, 0);  // made later but drawn below
    tinted.color = {1, 0, 1, 1};
    tinted.castsShadow = true;
    tinted.Object().GetTransform().SetLocalScale({2, 2, 1});  // 4 x 4 units: pixels 80..120
    // At (-6, 6) the centre falls on pixel (40, 40), since +z points up the screen.
    AddSprite(white, {-6, 0, 6}, 0);                           // casts none: pixels 30..50
    SpriteRenderer& faint = AddSprite(white, {6, 0, -6}, 0);   // half see-through: pixels 150..170
    faint.castsShadow = true;
    faint.color.a = 0.5f;

    camera->renderShadows = false;
    Image image = Draw();
    EXPECT_EQ(At(image, 100, 100), glm::u8vec3(0, 255, 0)) << "the higher sorting order is on top";
    // Inside the tinted picture, which starts at 80, but outside the green one, which starts at
    // 90, so the tint is seen alone.
    EXPECT_EQ(At(image, 85, 85), glm::u8vec3(255, 0, 255)) << "tint multiplies the picture";
    EXPECT_EQ(At(image, 121, 121), kGround) << "no shadow while the switch is off";

    camera->renderShadows = true;
    image = Draw();
    // One pixel past the tinted picture's lower right corner at 120: what darkens here is the
    // shadow, not the picture.
    const glm::u8vec3 shaded = At(image, 121, 121);
    EXPECT_LT(shaded.r, kGround.r - 30) << "a drop shadow falls right of and below the picture";
    EXPECT_EQ(At(image, 70, 70), kGround) << "but not beyond it";
    EXPECT_EQ(At(image, 100, 100), glm::u8vec3(0, 255, 0)) << "pictures that cast none have none";
    EXPECT_EQ(At(image, 52, 52), kGround) << "nor beside them";
    // Two pixels past the faint picture's corner at 170. Its shade must lie between the plain
    // ground and the full shadow, so that alpha is seen to weaken the shadow rather than remove
    // it.
    const glm::u8vec3 faintShade = At(image, 172, 172);
    EXPECT_LT(faintShade.r, kGround.r) << "a see-through picture casts a shadow";
    EXPECT_GT(faintShade.r, shaded.r + 10) << "but a fainter one";
}

// A textured ground lays one copy of its picture every tile size of its
// material, from the ground's top-left corner, within the ground only.
TEST_P(Pixels, GroundTilesSpanTheirMaterialsTileSizeFromTheGroundsCorner) {
    // Quarters red, blue (top), green, white (bottom), 4 by 4 texels each.
    auto tile = std::make_shared<Sprite>();
    tile->image.width = tile->image.height = 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Row 0 is the top of the picture, so y < 4 gives the upper quarters.
            const glm::u8vec4 c = y < 4 ? (x < 4 ? kRed : kBlue) : (x < 4 ? kGreen : kWhite);
            tile->image.rgba.insert(tile->image.rgba.end(), {c.r, c.g, c.b, c.a});
        }
    GameObject& ground = *scene.FindByName("Ground");
    // Moved off the origin so that tiles counted from the world's origin or the screen's corner
    // would land elsewhere. Its centre falls on pixel (90, 90).
    ground.GetTransform().SetPosition({-1, 0, 1});  // 14 x 14 units: pixels 20..160 each way
    auto& g = *ground.GetComponent<GroundRenderer>();
    g.size = {14, 14};
    g.material.texture = tile;
    // White leaves the picture's colours as they are; the grey set by the fixture would darken
    // them.
    g.material.color = {1, 1, 1, 1};
    g.material.tileSize = 4;  // 40 pixels a copy, 20 a quarter; the last copy is cut at the edge
    const Image image = Draw();
    const glm::u8vec3 red{255, 0, 0}, blue{0, 0, 255}, green{0, 255, 0}, white{255, 255, 255};
    // Turned into bytes with rounding, for comparison with the pixels read back.
    const glm::u8vec3 outside(glm::round(glm::vec3(camera->background) * 255.0f));
    struct Case {
        const char* what;
        glm::ivec2 at;
        glm::u8vec3 colour;
    };
    // Copies start at pixels 20, 60, 100 and 140 each way, and the last is cut at 160. Pixel (150,
    // 130) is 10 into the fourth copy across and 30 into the third down: left half, bottom half,
    // hence green.
    const Case cases[] = {
        {"first copy, top left", {30, 30}, red},   {"first copy, top right", {50, 30}, blue},
        {"first copy, bottom left", {30, 50}, green}, {"first copy, bottom right", {50, 50}, white},
        {"second copy across", {70, 30}, red},     {"second copy across", {90, 30}, blue},
        {"second copy down", {70, 70}, red},       {"the cut copy", {150, 130}, green},
        {"the cut copy", {130, 150}, blue},
        {"left of the ground", {10, 100}, outside}, {"above the ground", {100, 10}, outside},
        {"right of the ground", {170, 100}, outside}, {"below the ground", {100, 170}, outside},
    };
    for (const Case& c : cases)
        EXPECT_EQ(At(image, c.at.x, c.at.y), c.colour) << c.what << " at " << c.at.x << ", " << c.at.y;
}

TEST_P(Pixels, InterfaceElementsDrawOverTheWorldAndTextsShowTheirOwnGlyphs) {
    GameObject& canvas = scene.CreateObject("Canvas");
    // The same as the screen, so one canvas unit is one pixel and the sizes below can be read as
    // pixels.
    canvas.AddComponent<ui::Canvas>().referenceResolution = {kSize, kSize};
    auto element = [&](const char* name, glm::vec2 topLeft, glm::vec2 size) -> GameObject& {
        GameObject& o = scene.CreateObject(name, &canvas);
        // Anchored to the canvas's top left corner, where y runs upwards; the minus sign lets
        // callers give distances down from the top.
        o.AddComponent<ui::RectTransform>().Place({0, 1}, {topLeft.x, -topLeft.y}, size);
        return o;
    };
    element("Panel", {10, 10}, {50, 30}).AddComponent<ui::Image>().color = {1, 0, 1, 1};
    // The centre falls on (30, 40), the panel's lower edge, so (30, 35) lies under both and (30,
    // 45) under the picture alone.
    AddSprite(MakeSprite(2, 2, 1.0f, {kGreen}), {-7, 0, 6}, 0);  // across the panel's lower edge: pixels 30..50
    GameObject& hidden = element("Hidden", {100, 10}, {50, 30});
    hidden.AddComponent<ui::Image>().color = {1, 1, 0, 1};
    hidden.SetActive(false);
    for (const auto& [name, x, text] : {std::tuple{"Ni", 10, "你"}, std::tuple{"Hao", 110, "好"}}) {
        auto& t = element(name, {static_cast<float>(x), 120}, {80, 60}).AddComponent<ui::Text>();
        t.text = text;
        t.fontSize = 40;
        t.color = {1, 1, 1, 1};
    }
    const Image image = Draw();
    EXPECT_EQ(At(image, 30, 25), glm::u8vec3(255, 0, 255));
    EXPECT_EQ(At(image, 30, 35), glm::u8vec3(255, 0, 255)) << "the panel hides the picture under it";
    EXPECT_EQ(At(image, 30, 45), glm::u8vec3(0, 255, 0)) << "the picture shows below the panel";
    EXPECT_EQ(At(image, 125, 25), kGround) << "an inactive element draws nothing";
    const int ni = Marked(image, 10, 120, 90, 180), hao = Marked(image, 110, 120, 190, 180);
    EXPECT_GT(ni, 100);
    EXPECT_GT(hao, 100);
    // Missing glyphs would draw the same box twice.
    int differing = 0;
    // The two elements are 100 pixels apart and equal in size, so the same offset in each is
    // compared.
    for (int y = 120; y < 180; ++y)
        for (int x = 0; x < 80; ++x) differing += At(image, 10 + x, y) != At(image, 110 + x, y);
    EXPECT_GT(differing, 50);

    TextCache& texts = renderer_->Texts();
    const glm::vec2 one = texts.Measure("A", 20, LineAlign::Left), two = texts.Measure("A\nB", 20, LineAlign::Left);
    // Somewhat less than double is allowed, as the height of two lines need not be exactly twice
    // that of one.
    EXPECT_GT(two.y, 1.8f * one.y) << "a line break starts a new line";
    EXPECT_EQ(texts.Measure("", 20, LineAlign::Left), glm::vec2(0.0f));
}

TEST_P(Pixels, AScreenshotKeepsEveryPixel) {
    // The slanted picture and its shadow bring in more shades than flat colours would, a harder
    // case for the round trip.
    AddSprite(MakeSprite(4, 2, 0.5f, {kRed, kBlue}), {2, 0, 1}, 30).castsShadow = true;
    camera->renderShadows = true;
    const Image image = Draw();
    const test_support::ScratchDir dir("render_pixels_test");
    const auto path = dir / "picture.png";
    ASSERT_EQ(WritePng(path.string(), image), "");
    testing_support::PngPicture read;
    ASSERT_TRUE(testing_support::ReadPng(path.string(), read));
    EXPECT_EQ(read.width, kSize);
    EXPECT_EQ(read.height, kSize);
    EXPECT_TRUE(read.rgba == image.rgba);
    // Removed so that the check below can tell that refusing an empty picture leaves no file
    // behind.
    std::filesystem::remove(path);
    EXPECT_EQ(WritePng(path.string(), Image{}), "no picture to write");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(WritePng("/nonexistent-dir/x.png", image), "no such folder /nonexistent-dir");
}

TEST_P(Pixels, ACrowdDrawnFromKeptPosesMatchesOneReadAfresh) {
    const std::vector<SpriteRef> pictures = {MakeSprite(4, 2, 4.0f, {kRed, kBlue}), MakeSprite(2, 2, 2.0f, {kGreen}),
                                             MakeSprite(3, 1, 3.0f, {kWhite, kRed})};
    camera->renderShadows = true;
    std::vector<GameObject*> units;
    for (int i = 0; i < 60; ++i) {
        GameObject& unit = scene.CreateObject("unit");
        // Ten units to a row, 2 apart from x = -9 to 9, in six rows 3 apart from z = -8 to 7,
        // which keeps their centres on the screen.
        unit.GetTransform().SetPosition({(i % 10) * 2.0f - 9.0f, 0, (i / 10) * 3.0f - 8.0f});
        unit.GetTransform().SetEulerAngles({0, i * 29.0f, 0});
        for (int part = 0; part < 3; ++part) {
            GameObject& o = scene.CreateObject("part", &unit);
            // The offset is carried through the unit's turn and position first, so the parts lie
            // around their unit in the unit's own directions.
            o.GetTransform().SetPosition(unit.GetTransform().TransformPoint({0.4f * part, 0, 0.3f * part}));
            o.GetTransform().SetEulerAngles({90, i * 29.0f + part * 15.0f, 0});
            auto& r = o.AddComponent<SpriteRenderer>();
            // Shifted by the part, so one unit mixes three pictures, and neighbouring units begin
            // with different ones.
            r.sprite = pictures[(i + part) % pictures.size()];
            r.sortingOrder = part;
            r.castsShadow = part == 0;
            r.color = {1, 1, 1, part == 2 ? 0.6f : 1};
        }
        units.push_back(&unit);
    }
    const Image first = Draw();
    // Two kinds of change in turn: even units move as a whole, so their parts must follow a
    // parent's change, and odd ones turn only their middle part. The i + 1 needs an even number of
    // units, here 60.
    for (size_t i = 0; i < units.size(); i += 2) {
        Transform& t = units[i]->GetTransform();
        t.SetPosition(t.Position() + glm::vec3(0.7f, 0, -0.4f));
        units[i + 1]->Children()[1]->GetTransform().SetEulerAngles({90, 100, 0});
    }
    // A mirrored parent changes its parts' poses without any of the parts being touched.
    units[3]->GetTransform().SetLocalScale({-1, 1, 1});
    const Image kept = Draw();
    // Clears what was kept for each sprite, so the next draw has to read the poses again. Nothing
    // in the scene itself changes between the two images.
    for (SpriteRenderer* r : Display::Of(scene).sprites.Items()) r->drawnPose = {};
    const Image fresh = Draw();
    // Without this, two images that both ignored the moves would agree and pass.
    EXPECT_FALSE(kept.rgba == first.rgba) << "the moves show";
    EXPECT_TRUE(kept.rgba == fresh.rgba) << "a kept pose went stale";
}

namespace {

// Pixels wholly covered by a white text.
std::vector<size_t> WhitePixels(const Image& image) {
    std::vector<size_t> out;
    // Collects the byte offset of a pixel's red value, not the pixel's number: divide by 4 for
    // that. Edge pixels blended with the ground are below 255 and left out.
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        if (image.rgba[i] == 255 && image.rgba[i + 1] == 255 && image.rgba[i + 2] == 255) out.push_back(i);
    return out;
}

}  // namespace

// A world label (a damage number) is centred on its object's point, a line of
// it is its font size in world units tall at any zoom, its shadow lies under
// it, and an inactive one shows nothing.
TEST_P(Pixels, WorldLabelsStandOnTheirPointAtTheirSizeOverTheirShadow) {
    GameObject& o = scene.CreateObject("label");
    o.GetTransform().SetPosition({2, 0, -3});
    TextLabel& label = o.AddComponent<TextLabel>();
    label.text = "8";
    label.fontSize = 4;  // 40 pixels a line at 10 pixels a unit
    label.color = {1, 1, 1, 1};
    GameObject& hidden = scene.CreateObject("hidden label");
    // Lands near pixel (40, 40). Were it drawn, it would stretch the marked box and pull its
    // centre well away from (120, 130).
    hidden.GetTransform().SetPosition({-6, 0, 6});
    hidden.AddComponent<TextLabel>().text = "8";
    hidden.SetActive(false);

    const Image plain = Draw();
    const Box near = MarkedBox(plain);
    EXPECT_NEAR(near.Centre().x, 120.0f, 3.0f);
    EXPECT_NEAR(near.Centre().y, 130.0f, 3.0f);
    EXPECT_GT(near.Height(), 20);  // a digit fills most of its line
    EXPECT_LE(near.Height(), 40);

    // At the zoom below, the screen spans 40 units; the fixture's 20-unit ground would let the
    // background in, which counts as marked.
    scene.FindByName("Ground")->GetComponent<GroundRenderer>()->size = {100, 100};  // still the whole screen
    camera->orthographicSize = 20;  // 5 pixels a unit: the point is at (110, 115)
    const Box far = MarkedBox(Draw());
    EXPECT_NEAR(far.Centre().x, 110.0f, 2.0f);
    EXPECT_NEAR(far.Centre().y, 115.0f, 2.0f);
    EXPECT_NEAR(static_cast<float>(far.Height()), near.Height() * 0.5f, 2.0f);
    // Back to the first zoom, so that the shadowed image can be compared with the plain one pixel
    // by pixel.
    camera->orthographicSize = 10;

    label.shadow = {0, 0, 0, 1};
    const Image shadowed = Draw();
    const std::vector<size_t> white = WhitePixels(plain);
    ASSERT_GT(white.size(), 50u);
    // One byte is enough: a black shadow over the text would lower red along with the rest.
    for (size_t i : white) ASSERT_EQ(shadowed.rgba[i], 255) << "the shadow covers the text at pixel " << i / 4;
    EXPECT_GT(MarkedBox(shadowed).hi.y, near.hi.y) << "the shadow shows below the text";
}

// Damage numbers and markers must show over the units they stand on.
TEST_P(Pixels, WorldLabelsDrawOverPictures) {
    GameObject& o = scene.CreateObject("label");
    TextLabel& label = o.AddComponent<TextLabel>();
    label.text = "8";
    label.color = {1, 1, 1, 1};
    // Taken before the picture is there, to know which pixels the label covers fully.
    const std::vector<size_t> covered = WhitePixels(Draw());
    ASSERT_GT(covered.size(), 50u);
    AddSprite(MakeSprite(2, 2, 0.25f, {kGreen}), {0, 0, 0}, 0);  // 8 x 8 units under it, made later
    const Image image = Draw();
    // The picture's green has no red, so a red value of 255 can only come from the label above it.
    for (size_t i : covered) ASSERT_EQ(image.rgba[i], 255) << "the label at pixel " << i / 4;
    EXPECT_EQ(At(image, 70, 70), glm::u8vec3(0, 255, 0)) << "the picture around it";
}

TEST_P(Pixels, WorldLabelsGoBySortingOrderThenSceneOrder) {
    // The labels share one point, text and size, so their glyphs cover the same pixels and only
    // the order decides the colour seen.
    auto label = [&](const Color& colour, int sorting) -> TextLabel& {
        GameObject& o = scene.CreateObject("label");
        auto& l = o.AddComponent<TextLabel>();
        l.text = "8";
        l.color = colour;
        l.sortingOrder = sorting;
        return l;
    };
    TextLabel& red = label({1, 0, 0, 1}, 11);
    // WhitePixels finds only white, so the label turns white for this one draw and red again
    // afterwards.
    const std::vector<size_t> covered = WhitePixels([&] {
        red.color = {1, 1, 1, 1};
        return Draw();
    }());
    ASSERT_GT(covered.size(), 50u);
    red.color = {1, 0, 0, 1};
    TextLabel& green = label({0, 1, 0, 1}, 10);  // made later, but lower
    struct Case {
        int greenSorting;
        glm::u8vec3 top;
    };
    // Red stays at 11. Green at 10 lies below it, at 12 above, and at an equal 11 the label made
    // later wins.
    for (const Case c : {Case{10, {255, 0, 0}}, Case{11, {0, 255, 0}}, Case{12, {0, 255, 0}}}) {
        green.sortingOrder = c.greenSorting;
        const Image image = Draw();
        // One of the fully covered pixels, so the top label's colour shows unmixed with what is
        // beneath.
        const size_t i = covered[covered.size() / 2];
        EXPECT_EQ(glm::u8vec3(image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]), c.top)
            << "green at sorting order " << c.greenSorting;
    }
}

// Each line of a text lies left, centred or right in its element as the element
// says, also when elements of other alignments show the same text.
TEST_P(Pixels, TheLinesOfATextAlignAsItsElementSays) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>().referenceResolution = {kSize, kSize};
    const ui::TextAlign aligns[] = {ui::TextAlign::UpperLeft, ui::TextAlign::UpperCenter, ui::TextAlign::UpperRight};
    for (int i = 0; i < 3; ++i) {
        GameObject& o = scene.CreateObject("Text", &canvas);
        // The elements are 60 high and start 62 apart, at y = 10, 72 and 134, so their rows do not
        // overlap.
        o.AddComponent<ui::RectTransform>().Place({0, 1}, {10.0f, -10.0f - 62.0f * i}, {180, 60});
        auto& t = o.AddComponent<ui::Text>();
        t.text = "A\nAAAAA";
        t.fontSize = 24;
        t.color = {1, 1, 1, 1};
        t.alignment = aligns[i];
    }
    const Image image = Draw();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The ink of the element's two lines, as left and right ends.
        const int top = 10 + 62 * i;
        std::vector<int> rows;
        for (int y = top; y < top + 60; ++y)
            if (Marked(image, 10, y, 190, y + 1) > 0) rows.push_back(y);
        ASSERT_GT(rows.size(), 10u);
        // Both lines are made of the same letter and so equally high, which puts the row halfway
        // between first and last ink in the gap between them.
        const int middle = (rows.front() + rows.back()) / 2;
        auto ends = [&](int y0, int y1) {
            const Box b = MarkedBox(image, 10, y0, 190, y1);
            // x holds the leftmost and y the rightmost marked column, not a point on the screen.
            return glm::ivec2(b.lo.x, b.hi.x);
        };
        const glm::ivec2 first = ends(rows.front(), middle), second = ends(middle, rows.back() + 1);
        // Five letters against one: this confirms that the split separated the short line from the
        // long one before their ends are compared.
        ASSERT_GT(second.y - second.x, 3 * (first.y - first.x));
        const float firstCentre = 0.5f * (first.x + first.y), secondCentre = 0.5f * (second.x + second.y);
        if (i == 0) {
            EXPECT_NEAR(first.x, second.x, 3) << "left";
        } else if (i == 1) {
            EXPECT_NEAR(firstCentre, secondCentre, 3) << "centred";
        } else {
            EXPECT_NEAR(first.y, second.y, 3) << "right";
        }
    }
}

// A text's block lies in its element's rectangle at the corner, edge or
// centre its alignment names.
TEST_P(Pixels, ATextLiesWhereItsAlignmentPutsItInItsElement) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<ui::Canvas>().referenceResolution = {kSize, kSize};
    GameObject& o = scene.CreateObject("Text", &canvas);
    o.AddComponent<ui::RectTransform>().Place({0, 1}, {20, -20}, {160, 160});  // pixels 20..180 each way
    auto& t = o.AddComponent<ui::Text>();
    t.text = "AA";
    t.fontSize = 24;
    t.color = {1, 1, 1, 1};
    enum Place { kStart, kMiddle, kEnd };
    struct Case {
        ui::TextAlign align;
        Place across, down;
    };
    const Case cases[] = {
        {ui::TextAlign::UpperLeft, kStart, kStart},   {ui::TextAlign::UpperCenter, kMiddle, kStart},
        {ui::TextAlign::UpperRight, kEnd, kStart},    {ui::TextAlign::MiddleLeft, kStart, kMiddle},
        {ui::TextAlign::Center, kMiddle, kMiddle},    {ui::TextAlign::MiddleRight, kEnd, kMiddle},
        {ui::TextAlign::LowerLeft, kStart, kEnd},     {ui::TextAlign::LowerCenter, kMiddle, kEnd},
        {ui::TextAlign::LowerRight, kEnd, kEnd},
    };
    // The ink lies within a few pixels of the side it keeps to (a line has room
    // above and below its letters), or about the middle.
    const auto lies = [](Place p, int lo, int hi, int slack) {
        switch (p) {
            case kStart: return lo >= 20 && lo <= 20 + slack;
            case kMiddle: return std::abs((lo + hi) / 2 - 100) <= slack / 2;
            case kEnd: return hi <= 180 && hi >= 180 - slack;
        }
        return false;
    };
    for (const Case& c : cases) {
        // The same element is drawn again with only its alignment changed, so a layout left from
        // the case before would show up here.
        t.alignment = c.align;
        const Box ink = MarkedBox(Draw());
        SCOPED_TRACE(static_cast<int>(c.align));
        EXPECT_TRUE(lies(c.across, ink.lo.x, ink.hi.x, 6)) << "across " << ink.lo.x << ".." << ink.hi.x;
        // Twice the slack used across, for the room a line keeps above and below its letters.
        EXPECT_TRUE(lies(c.down, ink.lo.y, ink.hi.y, 12)) << "down " << ink.lo.y << ".." << ink.hi.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Submissions, Pixels, ::testing::Values(Submission::Copies, Submission::Batches),
                         [](const ::testing::TestParamInfo<Submission>& info) {
                             // Test names must be unique within the suite, so a further Submission
                             // value needs a name of its own here; as written, anything but Copies
                             // is called Batches.
                             return info.param == Submission::Copies ? "Copies" : "Batches";
                         });

