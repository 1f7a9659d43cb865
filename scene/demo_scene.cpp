/*
 * Builds a self-contained demo: a ground with four looks, eight figures walking in circles, and a
 * panel of buttons. Pictures are drawn in code, pixel by pixel, from functions over the unit
 * square. Small components supply the behaviour: walkers move each frame, a tap on a figure spawns
 * a label that fades and removes itself, and buttons play a sound and run an action. The world has
 * to be built before the panel, because one button takes hold of the ground's material set.
 */
#include "scene/demo_scene.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include <fmt/core.h>

#include "control/terrain_material_set.h"
#include "engine/audio/sound_template.h"
#include "engine/render/camera.h"
#include "engine/render/ground_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scene/assets/sound_library.h"
#include "ui/map_material_reset_button.h"
#include "ui/spawn_shadow_button.h"

namespace scene {
namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteRef;

// ---------------------------------------------------------------- pictures

using PixelFn = std::function<Color(float u, float v)>;  // u, v in [0, 1], v up

SpriteRef DrawSprite(std::string name, int w, int h, float pixelsPerUnit, const PixelFn& fn) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = std::move(name);
    s->pixelsPerUnit = pixelsPerUnit;
    s->image.width = w;
    s->image.height = h;
    // Four bytes a pixel; the cast comes first so that the product is computed in size_t and not
    // in int.
    s->image.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres, hence the added half. Image rows run downwards while v
            // runs up, so the top row of a 48-pixel picture has v = 1 - 0.5 / 48, about 0.99. The
            // clamp must come before the conversion to bytes, as a value outside their range would
            // not convert properly.
            const Color c = glm::clamp(fn((x + 0.5f) / w, 1.0f - (y + 0.5f) / h), 0.0f, 1.0f);
            uint8_t* p = &s->image.rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Adding a half before the cut rounds to the nearest byte: 0.5 becomes 128.
            for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(c[i] * 255.0f + 0.5f);
        }
    }
    return s;
}

// A cheap repeatable noise in [0, 1] for ground grain.
float Grain(float u, float v, float seed) {
    const float n = std::sin(u * 127.1f + v * 311.7f + seed * 74.7f) * 43758.5453f;
    // Keeps the fractional part. Subtracting the floor also works below zero: -0.25 gives 0.75, so
    // the result never turns negative.
    return n - std::floor(n);
}

// A figure seen from above: round shoulders, a head, and a barrel pointing up the picture.
SpriteRef DrawFigure() {
    return DrawSprite("demo figure", 48, 48, 32.0f, [](float u, float v) {
        const glm::vec2 p(u - 0.5f, v - 0.45f);
        // Stretching y by 1.6 before measuring turns the circle into a flat ellipse: 0.36 to
        // either side but only 0.225 up and down.
        const float shoulders = glm::length(p * glm::vec2(1.0f, 1.6f));
        // The first matching test wins, so the order of these lines is the stacking order: the
        // barrel over the head, the head over the shoulders, and the dark rim outside them.
        if (std::abs(p.x - 0.08f) < 0.035f && p.y > 0.0f && p.y < 0.5f) return Color(0.15f, 0.15f, 0.15f, 1.0f);
        if (glm::length(p) < 0.13f) return Color(0.35f, 0.3f, 0.25f, 1.0f);
        // Plain white, so that the renderer's colour can give each figure its faction's tint.
        if (shoulders < 0.36f) return Color(1.0f, 1.0f, 1.0f, 1.0f);
        if (shoulders < 0.4f) return Color(0.2f, 0.2f, 0.2f, 1.0f);
        // All four channels are zero, which leaves the area around the figure transparent.
        return Color(0.0f);
    });
}

SpriteRef DrawGround(const char* name, Color base, float grain, float seed) {
    return DrawSprite(name, 64, 64, 16.0f, [=](float u, float v) {
        // Rounding down to 32 steps on a 64-pixel picture makes the grain in squares of 2 by 2
        // pixels. Less a half, the noise lies around zero and the average brightness stays that of
        // the base.
        const float g = Grain(std::floor(u * 32) / 32, std::floor(v * 32) / 32, seed) - 0.5f;
        // The brightness varies by half the grain either way: 0.35 gives factors from about 0.83
        // to 1.18. A bright base such as snow can pass 1 here and is clamped in DrawSprite.
        return Color(glm::vec3(base) * (1.0f + grain * g), 1.0f);
    });
}

