// The on-screen joystick: the knob's square, its flags and angle, the release,
// the per-frame hand-over to the camera controller and a drag with the mouse.
#include <gtest/gtest.h>

#include "control/keyboard_move.h"
#include "control/move_button.h"
#include "control_test_world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

using namespace control_tests;
using control::KnobFlag::KnobBackward;
using control::KnobFlag::KnobForward;
using control::KnobFlag::KnobLeft;
using control::KnobFlag::KnobRight;
namespace KnobFloat = control::KnobFloat;

namespace {

// One drag and the state it must leave behind. The angle is in degrees clockwise from straight up
// and is taken from the clamped offset: a drag to (-200, -300) stops at (-120, -120) and so reads
// 225, not the steeper angle of the pointer itself.
struct DragCase {
    glm::vec2 drag, knob;  // both relative to the knob's rest position
    bool forward, backward, left, right;
    float angle;
};

// Runs the drags on one knob with no release between them, so each drag also has to clear the
// flags set by the one before it. The rest position is added to both vectors of a case.
void ExpectDrags(control::MoveButton& knob, glm::vec2 home, std::initializer_list<DragCase> cases) {
    for (const DragCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drag.x << ", " << c.drag.y);
        knob.DragTo(home + c.drag);
        EXPECT_EQ(knob.TheRectTransform->anchoredPosition, home + c.knob);
        EXPECT_EQ(bool(knob.Boolean[KnobForward]), c.forward);
        EXPECT_EQ(bool(knob.Boolean[KnobBackward]), c.backward);
        EXPECT_EQ(bool(knob.Boolean[KnobLeft]), c.left);
        EXPECT_EQ(bool(knob.Boolean[KnobRight]), c.right);
        EXPECT_NEAR(knob.Floats[KnobFloat::KnobAngle], c.angle, 1e-3f);
    }
}

}  // namespace

TEST(Joystick, DragsSetFlagsAndAngleWithinTheSquare) {
    ControlWorld w;
    control::MoveButton& knob = *control::FindJoystick(w.scene);
    // This knob rests at the origin. The angles follow atan2(x, y), with 360 added when negative:
    // (-59, 60) gives -44.52, hence 315.48. The angle is set even where the deflection is too
    // small for a flag.
    ExpectDrags(knob, {0, 0}, {
        {{200, 0}, {120, 0}, false, false, false, true, 90.0f},
        {{-200, -300}, {-120, -120}, false, true, true, false, 225.0f},
        {{0, 90}, {0, 90}, true, false, false, false, 0.0f},
        {{20, 30}, {20, 30}, false, false, false, false, 33.690067f},
        {{-59, 60}, {-59, 60}, true, false, false, false, 315.48148f},
        {{-60, 0}, {-60, 0}, false, false, true, false, 270.0f},
        // Each flag from half the travel, not a unit before.
        {{60, 0}, {60, 0}, false, false, false, true, 90.0f},
        {{59, 0}, {59, 0}, false, false, false, false, 90.0f},
        {{0, -60}, {0, -60}, false, true, false, false, 180.0f},
        {{0, -59}, {0, -59}, false, false, false, false, 180.0f},
        {{-59, 0}, {-59, 0}, false, false, false, false, 270.0f},
        {{0, 59}, {0, 59}, false, false, false, false, 0.0f},
    });
    knob.Release();
    EXPECT_EQ(knob.TheRectTransform->anchoredPosition, glm::vec2(0.0f));
    for (int f = 0; f < 4; ++f) EXPECT_FALSE(knob.Boolean[f]);
    EXPECT_EQ(knob.Floats[KnobFloat::KnobAngle], 0.0f);
}

