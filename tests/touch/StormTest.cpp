/*
 * Plays random fingers, focus losses and switching against up to 14 controls, then lets go of
 * everything and checks that no control or virtual device is left active. Each frame adds or
 * revives a control, moves fingers and runs the engine, while listeners set by `MeddleOn` change
 * the controls in the middle of their own events. All choices are drawn from `m_Random`, which is
 * seeded by the test parameter, so adding or removing a draw changes everything that follows it.
 */
#include <random>

#include "TouchTest.h"

namespace touch {
namespace {

/// Overlapping controls of every type, sharing paths, whose listeners switch them off, on or destroy them.
class StormTest : public TouchTest, public testing::WithParamInterface<unsigned> {
protected:
    // Gives 0 to `limit` - 1; `limit` must be above zero.
    int Below(int limit) { return int(m_Random() % limit); }

    // Control types that simulate input are pointed at shared paths: push buttons and swipe pads,
    // for example, both send to "jump", so one may let go while another still presses. `Add` sets
    // `m_Control`, which the subscriptions and the lines after the switch rely on.
    void AddOne() {
        const std::string area =
            Format(R"(, "m_TouchableArea": {{"m_AutoPress": {0}, "m_AutoRelease": {1}, "m_MultiTouch": {2}}})", Flag(),
                   Flag(), Flag());
        const char* executions[] = {"Momentary", "PressPulse", "ReleasePulse"};
        switch (Below(5)) {
            case 0:
                Add<ControlTypePushButton>(
                    SendingToJump() + Format(R"(, "m_InputExecution": "{0}")", executions[Below(3)]), area);
                break;
            case 1:
                Add<ControlTypeAnalogStick>(SendingTo("ControlPathVector2GamepadLeftStick") +
                                                Format(R"(, "m_SReposition": true, "m_SDynamic": {0})", Flag()),
                                            area);
                break;
            case 2: Add<ControlTypeSteeringWheel>(SendingTo("ControlPathAxisGamepadRightStickX"), area); break;
            case 3:
                Meddle(Add<ControlTypeGesturePad>(SendingTo("ControlPathVector2MouseDelta", "m_PanInputSimulate") +
                                                      SendingTo("ControlPathAxisMouseScrollY", "m_PinchInputSimulate") +
                                                      SendingTo("ControlPathAxisGamepadDpadY", "m_TwistInputSimulate"),
                                                  area));
                break;
            default:
                MeddleOn(Add<ControlTypeSwipePad>(Format(R"(, "m_Continuous": {0})", Flag()) +
                                                      R"(, "m_Directions": {"m_Values": [{"m_Fingers": 1)" +
                                                      SendingToJump() + "}]}",
                                                  area)
                             .EventSwipe);
        }
        m_Control->GetComponent<RectTransform>()->SetAnchoredPosition(Anywhere());
        TouchInteraction& events = Interaction();
        MeddleOn(events.EventPress, events.EventRelease, events.EventTap, events.EventHold, events.EventWhilePressing);
    }

    // x runs from -500 to 499 and y from -300 to 299, so controls 400 units wide often overlap and
    // fingers often miss. The braces fix the order of the draws: x before y.
    Vector2 Anywhere() { return {float(Below(1000) - 500), float(Below(600) - 300)}; }

    // In each frame a finger begins with a chance of 1 in 40, ends or is cancelled with 1 in 40,
    // and moves with 9 in 40. The rolls ignore whether it is down, so moves and ends without a
    // beginning occur too. No frame is run here, so all reports of one call arrive together.
    void MoveFingers() {
        for (int finger = 0; finger < 10; ++finger) {
            const int dice = Below(40);
            if (dice == 0) Report(finger, TouchPhase::Began, Anywhere());
            if (dice == 1) Report(finger, Below(3) ? TouchPhase::Ended : TouchPhase::Canceled, Anywhere());
            if (dice > 30) Report(finger, TouchPhase::Moved, Anywhere());
        }
    }

