// The camera controller: pans clamped axis by axis, zoom steps and limits,
// following ended by a pan, the push angles and force factors of direct drive.
#include <cmath>

#include <gtest/gtest.h>

#include "control/keyboard_move.h"
#include "control/move_button.h"
#include "control_test_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"

using namespace control_tests;
using control::ControlFlag::FollowBot;
using engine::Key;
namespace MoveFlag = control::MoveFlag;
namespace MoveFloat = control::MoveFloat;

namespace {

// The index given to Place for the rifle that these tests select, follow and drive. Its push
// factor is 12, or 18 when fast.
constexpr int kGURM4 = 28;

// A world with direct access to the camera controller and the main camera. Both references are
// bound once the base world is built and are dereferenced without a check, so the scene must
// contain them by then.
struct CameraWorld : ControlWorld {
    control::KeyBoardMove& move = *scene.FindComponentWithTag<control::KeyBoardMove>(control::kMoveSystemTag);
    engine::Camera& camera = *engine::Camera::Main(scene);

    glm::vec3 CameraAt() const { return camera.GetTransform().Position(); }
    // Keeps the keys down for the given number of frames and then releases them, so a later Hold
    // starts without leftovers. Positions read afterwards are those of the last frame with the
    // keys down.
    void Hold(std::initializer_list<Key> keys, int frames) {
        for (Key k : keys) scene.GetInput().SetKey(k, true);
        Frames(frames);
        for (Key k : keys) scene.GetInput().SetKey(k, false);
    }
    // A selected rifle that may neither move nor patrol, holding its point, followed by the camera.
    BotBase& Driven() {
        BotBase& bot = Place(kGURM4, 0, 0);
        // The tap selects the unit. It comes before the permissions are taken away and the hold
        // order is given, so the unit enters direct drive already selected.
        Tap(0, 0);
        bot.Boolean[BotBool::MoveAllowed] = false;
        bot.Boolean[BotBool::PatrolAllowed] = false;
        // Its own position is the target, so the unit has a pending order without having to walk.
        bot.EnterForceMove(bot.GetTransform().Position());
        bot.Object().AddComponent<engine::RigidBody>();
        controls->Boolean[FollowBot] = true;
        scene.SetFixedDeltaTime(1000.0f);  // no physics step: the frame's force stays readable
        Frames(1);
        return bot;
    }
    // The force as x and z in a vec2, so its y is the world's z. With no physics step to use it
    // up, tests either measure the first push or clear the value before the frame they check.
    glm::vec2 Force(const BotBase& bot) const { return bot.GetComponent<engine::RigidBody>()->pendingForce; }
};

}  // namespace

// Six frames at 40 per second give 4 units. In x, 49 + 4 = 53 is cut to the bound, while z moves
// its full 4; the clamp on one axis must not shorten the step on the other.
TEST(CameraPan, DirectionsPanTogetherEachClampedOnItsOwnAxis) {
    CameraWorld w;
    EXPECT_EQ(w.move.Floats[MoveFloat::CameraMaxX], kBounds.y);
    w.camera.GetTransform().SetPosition({49, 40, 0});
    w.Hold({Key::W, Key::D}, 6);
    EXPECT_EQ(w.CameraAt().x, kBounds.y);
    EXPECT_NEAR(w.CameraAt().z, 40.0f * 6 * kFrame, 1e-4f);

    // Shift triples the pan speed to 120: z goes from 4 back by 12 to -8.
    w.Hold({Key::S, Key::LeftShift}, 6);  // fast: FastPanSpeed
    EXPECT_NEAR(w.CameraAt().z, 40.0f * 6 * kFrame - 120.0f * 6 * kFrame, 1e-4f);
    // 300 frames at 120 per second cover 600 units, more than enough to reach the lower bound.
    w.Hold({Key::A, Key::RightShift}, 300);
    EXPECT_EQ(w.CameraAt().x, kBounds.x);
    EXPECT_EQ(w.CameraAt().y, 40.0f);
}