std::array<engine::Material, 4> GroundMaterials() {
    return {{
        {"mud", Color(1.0f), DrawGround("demo mud", {0.42f, 0.32f, 0.22f, 1}, 0.35f, 1), 8.0f},
        {"desert", Color(1.0f), DrawGround("demo desert", {0.86f, 0.75f, 0.52f, 1}, 0.2f, 2), 8.0f},
        {"grass", Color(1.0f), DrawGround("demo grass", {0.33f, 0.55f, 0.25f, 1}, 0.4f, 3), 8.0f},
        {"snow", Color(1.0f), DrawGround("demo snow", {0.93f, 0.95f, 0.98f, 1}, 0.08f, 4), 8.0f},
    }};
}

// ---------------------------------------------------------------- behaviour

// Walks a circle, its picture turned along the way.
struct Walker : engine::Component {
    glm::vec2 centre{0.0f};
    float radius = 5.0f;
    float speed = 0.5f;  // radians per second, negative for the other way round
    float angle = 0.0f;

    void OnFrame(float dt) override {
        angle += speed * dt;
        const glm::vec2 at = centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
        GetTransform().SetPosition({at.x, 0.0f, at.y});
        // The derivative of the position on the circle gives the direction of travel. It assumes
        // growing angles, so it is turned round for a negative speed; otherwise those figures
        // would walk backwards.
        const glm::vec2 along = glm::vec2(-std::sin(angle), std::cos(angle)) * (speed < 0 ? -1.0f : 1.0f);
        // The 90 degrees lay the picture flat on the ground. The yaw is measured from +z, hence x
        // before y in atan2: at angle 0 with positive speed the direction is (0, 1) and the yaw 0.
        GetTransform().SetEulerAngles({90.0f, glm::degrees(std::atan2(along.x, along.y)), 0.0f});
    }
};

// Rises and fades, then removes its object.
struct FloatingLabel : engine::Component {
    float age = 0.0f;
    void OnFrame(float dt) override {
        age += dt;
        // Moves along +z, which is up the picture for the camera overhead, by 2 units in the
        // second it lives.
        GetTransform().SetPosition(GetTransform().Position() + glm::vec3(0.0f, 0.0f, 2.0f * dt));
        // The last frame may carry the age past 1, so the alpha is held at zero.
        if (auto* label = GetComponent<engine::TextLabel>()) label->color.a = std::max(0.0f, 1.0f - age);
        if (age >= 1.0f) GetScene().Destroy(&Object());
    }
};

// A tap on a figure pops a label above it.
struct FigureTap : engine::Component {
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEvent&) override {
        // Made without a parent, so the label stays where the tap happened and takes on neither
        // the figure's walk nor its tilt.
        GameObject& o = GetScene().CreateObject("demo hit label");
        o.GetTransform().SetPosition(GetTransform().Position() + glm::vec3(0.0f, 1.0f, 1.2f));
        auto& label = o.AddComponent<engine::TextLabel>();
        label.text = "命中!";
        label.color = {1.0f, 0.9f, 0.2f, 1.0f};
        label.fontSize = 1.2f;
        o.AddComponent<FloatingLabel>();
    }
};

// The click of every demo button, a sound object made anew at each click.
const engine::TemplateRef& ClickSound() {
    // Made at the first click and then shared; the static reference keeps the template alive for
    // later clicks.
    static const engine::TemplateRef sound =
        engine::MakeSoundTemplate({"Demo Click Sound", assets::FindSound("UIAudio.click"), 0.8f, "Demo Click Audio"});
    return sound;
}