    // Adds up whatever the control's type can show as activity. Lengths and absolute values keep
    // the parts from cancelling out, and the pinch scale counts by its distance from 1, its value
    // at rest.
    static void ExpectAtRest(TouchControl& control) {
        SCOPED_TRACE(control.ControlType().DebugName());
        EXPECT_EQ(control.TouchableArea().fingerCount(), 0);
        EXPECT_FALSE(control.TouchableArea().interaction().IsBegun());
        float activity = 0;
        if (auto* button = control.ControlTypeAs<IButtonType>()) activity = button->Value();
        if (auto* wheel = control.ControlTypeAs<ControlTypeSteeringWheel>()) activity = wheel->SteerAngle();
        if (auto* stick = control.ControlTypeAs<IStickType>()) {
            activity = stick->StickMotion().Length() + stick->Surface()->AnchoredPosition().Length() +
                       stick->Handle()->AnchoredPosition().Length();
        }
        if (auto* pad = control.ControlTypeAs<ControlTypeGesturePad>()) {
            activity = pad->PanDelta.Length() + Abs(pad->PinchDelta) + Abs(pad->TwistDelta) + Abs(pad->PinchScale - 1) +
                       float(pad->IsPanning + pad->IsPinching + pad->IsTwisting);
        }
        EXPECT_NEAR(activity, 0, 1e-4);
    }

    // Undoes all three ways of switching off that `MeddleWith` uses, whichever of them applied.
    static void Revive(TouchControl& control) {
        control.SetInteractable(true);
        control.SetEnabled(true);
        control.Owner().SetActive(true);
    }

    int m_Meddlings = 0;

private:
    const char* Flag() { return Below(2) ? "true" : "false"; }

    void Meddle(ControlTypeGesturePad& pad) { MeddleOn(pad.EventPan, pad.EventPinch, pad.EventTwist); }

    template <class... Signals>
    void MeddleOn(Signals&... signals) {
        (signals.Subscribe([this, control = m_Control](auto...) { MeddleWith(*control); }), ...);
    }

    // Acts in 6 of 60 rolls; the others return before the count goes up. Case 4 falls through, so
    // the control goes off and on again within a single event.
    void MeddleWith(TouchControl& control) {
        switch (Below(60)) {
            case 0: control.SetInteractable(false); break;
            case 1: control.SetEnabled(false); break;
            case 2: control.Owner().SetActive(false); break;
            case 3: Destroy(control.Owner()); break;
            case 4: control.SetEnabled(false); [[fallthrough]];
            case 5: Revive(control); break;
            default: return;
        }
        ++m_Meddlings;
    }

    std::mt19937 m_Random{GetParam()};
};

TEST_P(StormTest, NothingSticks) {
    for (int burst = 0; burst < 6; ++burst) {
        for (int frame = 0; frame < 150; ++frame) {
            // Searched anew in each frame, because listeners may have destroyed controls. Inactive
            // ones are included so that they count towards the 14 and can be revived. `Below(14)`
            // is a valid index, as this branch needs at least 14 controls.
            const auto controls = Scene::FindAll<TouchControl>(Search::IncludeInactive);
            controls.size() < 14 ? AddOne() : Revive(*controls[Below(14)]);
            Application::SetFocus(Below(100) != 0);
            MoveFingers();
            RunFrames();
        }
        // Ends all ten fingers, whether or not they are down.
        for (int finger = 0; finger < 10; ++finger) Report(finger, TouchPhase::Ended, Anywhere());
        RunFrames(3);
        for (const auto& control : Scene::FindAll<TouchControl>(Search::IncludeInactive)) Revive(*control);
        // Leaves time for wheels to turn back before their angle is compared with 0.
        RunSeconds(3, 0.05);

        for (const auto& control : Scene::FindAll<TouchControl>()) ExpectAtRest(*control);
        for (const InputDevice* device : Input().Devices()) {
            for (const auto& control : device->Controls()) {
                // Reads as "if the device is virtual, the control is at its default"; other
                // devices are passed over.
                EXPECT_TRUE(!device->HasUsage("Virtual") || control->IsDefault())
                    << device->Name() << " " << control->Name();
            }
        }
    }
    // Without this, the test could pass although hardly a listener had interfered.
    EXPECT_GT(m_Meddlings, 100);
}

// The end of the range is excluded, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, StormTest, testing::Range(1u, 9u));

}  // namespace
}  // namespace touch