TEST(Joystick, AMouseDragPansTheCameraUntilReleased) {
    ControlWorld w;
    auto& move = *w.scene.FindComponentWithTag<control::KeyBoardMove>(control::kMoveSystemTag);
    engine::GameObject& knobObject = *w.data->TheUIObjects[DataUI::MoveJoystick];
    control::MoveButton& knob = *knobObject.GetComponent<control::MoveButton>();
    const auto rect = w.Router().ScreenRect(knobObject);
    ASSERT_TRUE(rect.has_value());
    // The router takes screen pixels while the knob counts in interface units. The drawn width
    // over the nominal width gives the scale, so the drag below is 90 units at whatever size the
    // interface is drawn.
    const float pixelsPerUnit = rect->Size().x / knob.TheRectTransform->sizeDelta.x;
    const glm::vec2 centre = rect->Centre();

    w.Router().PointerDown(centre);
    // Screen y grows downwards and the knob's y upwards, so this is an offset of (90, 90): past
    // the threshold of 60 on both axes, at 45 degrees.
    w.Router().PointerMove(centre + glm::vec2(90.0f, -90.0f) * pixelsPerUnit);  // right and up on screen
    EXPECT_TRUE(knob.Boolean[KnobForward]);
    EXPECT_TRUE(knob.Boolean[KnobRight]);
    EXPECT_NEAR(knob.Floats[KnobFloat::KnobAngle], 45.0f, 1e-2f);
    const glm::vec3 start = engine::Camera::Main(w.scene)->GetTransform().Position();
    // The controller gets the knob's state during a frame, and frame steps have no fixed order. A
    // second frame ensures that the camera has moved with the pads set.
    w.Frames(2);
    EXPECT_NEAR(move.Floats[control::MoveFloat::JoystickAngle], 45.0f, 1e-2f);
    EXPECT_TRUE(move.Boolean[control::MoveFlag::ForwardPad]);
    EXPECT_TRUE(move.Boolean[control::MoveFlag::RightPad]);
    const glm::vec3 moved = engine::Camera::Main(w.scene)->GetTransform().Position();
    EXPECT_GT(moved.x, start.x);
    EXPECT_GT(moved.z, start.z);

    w.Router().PointerUp(centre);
    w.Frames(1);
    EXPECT_EQ(knob.TheRectTransform->anchoredPosition, glm::vec2(0.0f));
    EXPECT_FALSE(move.Boolean[control::MoveFlag::ForwardPad]);
    EXPECT_EQ(move.Floats[control::MoveFloat::JoystickAngle], 0.0f);
    // Read only after the frame that hands over the release, since the camera may still move
    // within that frame.
    const glm::vec3 still = engine::Camera::Main(w.scene)->GetTransform().Position();
    w.Frames(2);
    EXPECT_EQ(engine::Camera::Main(w.scene)->GetTransform().Position(), still);
}

TEST(Joystick, TheSquareAndDeflectionsAreMeasuredFromTheKnobsRestPosition) {
    ControlWorld w;
    // Off the origin and different on each axis, so that limits measured from zero or with the
    // axes swapped would show.
    const glm::vec2 home{200.0f, -80.0f};
    engine::GameObject& o = w.scene.CreateObject("Offset Knob");
    o.AddComponent<engine::ui::RectTransform>().anchoredPosition = home;
    control::MoveButton& knob = o.AddComponent<control::MoveButton>();
    w.Frames(1);
    // Four consecutive slots from KnobMaxY on: top 40, bottom -200, right 320, left 80.
    const float limits[] = {home.y + 120, home.y - 120, home.x + 120, home.x - 120};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(knob.Floats[KnobFloat::KnobMaxY + k], limits[k]) << "limit " << k;

    ExpectDrags(knob, home, {
        {{200, 0}, {120, 0}, false, false, false, true, 90.0f},
        {{-200, -300}, {-120, -120}, false, true, true, false, 225.0f},
        {{20, 30}, {20, 30}, false, false, false, false, 33.690067f},
    });
    knob.Release();
    EXPECT_EQ(knob.TheRectTransform->anchoredPosition, home);
}
