/*
 * Drives steering wheels, gesture pads and swipe pads with simulated fingers and checks both the
 * state of the control and what arrives at the device. The helpers create the control with its
 * output path, the finger then moves frame by frame, and `Sent` runs one more frame before it
 * reads the device. `DeviceControl` reads without running a frame, which matters for values that
 * last a single frame.
 */
#include "TouchTest.h"

namespace touch {
namespace {

class WheelTest : public TouchTest {
protected:
    ControlTypeSteeringWheel& AddWheel(const std::string& fields = "",
                                       const char* path = "ControlPathAxisGamepadLeftStickX") {
        return Add<ControlTypeSteeringWheel>(SendingTo(path) + fields);
    }
    // Angles start at the top and run clockwise: 0 gives (0, radius) and 90 gives (radius, 0).
    static Vector2 OnRim(float clockwise, float radius = 100) {
        return Vector2{std::sin(clockwise * kDegToRad), std::cos(clockwise * kDegToRad)} * radius;
    }
    // Moves one degree per frame, leaving out `from`, where the finger must already be, and ending
    // on `to`. Such small steps keep the direction clear even over more than a full turn.
    void Turn(int from, int to, float radius = 100) {
        for (int angle = from; angle != to;) Move(0, OnRim(float(angle += to > from ? 1 : -1), radius));
    }
};

// The wheel turns by the change of the finger's angle, so 10 to 100 makes 90. Clockwise is
// negative about z, hence 360 - 90 = 270. Going on to 800 passes the limit and sends exactly 1.
// The last check is exact, so a small remainder after the return would fail it.
TEST_F(WheelTest, ItFollowsTheFingerRoundAndReturnsToExactlyZero) {
    auto& wheel = AddWheel();
    Press(0, OnRim(10));
    Turn(10, 100);
    RunSeconds(1);
    EXPECT_NEAR(wheel.SteerAngle(), 90, 0.05);
    EXPECT_NEAR(wheel.Wheel()->Owner().LocalEulerAngles().z, 270, 0.05);
    EXPECT_EQ(Sent("<Gamepad>/leftStick/x"), wheel.SteerMotion());
    Turn(100, 800);
    RunSeconds(1);
    EXPECT_EQ(Sent("<Gamepad>/leftStick/x"), 1);
    Lift(0);
    RunSeconds(3);
    EXPECT_EQ(Sent("<Gamepad>/leftStick/x"), 0);
}

// The finger turns the wheel 30 degrees to the left, which the D-pad reports as a full press to
// the left.
TEST_F(WheelTest, AnUndampedWheelSendsItsMoveAndReleasesADpad) {
    AddWheel(R"(, "m_SteerDamping": 0)", "ControlPathAxisGamepadDpadX");
    Press(0, OnRim(-10));
    Move(0, OnRim(-40));
    EXPECT_EQ(Sent<Vector2>("<Gamepad>/dpad"), Vector2::Left);
    Lift(0);
    RunSeconds(3);
    EXPECT_EQ(Sent<Vector2>("<Gamepad>/dpad"), Vector2::Zero);
}

// A radius of 15 lies inside the dead zone, so the quarter turn there counts for nothing. Coming
// out at 100 degrees must only set a new starting point; the 30 degrees from 100 to 130 are what
// counts.
TEST_F(WheelTest, TheDeadZoneTurnsNothingAndCausesNoJump) {
    auto& wheel = AddWheel(R"(, "m_SteerDamping": 0, "m_Recenter": false)");
    Press(0, OnRim(10, 15));
    Turn(10, 100, 15);
    Move(0, OnRim(100));
    EXPECT_NEAR(wheel.SteerAngle(), 0, 0.01);
    Turn(100, 130);
    Lift(0);
    RunSeconds(1);
    EXPECT_NEAR(wheel.SteerAngle(), 30, 0.05);
    // Switched on with no finger down, recentering still has to bring the wheel back.
    wheel.SetRecenter(true);
    RunSeconds(3);
    EXPECT_EQ(wheel.SteerAngle(), 0);
}

TEST_F(WheelTest, SnapsAndLimitsSurviveZeroAndAPausedGame) {
    auto& wheel = AddWheel(R"(, "m_SteerDamping": 0, "m_CanSnap": true)");
    Press(0, OnRim(10));
    Move(0, OnRim(80));
    // The finger has turned by 70, which snaps to 90. With the snap angle at 0 the unsnapped 70
    // shows again, so snapping does not overwrite the angle underneath.
    EXPECT_EQ(wheel.SteerAngle(), 90);
    wheel.SnapAngle = 0;
    wheel.HasMaxAngle = false;
    RunFrames();
    EXPECT_NEAR(wheel.SteerAngle(), 70, 0.01);
    EXPECT_EQ(wheel.SteerMotion(), 1);
    wheel.HasMaxAngle = true;
    wheel.MaxAngle = 0;
    Time::SetScale(0);
    // Runs the frame with the limit at 0 and time stopped. The device keeps the 1 from before,
    // while the wheel's own motion reads 0 instead of the result of a division by zero.
    EXPECT_EQ(Sent("<Gamepad>/leftStick/x"), 1);
    EXPECT_EQ(wheel.SteerMotion(), 0);
}

class GestureTest : public TouchTest {
protected:
    ControlTypeGesturePad& AddPad() {
        return Add<ControlTypeGesturePad>(SendingTo("ControlPathVector2MouseDelta", "m_PanInputSimulate") +
                                          SendingTo("ControlPathAxisMouseScrollY", "m_PinchInputSimulate"));
    }
};

// Five units of movement are too few to start a pan. `EventPan` is raised once for the whole pan,
// although the finger moves on for several frames. The device gets the movement of the last frame
// times the sensitivity: (3 * 2, -4 * 1) = (6, -4).
TEST_F(GestureTest, APanStartsAtItsThresholdHoldsOnTheDeviceAndEndsWithASecondFinger) {
    auto& pad = AddPad();
    Narrate(pad.EventPinch, "pinch");
    int reports = 0;
    pad.EventPan.Subscribe([&](Vector2) { ++reports; });
    pad.PanSensitivity = {2, 1};
    Press(0);
    Stroke(0, {1, 0}, 5);
    EXPECT_FALSE(pad.IsPanning);
    Stroke(0, {3, -4}, 5);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(DeviceControl("<Mouse>/delta").ReadValue<Vector2>(), (Vector2{6, -4}));
    Press(1, {100, 0});
    EXPECT_EQ(pad.PanDelta, Vector2::Zero);
    EXPECT_EQ(Sent<Vector2>("<Mouse>/delta"), Vector2::Zero);
    EXPECT_EQ(reports, 1);
}

// The listener switches the control off while the pan is being raised, so the pad must not send
// the movement afterwards.
TEST_F(GestureTest, APanThatItsListenerEndsStaysEnded) {
    AddPad().EventPan.Subscribe([this](Vector2) { m_Control->SetInteractable(false); });
    Press(0);
    Move(0, {10, 0});
    EXPECT_EQ(Sent<Vector2>("<Mouse>/delta"), Vector2::Zero);
}

// The scale is the ratio of squared distances: 110 against 100 gives 12100 / 10000 = 1.21, and 104
// gives 1.0816, too little to start a pinch.
TEST_F(GestureTest, APinchComparesSquaresAndATwistCountsBothWaysRound) {
    auto& pad = AddPad();
    Press(0);
    Press(1, {0, -100});
    Move(1, {0, -104});
    EXPECT_FALSE(pad.IsPinching);
    Move(1, {0, -100});
    Move(1, {0, -110});
    EXPECT_NEAR(pad.PinchScale, 1.21, 1e-4);
    EXPECT_NEAR(pad.PinchDelta, 0.21, 1e-4);
    EXPECT_NEAR(Sent("<Mouse>/scroll/y"), 0.21, 1e-4);

    // From below to the right is a quarter turn. The delta counts it as 90 and the angle counts
    // the other way round, as 360 - 90 = 270.
    Move(1, {110, 0});
    EXPECT_NEAR(pad.TwistDelta, 90, 1e-3);
    EXPECT_NEAR(pad.TwistAngle, 270, 1e-3);
    Lift(1);
    EXPECT_EQ(std::tuple(pad.PinchDelta, pad.PinchScale, pad.TwistDelta, pad.TwistAngle), std::tuple(0, 1, 0, 0));
}

// The starting distance is 0 and cannot serve as a divisor. The first distance above it, 10,
// becomes the measure with scale 1, so 20 gives 400 / 100 = 4.
TEST_F(GestureTest, FingersThatLandOnOnePixelStillPinch) {
    auto& pad = AddPad();
    Press(0);
    Press(1);
    Move(1, {10, 0});
    EXPECT_EQ(pad.PinchScale, 1);
    Move(1, {20, 0});
    EXPECT_EQ(pad.PinchScale, 4);
}

class SwipeTest : public TouchTest {
protected:
    ControlTypeSwipePad& AddPad(const std::string& fields = "") {
        auto& pad = Add<ControlTypeSwipePad>(fields);
        // The event carries the hash of the direction's id, and 0 when no direction fits the
        // stroke.
        pad.EventSwipe.Subscribe([this](int hash) {
            for (const std::string name : {"up", "right", "down", "left"}) {
                if (hash == IdString("swipe-" + name).Hash()) m_Story += name + " ";
            }
            if (hash == 0) m_Story += "none ";
        });
        return pad;
    }
};

TEST_F(SwipeTest, OnlyQuickLongStraightStrokesCount) {
    struct Case {
        Vector2 Step;
        int Frames;
        double Rest;
        const char* Story;
    };
    // The diagonal stroke counts as up. Among the strokes that tell nothing, one covers only 120
    // units and one rests for half a second before the lift.
    const Case cases[] = {
        {{60, 0}, 4, 0, "right "}, {{-60, 0}, 3, 0, "left "}, {{0, -60}, 3, 0, "down "}, {{60, 60}, 3, 0, "up "},
        {{60, 0}, 2, 0, ""},       {{60, 0}, 4, 0.5, ""},     {{51, 0}, 8, 0, ""},
    };
    auto& pad = AddPad();
    EXPECT_EQ(pad.StartPoint() + pad.EndPoint(), Vector2::Zero);
    for (const Case& test : cases) {
        Press(0);
        Stroke(0, test.Step, test.Frames);
        RunSeconds(test.Rest);
        Lift(0);
        EXPECT_EQ(Story(), test.Story) << test.Step.x << " x " << test.Frames;
        // A refused stroke leaves the direction at zero.
        EXPECT_EQ(pad.SwipeDirection(), *test.Story ? test.Step * float(test.Frames) : Vector2{});
    }
    // These angles still belong to the diagonal swipe in the fourth row; the refused strokes after
    // it did not replace them.
    EXPECT_NEAR(pad.SwipeAngle(), 45, 1e-3);
    EXPECT_NEAR(pad.SwipeSignedAngle(), -45, 1e-3);

    // The stroke ends level with its start, but halfway it is 50 units off the straight line
    // between them.
    pad.MaxSampleDeviation = 30;
    Press(0);
    Stroke(0, {100, 25}, 2);
    Stroke(0, {100, -25}, 2);
    Lift(0);
    EXPECT_EQ(Story(), "") << "crooked";
}

// By the time the device is read, the button is up again; `WentDown` shows that the pulse did
// arrive. The second stroke is 45 degrees off, outside an arc of 60 that reaches 30 to either
// side.
TEST_F(SwipeTest, ADirectionPulsesItsButton) {
    AddPad(R"(, "m_Directions": {"m_Values": [{"m_Id": "swipe-up", "m_Fingers": 1, "m_Arc": 60)" + SendingToJump() +
           "}]}");
    Press(0);
    Stroke(0, {0, 60}, 3);
    Lift(0);
    EXPECT_EQ(Sent("<Dedidez>/jump"), 0);
    EXPECT_TRUE(DeviceControl("<Dedidez>/jump").WentDown());
    Press(0);
    Stroke(0, {60, 60}, 3);
    Lift(0);
    EXPECT_EQ(Story(), "up none ");
}

// The finger stays down throughout, so both swipes come from its rests. The second listener is
// added after the first swipe, so only "up" switches the pad off, which must also drop the finger.
TEST_F(SwipeTest, AContinuousPadSwipesAtEachRestEvenIfThatSwitchesItOff) {
    auto& pad = AddPad(R"(, "m_Continuous": true)");
    Press(0);
    Stroke(0, {60, 0}, 3);
    RunSeconds(0.15);
    pad.EventSwipe.Subscribe([this](int) { m_Control->SetEnabled(false); });
    Stroke(0, {0, 60}, 3);
    RunSeconds(0.15);
    EXPECT_EQ(Story(), "right up ");
    EXPECT_EQ(pad.FingerCount(), 0);
}

// The two presses are 200 units apart. A new press that is ended at once must not be joined to the
// old starting point and taken for a swipe.
TEST_F(SwipeTest, APressThatItsListenerEndsDoesNotProlongTheStrokeBefore) {
    AddPad();
    Press(0, {-100, 0});
    Lift(0);
    Interaction().EventPress.Subscribe([this](int) { m_Control->SetInteractable(false); });
    Press(0, {100, 0});
    EXPECT_EQ(Story(), "");
}

TEST_F(SwipeTest, TwoFingersEndTogetherWithOneSwipeAndOneRelease) {
    AddPad();
    Narrate(Interaction().EventRelease, "release");
    Press(0, {0, 10});
    Press(1, {0, -10});
    for (const float x : {70.0f, 140.0f, 210.0f}) {
        // Only `Move` runs the frame, so both fingers advance in the same one.
        Report(0, TouchPhase::Moved, {x, 10});
        Move(1, {x, -10});
    }
    Application::SetFocus(false);
    RunFrames(2);
    // Losing focus ends both fingers at once. That gives one swipe, which fits no direction, and
    // one release, whose value 1 `Narrate` appends to the word.
    EXPECT_EQ(Story(), "none release1 ");
}

}  // namespace
}  // namespace touch