// A button: runs its action on a click, with a click sound, and darkens while pressed.
struct Button : engine::Component {
    // May stay empty: the ground and shadow buttons act through a second component on the same
    // object and use this one for the sound and the colours.
    std::function<void()> onClick;
    Color idle{0.2f, 0.45f, 0.8f, 1.0f};
    Color pressed{0.1f, 0.25f, 0.5f, 1.0f};

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override { Paint(pressed); }
    void OnPointerUp(const engine::PointerEvent&) override { Paint(idle); }
    void OnPointerClick(const engine::PointerEvent&) override {
        // The sound starts before the action, so a click is heard even when no action is set.
        GetScene().Instantiate(*ClickSound(), glm::vec3(0.0f));
        if (onClick) onClick();
    }
    void Paint(const Color& c) {
        // Does nothing on an object without an image, so the order in which the two components are
        // added does not matter.
        if (auto* image = GetComponent<engine::ui::Image>()) image->color = c;
    }
};

// ---------------------------------------------------------------- building

GameObject& AddElement(engine::Scene& s, const std::string& name, GameObject& parent, glm::vec2 anchor,
                       glm::vec2 position, glm::vec2 size) {
    GameObject& o = s.CreateObject(name, &parent);
    o.AddComponent<engine::ui::RectTransform>().Place(anchor, position, size);
    return o;
}

engine::ui::Text& AddText(GameObject& o, std::string text, float size, Color color,
                          engine::ui::TextAlign align = engine::ui::TextAlign::Center) {
    auto& t = o.AddComponent<engine::ui::Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = color;
    t.alignment = align;
    return t;
}

Button& AddButton(engine::Scene& s, const std::string& name, GameObject& parent, glm::vec2 position,
                  const std::string& caption, engine::Ref<engine::ui::Text>* captionOut = nullptr) {
    GameObject& o = AddElement(s, name, parent, {0.0f, 1.0f}, position, {300.0f, 70.0f});
    // With the pivot in the same corner as the anchor, the position given is that of the button's
    // top left corner, not of its centre.
    o.GetComponent<engine::ui::RectTransform>()->pivot = {0.0f, 1.0f};
    auto& button = o.AddComponent<Button>();
    o.AddComponent<engine::ui::Image>().color = button.idle;
    // The caption is a child stretched over the button, so it follows the button's size.
    GameObject& label = s.CreateObject(name + " Text", &o);
    label.AddComponent<engine::ui::RectTransform>().Stretch();
    engine::ui::Text& text = AddText(label, caption, 30.0f, Color(1.0f));
    // Hands the caption to callers that change it later, such as the ground and shadow buttons;
    // others leave the pointer null.
    if (captionOut) *captionOut = text;
    return button;
}

void BuildWorld(engine::Scene& s) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.GetTransform().SetPosition({0.0f, 30.0f, 0.0f});
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.orthographicSize = 14.0f;
    camera.renderShadows = true;

    GameObject& ground = s.CreateObject("Ground");
    auto& g = ground.AddComponent<engine::GroundRenderer>();
    g.size = {80.0f, 60.0f};
    auto& looks = ground.AddComponent<control::TerrainMaterialSet>();
    looks.TheMaterial = GroundMaterials();
    // Taken from the set itself, so the first look and the set's start index agree, as does the
    // caption that BuildPanel gives the ground button.
    g.material = looks.TheMaterial[control::TerrainMaterialSet::kStartIndex];

    const SpriteRef figure = DrawFigure();
    const std::array<Color, 4> factions = {{{0.3f, 0.5f, 0.95f, 1}, {0.9f, 0.3f, 0.25f, 1},
                                            {0.95f, 0.8f, 0.2f, 1}, {0.45f, 0.75f, 0.35f, 1}}};
    // Eight figures in two rows of four, with variety drawn from the index alone, so each run
    // looks the same. Figure i = 5 stands in column 1 of the lower row: centre (-3.5, -5), radius
    // 2 + 2 = 4, speed -0.6 * 1.5 = -0.9, so it circles the other way.
    for (int i = 0; i < 8; ++i) {
        GameObject& o = s.CreateObject(fmt::format("Figure {}", i + 1));
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.sprite = figure;
        r.color = factions[i % 4];
        r.castsShadow = true;
        r.flipX = i % 3 == 0;
        r.sortingOrder = i % 2;
        // The picture spans 48 / 32 = 1.5 units, so this scale makes it 2.4 units across; the tap
        // radius of 1.2 below is half of that.
        o.GetTransform().SetLocalScale(glm::vec3(1.6f));
        auto& w = o.AddComponent<Walker>();
        w.centre = {(i % 4) * 7.0f - 10.5f, i < 4 ? 4.0f : -5.0f};
        w.radius = 2.0f + (i % 3);
        w.speed = (i % 2 ? -0.6f : 0.8f) * (1.0f + 0.1f * i);
        w.angle = i * 0.9f;
        // A step of zero time puts the figure on its circle and turns it at once, so it is not at
        // the origin before the first frame.
        w.OnFrame(0.0f);
        o.AddComponent<engine::ui::PointerTarget>().radius = 1.2f;
        o.AddComponent<FigureTap>();
    }
    GameObject& title = s.CreateObject("World Title");
    title.GetTransform().SetPosition({0.0f, 0.0f, -11.0f});
    auto& label = title.AddComponent<engine::TextLabel>();
    label.text = "战场演示 Battle demo";
    label.fontSize = 1.6f;
}