// Following may leave the camera beyond the pan bounds; a pan clamps only its own axis.
TEST(CameraPan, APanLeavesTheOtherAxisBeyondItsBound) {
    struct Case {
        Key key;
        glm::vec3 start, end;
    };
    // One frame moves the camera by 40 / 60, about 0.67. The other axis starts out of bounds and
    // must come out unchanged, for example x = 80 while W moves z from -45 to about -44.33.
    const Case cases[] = {
        {Key::W, {80, 40, -45}, {80, 40, -45 + 40.0f * kFrame}},
        {Key::S, {-70, 40, 60}, {-70, 40, 60 - 40.0f * kFrame}},  // backward clamps to the lower bound only
        {Key::D, {-20, 40, 55}, {-20 + 40.0f * kFrame, 40, 55}},
        {Key::A, {20, 40, -50}, {20 - 40.0f * kFrame, 40, -50}},
    };
    for (const Case& c : cases) {
        CameraWorld w;
        w.camera.GetTransform().SetPosition(c.start);
        w.Hold({c.key}, 1);
        const glm::vec3 p = w.CameraAt();
        EXPECT_NEAR(p.x, c.end.x, 1e-4f) << engine::KeyName(c.key);
        EXPECT_NEAR(p.z, c.end.z, 1e-4f) << engine::KeyName(c.key);
    }
}

// Normal zoom runs at twice the pan speed, 80 per second or about 1.33 a frame. Fast zoom runs at
// 120, or 2 a frame, and is not doubled as well.
TEST(CameraZoom, StepsByTwicePanSpeedOrFastSpeedAndClampsSizeAndHeightApart) {
    CameraWorld w;
    w.camera.orthographicSize = 40.0f;
    w.Hold({Key::E}, 1);
    EXPECT_NEAR(w.camera.orthographicSize, 40.0f + 2 * 40.0f * kFrame, 1e-4f);
    EXPECT_NEAR(w.CameraAt().y, 40.0f + 2 * 40.0f * kFrame, 1e-4f);

    w.move.SetFastMove();
    w.camera.orthographicSize = 40.0f;
    w.camera.GetTransform().SetPosition({0, 40, 0});
    w.Hold({Key::E}, 1);
    EXPECT_NEAR(w.camera.orthographicSize, 40.0f + 120.0f * kFrame, 1e-4f);

    // The size stops at the limit; the height only when its own step passes it.
    w.camera.orthographicSize = 129.5f;
    // The fast switch is still on, so the step is 2. The size would reach 131.5 and is cut to 130,
    // while the height goes from 100 to 102: neither value's limit holds back the other.
    w.camera.GetTransform().SetPosition({0, 100, 0});
    w.Hold({Key::E}, 1);
    EXPECT_EQ(w.camera.orthographicSize, 130.0f);
    EXPECT_NEAR(w.CameraAt().y, 102.0f, 1e-4f);
    // Ten seconds of fast zoom are far more than the whole range, so both values end on the lower
    // limit of 8.
    w.Hold({Key::Q}, 600);
    EXPECT_EQ(w.camera.orthographicSize, 8.0f);
    EXPECT_EQ(w.CameraAt().y, 8.0f);
    // The on-screen zoom button holds like the key.
    w.move.OpenUp();
    w.Frames(1);
    EXPECT_GT(w.camera.orthographicSize, 8.0f);
    // Without this release the button would go on zooming during the next part.
    w.move.CloseUp();
    // Zoomed out to the limit, the height stops there too.
    w.Hold({Key::E}, 600);
    EXPECT_EQ(w.camera.orthographicSize, 130.0f);
    EXPECT_EQ(w.CameraAt().y, 130.0f);
}

// The same key has two meanings. Here the unit may still move by itself, so W pans the camera and
// ends following; in the second world W pushes the driven unit and the camera stays with it.
TEST(CameraPan, APanEndsFollowingAPushKeepsIt) {
    CameraWorld w;
    w.Place(kGURM4, 10, 0);
    w.Tap(10, 0);
    w.controls->Boolean[FollowBot] = true;
    w.Hold({Key::W}, 1);
    EXPECT_FALSE(w.controls->Boolean[FollowBot]);

    CameraWorld d;
    d.Driven();
    d.Hold({Key::W}, 3);
    EXPECT_TRUE(d.controls->Boolean[FollowBot]);
    EXPECT_TRUE(d.move.Boolean[MoveFlag::DirectDrive]);
}

