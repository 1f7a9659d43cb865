/*
 * Builds SDL events by hand and passes them one at a time to ApplyEvent, then reads the effect
 * from the Scene's Input or from a router that writes down the pointer calls it gets. The tests
 * open no window of their own, so each sequence of events is exact. Order matters: an event
 * changes the input at once, and a Scene step ends the frame in which a key counts as pressed. The
 * last test leaves events aside and gives a FramePacer invented clock times, so it never waits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include "engine/platform/event_pump.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/key_map.h"
#include "engine/scene.h"

using namespace engine;

namespace {

// Each pointer call becomes one string, so a test compares the whole sequence, order and count
// included, in a single check. The two lookups return nothing, as no test here asks where
// something stands on the screen.
struct RecordingRouter : PointerRouter {
    std::vector<std::string> events;
    void PointerDown(glm::vec2 p) override { Note("down", p); }
    void PointerMove(glm::vec2 p) override { Note("move", p); }
    void PointerUp(glm::vec2 p) override { Note("up", p); }
    std::optional<glm::vec2> WorldToScreen(const glm::vec3&) const override { return std::nullopt; }
    std::optional<glm::vec2> ElementCentre(const GameObject&) const override { return std::nullopt; }
    void Note(const char* what, glm::vec2 p) {
        // The casts drop any fraction to keep the text short; the positions used here are whole,
        // so (20.0, 40.0) on a press reads "down 20,40".
        events.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    }
};

SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

// The coordinates are in window units, as SDL reports them; ApplyEvent does the scaling to drawing
// pixels.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

}  // namespace

// Z and the keypad's 1 stand for keys the game does not read: both must give Key::Count, even
// though the 1 of the number row gives Key::Num1.
TEST(WindowInput, EveryKeyTheGameReadsHasItsPlaceOnTheKeyboard) {
    const std::vector<std::pair<SDL_Scancode, Key>> table = {
        {SDL_SCANCODE_W, Key::W},         {SDL_SCANCODE_A, Key::A},          {SDL_SCANCODE_S, Key::S},
        {SDL_SCANCODE_D, Key::D},         {SDL_SCANCODE_E, Key::E},          {SDL_SCANCODE_Q, Key::Q},
        {SDL_SCANCODE_R, Key::R},         {SDL_SCANCODE_G, Key::G},          {SDL_SCANCODE_1, Key::Num1},
        {SDL_SCANCODE_2, Key::Num2},      {SDL_SCANCODE_3, Key::Num3},       {SDL_SCANCODE_LSHIFT, Key::LeftShift},
        {SDL_SCANCODE_RSHIFT, Key::RightShift}, {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_Z, Key::Count}, {SDL_SCANCODE_KP_1, Key::Count},
    };
    for (const auto& [code, key] : table) EXPECT_EQ(KeyFromScancode(code), key) << SDL_GetScancodeName(code);
}

TEST(WindowInput, KeysAreHeldUntilReleasedAndPressedOnlyInTheirFirstFrame) {
    Scene scene;
    Input& input = scene.GetInput();
    ApplyEvent(KeyEvent(SDL_SCANCODE_LSHIFT, true), scene, glm::vec2(1));
    EXPECT_TRUE(input.KeyHeld(Key::LeftShift));
    EXPECT_TRUE(input.KeyPressed(Key::LeftShift));
    EXPECT_FALSE(input.KeyHeld(Key::RightShift));
    // The step ends the frame of the press. Only after it can the repeated key-down show that
    // auto-repeat keeps a key held without counting as a new press.
    scene.Step(1.0f / 60);
    ApplyEvent(KeyEvent(SDL_SCANCODE_LSHIFT, true, true), scene, glm::vec2(1));  // auto-repeat
    EXPECT_TRUE(input.KeyHeld(Key::LeftShift));
    EXPECT_FALSE(input.KeyPressed(Key::LeftShift));
    ApplyEvent(KeyEvent(SDL_SCANCODE_LSHIFT, false), scene, glm::vec2(1));
    EXPECT_FALSE(input.KeyHeld(Key::LeftShift));

    // Leaving the window lets go of everything held.
    ApplyEvent(KeyEvent(SDL_SCANCODE_W, true), scene, glm::vec2(1));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // The release of W may go to another window, so without this the key would stay held.
    ApplyEvent(focus, scene, glm::vec2(1));
    EXPECT_FALSE(input.KeyHeld(Key::W));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(ApplyEvent(quit, scene, glm::vec2(1)), PumpResult::Quit);
    // Quit belongs to the one call that got the quit event; the next event gives Continue again,
    // so a loop must act on the result at once.
    EXPECT_EQ(ApplyEvent(KeyEvent(SDL_SCANCODE_W, true), scene, glm::vec2(1)), PumpResult::Continue);
}

TEST(WindowInput, TheLeftButtonIsThePointerInDrawingPixels) {
    Scene scene;
    RecordingRouter router;
    scene.SetPointerRouter(&router);
    // Two drawing pixels to a window unit on both axes: a press at 10,20 must arrive as 20,40.
    const glm::vec2 highDensity(2.0f);
    ApplyEvent(MouseMotion(5, 5), scene, highDensity);  // hovering is no drag
    ApplyEvent(MouseButton(true, 5, 5, SDL_BUTTON_RIGHT), scene, highDensity);
    ApplyEvent(MouseButton(true, 10, 20), scene, highDensity);
    EXPECT_TRUE(scene.GetInput().PointerHeld());
    ApplyEvent(MouseMotion(11, 21), scene, highDensity);
    ApplyEvent(MouseMotion(30, 40), scene, highDensity);
    ApplyEvent(MouseButton(false, 30, 40), scene, highDensity);
    // The button is up, so this motion sends no "move", yet the position still follows it: 50,50
    // times 2 gives the 100,100 checked last.
    ApplyEvent(MouseMotion(50, 50), scene, highDensity);
    EXPECT_EQ(router.events, (std::vector<std::string>{"down 20,40", "move 22,42", "move 60,80", "up 60,80"}));
    EXPECT_FALSE(scene.GetInput().PointerHeld());
    EXPECT_EQ(scene.GetInput().PointerPosition(), glm::vec2(100, 100));
}

TEST(WindowInput, FramesArePacedAtTheTargetRateAndStallsAreCapped) {
    FramePacer pacer(60.0);
    const double p = 1.0 / 60.0;
    struct Frame {
        double now;
        float dt;
        double next;
    };
    // The third frame starts half a period after its due time of 10 + 2p, yet the next stays due
    // at 10 + 3p, not at 10 + 3.5p, so a small delay does not shift the rhythm. The frame at 12.0
    // is many periods late: its time is capped and the next is counted from 12.0, so missed frames
    // are not made up in a burst.
    const std::vector<Frame> frames = {
        {10.0, static_cast<float>(p), 10.0 + p},            // the first frame counts one period
        {10.0 + p, static_cast<float>(p), 10.0 + 2 * p},    // on time
        {10.0 + 2.5 * p, static_cast<float>(1.5 * p), 10.0 + 3 * p},  // late, still within a period
        {12.0, static_cast<float>(FramePacer::kMaxFrameTime), 12.0 + p},  // a stall: capped, then afresh
    };
    for (const Frame& f : frames) {
        // The frames share one pacer and must run in this order, as each result depends on the
        // frame before. NextFrameAt is read after BeginFrame, which moves it on.
        EXPECT_NEAR(pacer.BeginFrame(f.now), f.dt, 1e-6f) << f.now;
        EXPECT_NEAR(pacer.NextFrameAt(), f.next, 1e-9) << f.now;
    }
}
