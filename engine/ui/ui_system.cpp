/*
 * Lays out canvases top down into a flat list in drawing order, and finds pointer receivers by
 * reading that list backwards. Canvases and tap targets register themselves through Of, which
 * creates the system when the first one needs it. Layout works in canvas units with y up, while
 * the list and pointer positions are in screen pixels with y down. A press stores its receiver in
 * pressed_, which moves and the release then use without a new hit test; only the click searches
 * again.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/pointer_dispatch.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/text.h"

namespace engine::ui {
namespace {

bool HandlesPointer(const GameObject& o) {
    // Components that are no longer alive are passed over, so they cannot make their object a
    // receiver.
    for (const auto& c : o.Components())
        if (c->IsAlive() && c->HandlesPointer()) return true;
    return false;
}

// The first object from `hit` up to `last` (inclusive; the root when null) that handles pointers.
GameObject* HandlerFrom(GameObject* hit, const GameObject* last) {
    for (GameObject* o = hit; o; o = o->Parent()) {
        if (HandlesPointer(*o)) return o;
        if (o == last) break;
    }
    return nullptr;
}

void Send(GameObject& o, PointerHandler handler, glm::vec2 screen) { SendPointer(o, handler, PointerEvent{screen}); }

// Only the raycastTarget flags count, not colour or alpha, so a fully transparent image can still
// catch taps. An element with neither image nor text catches none.
bool CatchesTaps(const GameObject& o) {
    const Image* image = o.GetComponent<Image>();
    if (image && image->raycastTarget) return true;
    const Text* text = o.GetComponent<Text>();
    return text && text->raycastTarget;
}

Rect UnitsToScreen(const Rect& u, float scale, float screenHeight) {
    // Flipping y swaps the edges: the top in units becomes the smaller screen y. At scale 2 and
    // height 1080, units y 0..50 become pixels 980..1080.
    return {{u.min.x * scale, screenHeight - u.max.y * scale}, {u.max.x * scale, screenHeight - u.min.y * scale}};
}

glm::vec2 ScreenToUnits(glm::vec2 s, float scale, float screenHeight) {
    return {s.x / scale, (screenHeight - s.y) / scale};
}

}  // namespace

UiSystem& UiSystem::Of(Scene& scene) {
    if (UiSystem* u = scene.GetSystem<UiSystem>()) return *u;
    UiSystem& u = scene.AddSystem<UiSystem>(scene);
    scene.SetPointerRouter(&u);
    return u;
}

UiSystem::UiSystem(Scene& scene) : scene_(scene), display_(Display::Of(scene)) {}

glm::vec2 UiSystem::Screen() const { return display_.screenSize; }

// ---------------------------------------------------------------- layout

std::vector<const Canvas*> UiSystem::ShownCanvases() const {
    std::vector<const Canvas*> shown;
    for (const Canvas* c : canvases.Items())
        if (c->Object().ActiveInHierarchy()) shown.push_back(c);
    std::sort(shown.begin(), shown.end(), [](const Canvas* a, const Canvas* b) {
        // Equal sort orders fall back to the objects' own order, so the drawing order does not
        // hang on the registry's.
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder
                                            : a->Object().Order() < b->Object().Order();
    });
    return shown;
}

// Rebuilds the list on each call and returns the member itself. HandlerAt calls this too, so a
// reference held across pointer handling sees its contents replaced.
const std::vector<LaidOutElement>& UiSystem::Layout() {
    layout_.clear();
    const glm::vec2 screen = Screen();
    for (const Canvas* c : ShownCanvases()) {
        const float scale = c->ScaleFor(screen);
        // Dividing the screen by the scale gives the canvas size in units: 3840 pixels at scale 2
        // are 1920 units.
        LayOut(c->Object(), Rect{{0.0f, 0.0f}, screen / scale}, scale);
    }
    return layout_;
}

void UiSystem::LayOut(GameObject& parent, const Rect& units, float scale) {
    for (GameObject* child : parent.Children()) {
        if (!child->ActiveSelf()) continue;
        const RectTransform* rt = child->GetComponent<RectTransform>();
        // A child without a RectTransform is left out with its whole subtree, as there is no
        // rectangle to place its children in.
        if (!rt) continue;
        const Rect r = ChildRect(units, *rt);
        // Pushed before its children, so a parent is drawn beneath them and is hit only after
        // them.
        layout_.push_back({child, UnitsToScreen(r, scale, Screen().y), scale});
        LayOut(*child, r, scale);
    }
}

// Climbs to the nearest object with a Canvas, then applies ChildRect on the way back down. A link
// without a RectTransform, or a canvas with a negative registry index, makes the whole result
// empty. Activity is not checked here; ScreenRect does that itself.
std::optional<UiSystem::UnitRect> UiSystem::UnitRectOf(const GameObject& element) const {
    if (const Canvas* c = element.GetComponent<Canvas>()) {
        if (c->registryIndex < 0) return std::nullopt;
        return UnitRect{{{0.0f, 0.0f}, Screen() / c->ScaleFor(Screen())}, c};
    }
    const RectTransform* rt = element.GetComponent<RectTransform>();
    if (!rt || !element.Parent()) return std::nullopt;
    std::optional<UnitRect> parent = UnitRectOf(*element.Parent());
    if (!parent) return std::nullopt;
    return UnitRect{ChildRect(parent->rect, *rt), parent->canvas};
}

std::optional<Rect> UiSystem::ScreenRect(const GameObject& element) const {
    if (!element.IsAlive() || !element.ActiveInHierarchy()) return std::nullopt;
    const std::optional<UnitRect> u = UnitRectOf(element);
    if (!u) return std::nullopt;
    return UnitsToScreen(u->rect, u->canvas->ScaleFor(Screen()), Screen().y);
}

std::optional<glm::vec2> UiSystem::ScreenToLocal(const GameObject& element, glm::vec2 screen) const {
    const std::optional<UnitRect> u = UnitRectOf(element);
    if (!u) return std::nullopt;
    const glm::vec2 p = ScreenToUnits(screen, u->canvas->ScaleFor(Screen()), Screen().y);
    const RectTransform* rt = element.GetComponent<RectTransform>();
    // An element with no RectTransform can only be the canvas object here, and its origin is the
    // centre of the screen.
    const glm::vec2 origin = rt ? PivotPoint(u->rect, *rt) : u->rect.Centre();
    return p - origin;
}

// ---------------------------------------------------------------- pointer

GameObject* UiSystem::WorldTargetAt(glm::vec2 screen) const {
    Camera* camera = Camera::Main(scene_);
    if (!camera) return nullptr;
    const glm::vec3 w = camera->ScreenToWorld(screen);
    // Distance is measured on x and z only, so a target's height does not matter.
    const glm::vec2 point(w.x, w.z);
    const PointerTarget* best = nullptr;
    float bestDistance = 0.0f;
    for (const PointerTarget* t : targets.Items()) {
        const GameObject& o = t->Object();
        if (!o.ActiveInHierarchy()) continue;
        const glm::vec3 p = o.GetTransform().Position();
        const float d = glm::distance(point, glm::vec2(p.x, p.z));
        // A point exactly on the radius still counts as covered.
        if (d > t->radius) continue;
        // Nearest first; between equals the one made later, which draws on top.
        if (!best || d < bestDistance || (d == bestDistance && o.Order() > best->Object().Order())) {
            best = t;
            bestDistance = d;
        }
    }
    return best ? HandlerFrom(&best->Object(), nullptr) : nullptr;
}

GameObject* UiSystem::HandlerAt(glm::vec2 screen) {
    const std::vector<LaidOutElement>& shown = Layout();
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        // The first element that passes decides the outcome. If nothing up to its canvas handles
        // pointers the result is null, and the world behind it is not tried.
        if (!it->screen.Contains(screen) || !CatchesTaps(*it->object)) continue;
        const Canvas* canvas = it->object->GetComponentInParent<Canvas>();
        return HandlerFrom(it->object, canvas ? &canvas->Object() : nullptr);
    }
    return WorldTargetAt(screen);
}

void UiSystem::PointerDown(glm::vec2 screen) {
    // Set even when nothing takes the press; moves then find pressed_ empty and send nothing.
    held_ = true;
    pressed_ = HandlerAt(screen);
    if (GameObject* p = pressed_.get()) Send(*p, &Component::OnPointerDown, screen);
}

void UiSystem::PointerMove(glm::vec2 screen) {
    if (!held_) return;
    GameObject* p = pressed_.get();
    if (p && p->ActiveInHierarchy()) Send(*p, &Component::OnPointerDrag, screen);
}

void UiSystem::PointerUp(glm::vec2 screen) {
    held_ = false;
    GameObject* p = pressed_.get();
    // Cleared before any event goes out, so Pressed() is already null inside the release and click
    // handlers.
    pressed_.reset();
    if (!p || !p->ActiveInHierarchy()) return;
    Send(*p, &Component::OnPointerUp, screen);
    // The release handler may have destroyed or hidden the object, so its state is checked again,
    // and HandlerAt lays out the tree as that handler left it. Receivers are compared, not hit
    // elements: pressing one child of a button and releasing over another still clicks the button.
    if (p->IsAlive() && p->ActiveInHierarchy() && HandlerAt(screen) == p)
        Send(*p, &Component::OnPointerClick, screen);
}

std::optional<glm::vec2> UiSystem::WorldToScreen(const glm::vec3& world) const {
    Camera* camera = Camera::Main(scene_);
    if (!camera) return std::nullopt;
    const glm::vec2 s = camera->WorldToScreen(world);
    if (!camera->OnScreen(s)) return std::nullopt;
    return s;
}

std::optional<glm::vec2> UiSystem::BringIntoView(const glm::vec3& world) {
    // A point already on screen leaves the camera where it is.
    if (std::optional<glm::vec2> s = WorldToScreen(world)) return s;
    Camera* camera = Camera::Main(scene_);
    if (!camera) return std::nullopt;
    Transform& view = camera->GetTransform();
    const glm::vec3 at = view.Position();
    // Takes the point's x and z but keeps the camera's height. The screen point is computed after
    // the move, so it fits the new view.
    view.SetPosition({world.x, at.y, world.z});
    return camera->WorldToScreen(world);
}

std::optional<glm::vec2> UiSystem::ElementCentre(const GameObject& element) const {
    const std::optional<Rect> r = ScreenRect(element);
    if (!r) return std::nullopt;
    return r->Centre();
}

}  // namespace engine::ui