TEST(DirectDrive, OnePushAFrameAtTheAngleOfTheKeysHeld) {
    struct Case {
        std::initializer_list<Key> keys;
        float angle;
    };
    // Angles run clockwise from +z, so W is 0 and D is 90. A and D together cancel out, leaving W
    // at 0, and the last row shows that the order of pressing does not matter.
    const Case cases[] = {
        {{Key::W}, 0},           {{Key::S}, 180},          {{Key::A}, 270},         {{Key::D}, 90},
        {{Key::W, Key::A}, -45}, {{Key::W, Key::D}, 45},   {{Key::S, Key::A}, 225}, {{Key::S, Key::D}, 135},
        {{Key::W, Key::A, Key::D}, 0}, {{Key::A, Key::S}, 225},
    };
    for (const Case& c : cases) {
        CameraWorld w;
        BotBase& bot = w.Driven();
        const glm::vec3 camera = w.CameraAt();
        w.Hold(c.keys, 1);
        SCOPED_TRACE(c.angle);
        // The whole force has this length for diagonals too: W with A gives about -0.71 k in x and
        // 0.71 k in z, so a diagonal push is no stronger than a straight one.
        const float k = 12.0f * bot.Floats[units::BotFloat::MoveSpeed];
        const float r = glm::radians(c.angle);
        const glm::vec2 f = w.Force(bot);
        EXPECT_NEAR(f.x, k * std::sin(r), 1e-3f);
        EXPECT_NEAR(f.y, k * std::cos(r), 1e-3f);
        EXPECT_EQ(w.CameraAt().x, camera.x);  // no pan while driving
    }
}

TEST(DirectDrive, TheFirstPushDropsTheHeldPointAndTheJoystickAngleWins) {
    CameraWorld w;
    BotBase& bot = w.Driven();
    ASSERT_TRUE(bot.Boolean[BotBool::ForceMoving]);
    // Taken before the push, because building the world may already have reset the path.
    const int resets = bot.GetComponent<unit_tests::ScriptedMover>()->log->pathResets;
    w.Hold({Key::D, Key::LeftShift}, 1);
    EXPECT_FALSE(bot.Boolean[BotBool::ForceMoving]);
    EXPECT_EQ(bot.ForcePosition[units::BotPoint::ForceMovePoint], glm::vec3(0.0f));
    EXPECT_EQ(bot.GetComponent<unit_tests::ScriptedMover>()->log->pathResets, resets + 1);
    EXPECT_NEAR(w.Force(bot).x, 18.0f * bot.Floats[units::BotFloat::MoveSpeed], 1e-3f);  // fast

    bot.GetComponent<engine::RigidBody>()->pendingForce = glm::vec2(0.0f);
    // Straight left, which is 270 degrees.
    control::FindJoystick(w.scene)->DragTo({-120, 0});
    w.Frames(1);  // the knob hands its angle and flags over
    // Clears whatever the handover frame pushed, so that the next read covers one frame. W alone
    // would push along +z; the force along -x shows that the knob's angle replaced that of the
    // key.
    bot.GetComponent<engine::RigidBody>()->pendingForce = glm::vec2(0.0f);
    w.Hold({Key::W}, 1);
    EXPECT_NEAR(w.Force(bot).x, -12.0f * bot.Floats[units::BotFloat::MoveSpeed], 1e-3f);
    EXPECT_NEAR(w.Force(bot).y, 0.0f, 1e-3f);

    // Allowed to move again: the keys pan the camera once more.
    bot.Boolean[BotBool::MoveAllowed] = true;
    // The knob must be let go as well, or it would still steer while the keys are tested.
    control::FindJoystick(w.scene)->Release();
    const float z = w.CameraAt().z;
    w.Hold({Key::W}, 1);
    EXPECT_FALSE(w.move.Boolean[MoveFlag::DirectDrive]);
    EXPECT_GT(w.CameraAt().z, z);
}

TEST(DirectDrive, ForceFactorByKind) {
    using units::BotType;
    struct Case {
        BotType type;
        float slow, fast;
    };
    // Shields and coffins are pushed far harder than the rest, and they ignore the fast setting,
    // as does ZOMBIESPEEDINESS with its fixed 12. The last rows go from 12 to 18 when fast.
    const Case cases[] = {
        {BotType::SHIELD, 120, 120},           {BotType::ZOMBIESHIELD, 120, 120},
        {BotType::ZOMBIEBOOMERSHIELD, 120, 120}, {BotType::ZOMBIECOFFIN, 240, 240},
        {BotType::ZOMBIEBOOMERCOFFIN, 240, 240}, {BotType::ZOMBIESPEEDINESS, 12, 12},
        {BotType::ZOMBIENORMAL, 12, 18},        {BotType::MELEE, 12, 18},
        {BotType::M4, 12, 18},
    };
    for (const Case& c : cases) {
        // A bare unit without a scene is enough here, with just its type set.
        units::BotBase bot;
        bot.Type = c.type;
        EXPECT_EQ(control::PushFactor(bot, false), c.slow) << units::KindName(c.type);
        EXPECT_EQ(control::PushFactor(bot, true), c.fast) << units::KindName(c.type);
    }
}