void BuildPanel(engine::Scene& s) {
    using engine::ui::TextAlign;
    GameObject& canvasObject = s.CreateObject("Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();

    GameObject& panel = AddElement(s, "Demo Panel", canvasObject, {0.0f, 1.0f}, {30.0f, -30.0f}, {660.0f, 420.0f});
    panel.GetComponent<engine::ui::RectTransform>()->pivot = {0.0f, 1.0f};
    panel.AddComponent<engine::ui::Image>().color = {0.05f, 0.07f, 0.1f, 0.78f};

    GameObject& greeting = AddElement(s, "Greeting", panel, {0.0f, 1.0f}, {30.0f, -25.0f}, {600.0f, 110.0f});
    greeting.GetComponent<engine::ui::RectTransform>()->pivot = {0.0f, 1.0f};
    engine::Ref<engine::ui::Text> text = AddText(greeting, "你好，指挥官！\nHello, commander", 40.0f,
                                                 {1.0f, 1.0f, 1.0f, 1.0f}, TextAlign::UpperLeft);

    // The counter lives inside the lambda, which has to be mutable to raise it, and so lasts as
    // long as the button keeps its action.
    AddButton(s, "Change Text Button", panel, {30.0f, -160.0f}, "更换文字").onClick = [text, clicks = 0]() mutable {
        // The reference may have become empty if the greeting was destroyed; the click then does
        // nothing and is not counted.
        if (!text) return;
        ++clicks;
        text->text = fmt::format("已点击 {} 次\nClicked {} times", clicks, clicks);
        // Odd clicks turn the text cyan and even ones white again, so each click shows even when
        // the number is overlooked.
        text->color = clicks % 2 ? Color(0.0f, 1.0f, 1.0f, 1.0f) : Color(1.0f);
    };

    // Filled in by AddButton through the pointer, so it can be passed on only after that call.
    engine::Ref<engine::ui::Text> groundCaption;
    Button& groundButton = AddButton(s, "Ground Button", panel, {30.0f, -250.0f},
                                     ui::GroundMaterialLabel(control::TerrainMaterialSet::kStartIndex), &groundCaption);
    auto& cycle = groundButton.Object().AddComponent<ui::MapMaterialResetButton>();
    cycle.TheText = groundCaption;
    // Dereferenced directly, so an object named "Ground" must already exist. Renaming it in
    // BuildWorld means changing it here too.
    cycle.TheMaterialSet = s.FindByName("Ground")->GetComponent<control::TerrainMaterialSet>();

    engine::Ref<engine::ui::Text> shadowCaption;
    Button& shadowButton = AddButton(s, "Shadow Button", panel, {350.0f, -250.0f}, "阴影", &shadowCaption);
    shadowButton.Object().AddComponent<ui::SpawnShadowButton>().TheText = shadowCaption;

    GameObject& hint = AddElement(s, "Hint", panel, {0.0f, 1.0f}, {30.0f, -340.0f}, {600.0f, 60.0f});
    hint.GetComponent<engine::ui::RectTransform>()->pivot = {0.0f, 1.0f};
    AddText(hint, "点击人物 · Tap a figure", 26.0f, {0.8f, 0.85f, 0.9f, 1.0f}, TextAlign::MiddleLeft);
}

}  // namespace

void BuildDemo(engine::Scene& target) {
    BuildWorld(target);
    BuildPanel(target);
}

}  // namespace scene
