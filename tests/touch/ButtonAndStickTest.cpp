/*
 * Follows touches through buttons and sticks to the values that the input system receives. Buttons
 * are judged by what an action bound to the jump control hears, after a frame has let the queued
 * input through. Sticks are judged by the value sent to the gamepad's left stick, by their own
 * motion and by where their parts are placed.
 */
#include "TouchTest.h"
#include "platform/input/InputAction.h"

namespace touch {
namespace {

class ButtonTest : public TouchTest {
protected:
    ControlTypePushButton& AddButton(const std::string& execution) {
        auto& button = Add<ControlTypePushButton>(SendingToJump() + R"(, "m_InputExecution": ")" + execution + '"');
        m_Jump.Enable();
        m_Jump.Started.Subscribe([this](const InputContext&) { m_Story += "down "; });
        m_Jump.Canceled.Subscribe([this](const InputContext&) { m_Story += "up "; });
        return button;
    }
    std::string Heard() {
        RunFrames();
        return Story();
    }

    InputAction m_Jump{"Jump", ActionType::Button, "<Dedidez>/jump"};
};

TEST_F(ButtonTest, AMomentaryButtonIsDownUntilTheLastFingerLiftsAnywhere) {
    AddButton("Momentary");
    Press(0);
    Press(1);
    Lift(0);
    Move(1, {300, 0});
    EXPECT_EQ(Heard(), "down ");
    Lift(1);
    EXPECT_EQ(Heard(), "up ");
}

TEST_F(ButtonTest, APressPulseWithinOneUpdateIsHeardAndASecondFingerDoesNotJamIt) {
    auto& button = AddButton("PressPulse");
    Press(0);
    // Both edges must survive one update; merging them into the final value 0 would be heard as
    // nothing.
    EXPECT_EQ(Heard(), "down up ");
    Press(1);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(button.Value(), 0);
}

TEST_F(ButtonTest, AReleasePulseNeedsTheReleaseInside) {
    AddButton("ReleasePulse");
    Press(0);
    Move(0, {300, 0});
    Lift(0);
    EXPECT_EQ(Heard(), "");
    Tap();
    EXPECT_EQ(Heard(), "down up ");
}

/// The default stick's handle travels 55 units to the rim.
class StickTest : public TouchTest {
protected:
    ControlTypeAnalogStick& AddStick(const std::string& typeFields = "", const std::string& fields = "") {
        // typeFields continues the type's JSON object, so it has to start with a comma; fields
        // belongs to the control beside it.
        return Add<ControlTypeAnalogStick>(SendingTo("ControlPathVector2GamepadLeftStick") + typeFields, fields);
    }
    Vector2 SentMotion() { return Sent<Vector2>("<Gamepad>/leftStick"); }
    static Vector2 PlaceOf(Ref<RectTransform> part) { return part->Owner().LocalPosition().XY(); }
};

TEST_F(StickTest, TheMotionHasADeadZoneARimAndAxes) {
    struct Case {
        HandleAxis Axis;
        Vector2 Raw, Motion;
    };
    // The length decides: (0.3, 0.4) is 0.5 long and passes, (3, 4) is 5 long and is cut to 1, and
    // (0.05, 0.05) is 0.07 long and falls in the dead zone. A single axis drops the other part
    // before the cut, so (3, -4) gives -1 and not -0.8.
    const Case cases[] = {{HandleAxis::BothXY, {0.3f, 0.4f}, {0.3f, 0.4f}},
                          {HandleAxis::BothXY, {3, 4}, {0.6f, 0.8f}},
                          {HandleAxis::BothXY, {0.05f, 0.05f}, {}},
                          {HandleAxis::XOnly, {0.3f, 0.4f}, {0.3f, 0}},
                          {HandleAxis::YOnly, {3, -4}, {0, -1}}};
    auto& stick = AddStick();
    Press(0);
    Press(1, {-100, 0});
    for (const Case& test : cases) {
        stick.SetAxis(test.Axis);
        Move(0, test.Raw * 55);
        RunSeconds(0.3);
        EXPECT_TRUE(Near(SentMotion(), test.Motion));
        EXPECT_TRUE(Near(PlaceOf(stick.Handle()), test.Motion * 55, 0.01f));
    }
    // The raw motion has the axis applied but not the rim.
    EXPECT_TRUE(Near(stick.StickRawMotion(), {0, -4}));
    Lift(1);
    Lift(0);
    EXPECT_EQ(SentMotion(), Vector2::Zero);
}

TEST_F(StickTest, AnInsensitiveRelativeStickWaitsForMovementAndMeasuresFromThePress) {
    auto& stick = AddStick(R"(, "m_HSensitive": false, "m_HRelative": true)");
    Press(0, {100, 100});
    Move(0, {122, 100});
    stick.SetAxis(HandleAxis::YOnly);
    RunFrames(2);
    // 22 of the 55 units, counted from the press point, give 0.4. The axis changed while the
    // finger rested, so the motion is not worked out again.
    EXPECT_TRUE(Near(stick.StickMotion(), {0.4f, 0}));
}

TEST_F(StickTest, ADynamicSurfaceJumpsToThePressWithinTheControl) {
    auto& stick = AddStick(R"(, "m_SDynamic": true)");
    Press(0, {190, -50});
    // The surface is 200 wide in a control 400 wide, so its centre may go at most (400 - 200) / 2
    // = 100 sideways, and 190 is cut to that.
    EXPECT_TRUE(Near(PlaceOf(stick.Surface()), {100, -50}));
    Lift(0);
    stick.SetConstrain(false);
    stick.SetReposition(true);
    Press(0, {190, -50});
    EXPECT_TRUE(Near(PlaceOf(stick.Surface()), {190, -50}));
    Lift(0);
    EXPECT_TRUE(Near(PlaceOf(stick.Surface()), {}));

    stick.SetConstrain(true);
    m_Control->GetComponent<RectTransform>()->SetSizeDelta({400, 150});
    Press(0, {50, 70});
    EXPECT_TRUE(Near(PlaceOf(stick.Surface()), {50, 0})) << "pinned on the axis that is too narrow";
}

TEST_F(StickTest, ADynamicSurfaceOutsideTheAreaTakesOnlyAFirstFinger) {
    auto& stick = AddStick(
        R"(, "m_SDynamic": true)",
        R"(, "m_TouchableArea": {"type": "TouchableAreaPrimitiveBox", "m_Size": [20, 20], "m_MultiTouch": false})");
    Press(0, {60, 0});
    EXPECT_EQ(stick.FingerCount(), 1);
    // This lands on the moved surface but outside the area, and the area takes one finger at a
    // time.
    Press(1, {30, 30});
    EXPECT_EQ(stick.FingerCount(), 1);
    EXPECT_TRUE(Near(PlaceOf(stick.Surface()), {60, 0}));
}

TEST_F(StickTest, ALockedStickKeepsItsMotionUntilItIsUnlocked) {
    auto& stick = AddStick();
    Press(0);
    Move(0, {100, 0});
    stick.SetLocked(true);
    Lift(0);
    Press(0, {300, 0});
    EXPECT_EQ(SentMotion(), Vector2::Right) << "a press elsewhere leaves the lock";
    stick.SetLocked(false);
    // Unlocking sends the zero too, although finger 0 is still down outside the control.
    EXPECT_EQ(stick.StickMotion(), Vector2::Zero);
    EXPECT_EQ(SentMotion(), Vector2::Zero);
}

TEST_F(StickTest, AnAxisWithoutRoomGivesZero) {
    auto& stick = AddStick();
    // The 55 units of travel are (200 - 90) / 2. A height of 90 leaves (90 - 90) / 2 = 0, and
    // dividing by that must not put NaN into the handle's place.
    stick.Surface()->SetSizeDelta({200, 90});
    Press(0);
    Move(0, {22, 0});
    EXPECT_TRUE(Near(SentMotion(), {0.4f, 0}));
    EXPECT_TRUE(stick.Handle()->Owner().LocalPosition().IsFinite());
}

TEST_F(StickTest, TheArrowCirclesTheStickInStepsAndHidesNearTheCentre) {
    const auto addWithArrow = [&](const std::string& size) -> ControlTypeAnalogStick& {
        AddControl(
            R"("m_ControlType": {"type": "ControlTypeAnalogStick", "m_Arrow": "./Arrow", "m_ADirectionSteps": 8})",
            R"("children": [{"name": "Arrow", "components": [{"type": "RectTransform", "Position": [0, 120], "Size": )" +
                size + "}]}]");
        return *m_Control->ControlTypeAs<ControlTypeAnalogStick>();
    };
    EXPECT_EQ(addWithArrow("[0, 0]").Arrow()->Pivot(), (Vector2{0.5f, 0.5f}));
    const auto arrow = addWithArrow("[20, 20]").Arrow();
    const auto at = [](float degrees, float length) {
        return (Quaternion::Euler(0, 0, degrees) * Vector3::Up).XY() * length;
    };
    // 14 units is about a quarter of the way to the rim and still hides the arrow; 17 shows it.
    Press(0, at(30, 14));
    RunFrames();
    EXPECT_FALSE(arrow->Owner().IsActiveSelf());
    Move(0, at(30, 17));
    EXPECT_TRUE(arrow->Owner().IsActiveSelf());
    // Eight steps are 45 degrees each: 30 is nearer to 45 than to 0, while the 20 below goes back
    // to 0. The mean of two opposite corners is the arrow's middle, whatever its pivot.
    EXPECT_TRUE(Near((arrow->WorldCorners()[0] + arrow->WorldCorners()[2]).XY() / 2, kCenter + at(45, 120), 0.01f));
    Move(0, at(20, 50));
    RunSeconds(0.3);
    EXPECT_NEAR(DeltaAngle(arrow->Owner().LocalEulerAngles().z, 0), 0, 0.1);
}

}  // namespace
}  // namespace touch