TEST(CameraZoom, EitherShiftOrTheFastSwitchZoomsAtFastSpeed) {
    struct Case {
        const char* what;
        std::initializer_list<Key> keys;
        bool fastSwitch;
    };
    // Fast zoom adds 120 / 60 = 2 in the single frame; at normal speed it would be about 1.33.
    const Case cases[] = {{"left Shift", {Key::E, Key::LeftShift}, false},
                          {"right Shift", {Key::E, Key::RightShift}, false},
                          {"fast switch", {Key::E}, true}};
    for (const Case& c : cases) {
        CameraWorld w;
        w.camera.orthographicSize = 40.0f;
        if (c.fastSwitch) w.move.SetFastMove();
        w.Hold(c.keys, 1);
        EXPECT_NEAR(w.camera.orthographicSize, 40.0f + 120.0f * kFrame, 1e-4f) << c.what;
        EXPECT_NEAR(w.CameraAt().y, 40.0f + 120.0f * kFrame, 1e-4f) << c.what;
    }
}

// Direct drive needs a selected and followed unit that may not patrol. Each case removes one of
// these conditions from a unit that is being driven, and the same key must then pan the camera.
TEST(DirectDrive, EndsWhenTheUnitMayPatrolFollowingStopsOrTheSelectionEnds) {
    struct Case {
        const char* what;
        void (*change)(CameraWorld&, BotBase&);
    };
    const Case cases[] = {
        {"allowed to patrol", [](CameraWorld&, BotBase& bot) { bot.Boolean[BotBool::PatrolAllowed] = true; }},
        {"following off", [](CameraWorld& w, BotBase&) { w.controls->Boolean[FollowBot] = false; }},
        {"selection ended", [](CameraWorld& w, BotBase&) { w.controls->CancelControl(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CameraWorld w;
        BotBase& bot = w.Driven();
        w.Hold({Key::W}, 1);
        // Makes sure that driving had begun, since otherwise the flag found false below would
        // prove nothing.
        ASSERT_TRUE(w.move.Boolean[MoveFlag::DirectDrive]);
        c.change(w, bot);
        bot.GetComponent<engine::RigidBody>()->pendingForce = glm::vec2(0.0f);
        // Read after the change, so the pan is measured from where the camera stands now.
        const float z = w.CameraAt().z;
        w.Hold({Key::W}, 1);
        EXPECT_FALSE(w.move.Boolean[MoveFlag::DirectDrive]);
        EXPECT_EQ(w.Force(bot), glm::vec2(0.0f));  // not pushed
        EXPECT_NEAR(w.CameraAt().z, z + 40.0f * kFrame, 1e-4f);  // panned instead
    }
}

TEST(DirectDrive, TheJoystickAloneDrivesTheUnitAtItsAngle) {
    CameraWorld w;
    BotBase& bot = w.Driven();
    control::FindJoystick(w.scene)->DragTo({-200, -200});  // backward and left flags, 225 degrees
    w.Frames(1);  // the knob hands its angle and flags over
    bot.GetComponent<engine::RigidBody>()->pendingForce = glm::vec2(0.0f);
    // Taken after the handover frame. Without a physics step the unit does not move, so following
    // leaves the camera in place, and any shift would come from a pan by the knob's flags.
    const glm::vec3 camera = w.CameraAt();
    w.Frames(1);
    const float k = 12.0f * bot.Floats[units::BotFloat::MoveSpeed];
    const float r = glm::radians(225.0f);
    EXPECT_NEAR(w.Force(bot).x, k * std::sin(r), 1e-3f);  // one push, not one per flag
    EXPECT_NEAR(w.Force(bot).y, k * std::cos(r), 1e-3f);
    EXPECT_EQ(w.CameraAt(), camera);
    EXPECT_TRUE(w.controls->Boolean[FollowBot]);
}

// Pushing and zooming share a frame: W drives the unit while E still changes size and height. The
// first push drops the pending order and resets the path once.
TEST(DirectDrive, APushFrameStillZoomsAndOnlyAPendingOrderStopsThePath) {
    CameraWorld w;
    BotBase& bot = w.Driven();
    const int resets = bot.GetComponent<unit_tests::ScriptedMover>()->log->pathResets;
    w.camera.orthographicSize = 40.0f;
    w.Hold({Key::W, Key::E}, 1);
    EXPECT_NEAR(w.camera.orthographicSize, 40.0f + 2 * 40.0f * kFrame, 1e-4f);
    EXPECT_NEAR(w.CameraAt().y, 40.0f + 2 * 40.0f * kFrame, 1e-4f);
    EXPECT_GT(w.Force(bot).y, 0.0f);
    EXPECT_EQ(bot.GetComponent<unit_tests::ScriptedMover>()->log->pathResets, resets + 1);
    // No order is pending any more: later pushes leave the path alone.
    w.Hold({Key::W}, 3);
    EXPECT_EQ(bot.GetComponent<unit_tests::ScriptedMover>()->log->pathResets, resets + 1);
}

// Stopping releases every on-screen direction and zoom button at once.
TEST(CameraControls, StopMoveReleasesEveryOnScreenDirectionAndZoomButton) {
    using Button = void (control::KeyBoardMove::*)();
    struct Case {
        Button open;
        int flag;
    };
    const Case cases[] = {
        {&control::KeyBoardMove::OpenForward, MoveFlag::ForwardPad},
        {&control::KeyBoardMove::OpenBackward, MoveFlag::BackwardPad},
        {&control::KeyBoardMove::OpenLeft, MoveFlag::LeftPad},
        {&control::KeyBoardMove::OpenRight, MoveFlag::RightPad},
        {&control::KeyBoardMove::OpenUp, MoveFlag::UpPad},
        {&control::KeyBoardMove::OpenDown, MoveFlag::DownPad},
    };
    for (const Case& c : cases) {
        CameraWorld w;
        w.camera.orthographicSize = 40.0f;
        (w.move.*c.open)();
        // Confirms that the button was pressed, so that StopMove has something to release.
        ASSERT_TRUE(w.move.Boolean[c.flag]) << c.flag;
        w.move.StopMove();
        EXPECT_FALSE(w.move.Boolean[c.flag]) << c.flag;
        const glm::vec3 at = w.CameraAt();
        // One more frame shows that the release takes effect: a button still held would move the
        // camera or change its size.
        w.Frames(1);
        EXPECT_EQ(w.CameraAt(), at) << c.flag;
        EXPECT_EQ(w.camera.orthographicSize, 40.0f) << c.flag;
    }
}

// Two calls cancel out and give the normal step of about 1.33. A third call turns fast zoom on
// again, with a step of 2, so the switch still works after being turned off.
TEST(CameraZoom, TheFastSwitchTogglesBackToNormalSpeed) {
    CameraWorld w;
    w.move.SetFastMove();
    w.move.SetFastMove();
    w.camera.orthographicSize = 40.0f;
    w.Hold({Key::E}, 1);
    EXPECT_NEAR(w.camera.orthographicSize, 40.0f + 2 * 40.0f * kFrame, 1e-4f);
    w.move.SetFastMove();
    w.camera.orthographicSize = 40.0f;
    w.Hold({Key::E}, 1);
    EXPECT_NEAR(w.camera.orthographicSize, 40.0f + 120.0f * kFrame, 1e-4f);
}

// Fast is either Shift key or the fast switch, for panning and for pushing alike.
TEST(FastMove, EitherShiftOrTheFastSwitchPansAndPushesFast) {
    struct Case {
        const char* what;
        std::initializer_list<Key> keys;
        bool fastSwitch;
        float panSpeed, factor;
    };
    const Case cases[] = {{"left Shift", {Key::D, Key::LeftShift}, false, 120, 18},
                          {"right Shift", {Key::D, Key::RightShift}, false, 120, 18},
                          {"fast switch", {Key::D}, true, 120, 18},
                          {"neither", {Key::D}, false, 40, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Panning and pushing need separate worlds, because the same D key pushes a driven unit
        // instead of panning.
        CameraWorld pan;
        // Starting at x = 0 makes the resulting x the step itself: 2 when fast, about 0.67
        // otherwise.
        pan.camera.GetTransform().SetPosition({0, 40, 0});
        if (c.fastSwitch) pan.move.SetFastMove();
        pan.Hold(c.keys, 1);
        EXPECT_NEAR(pan.CameraAt().x, c.panSpeed * kFrame, 1e-4f);

        CameraWorld drive;
        BotBase& bot = drive.Driven();
        if (c.fastSwitch) drive.move.SetFastMove();
        drive.Hold(c.keys, 1);
        // D pushes at 90 degrees, so the whole force lies in x and can be compared directly.
        EXPECT_NEAR(drive.Force(bot).x, c.factor * bot.Floats[units::BotFloat::MoveSpeed], 1e-3f);
    }
}
