/*
 * Supplies the button and value sources through which scripts read touch controls, the touch
 * device and a gamepad's D-pad. Sources on a control find it through a reference and keep it while
 * it lives; buttons subscribe to its signals and values are read on demand. Sources on the touch
 * device poll a named button every frame or read through an input action that they own. The tables
 * at the end pair each source with its name, its title and its place in the menu.
 */
#include "platform/input/InputAction.h"
#include "platform/scripting/InputSource.h"
#include "touch/device/TouchDevice.h"
#include "touch/nodes/TouchNodes.h"
#include "touch/types/AllTypes.h"

namespace touch {
namespace {

/// Keeps the first control of that kind that its reference yields, for as long as that control lives.
template <class Source, class Kind>
class InputValueTouchControl : public Source {
public:
    static void Describe(TypeBuilder<InputValueTouchControl>& type) {
        type.Field("m_TouchControl", &InputValueTouchControl::m_TouchControl);
    }

protected:
    InputValueTouchControl() = default;

    Kind* ControlType() {
        // The raw type pointer is used only while the control behind m_Control is alive. Once that
        // is gone, the reference is asked again.
        if (m_Control) return m_ControlType;
        const Ref<TouchControl> control = m_TouchControl.Value();
        m_ControlType = control ? control->ControlTypeAs<Kind>() : nullptr;
        // Only a match is kept. A missing control, or one of another kind, leaves m_Control empty,
        // so the next call looks again and can pick up a control that appears later.
        if (m_ControlType) m_Control = control;
        return m_ControlType;
    }

    Ref<TouchControl> m_Control;

private:
    ControlReference m_TouchControl;
    // Not owned; valid only together with m_Control.
    Kind* m_ControlType = nullptr;
};

/// Starts and performs at the very moment of a push button's press, or release. A button that is missing at start-up
/// is never heard.
class InputValueButtonTouchButton final : public InputValueTouchControl<ButtonSource, IButtonType> {
public:
    explicit InputValueButtonTouchButton(Signal<int> TouchInteraction::*event) : m_Event(event) {}

    void OnStartup() override {
        // Drops the subscription of an earlier start-up, which would otherwise make every press
        // count twice.
        OnDispose();
        // ControlType must run first: it sets m_Control, which Heard dereferences.
        if (ControlType()) Heard().Subscribe(this, &InputValueButtonTouchButton::Run);
    }
    void OnDispose() override {
        // Without a live control there is no signal left to leave. m_Control stays set, so a later
        // start-up finds the same control again.
        if (m_Control) Heard().Unsubscribe(this, &InputValueButtonTouchButton::Run);
    }

private:
    Signal<int>& Heard() { return m_Control->TouchableArea().interaction().*m_Event; }
    // A signal is a single moment, so start and perform follow each other at once; the value it
    // carries is not used.
    void Run(int) {
        ExecuteEventStart();
        ExecuteEventPerform();
    }

    Signal<int> TouchInteraction::*m_Event;
};

/// Reads a value straight from a control's type.
template <class T, class Kind>
class InputValueOfControlType final : public InputValueTouchControl<ValueSource<T>, Kind> {
public:
    InputValueOfControlType(std::function<T(Kind&)> read, T fallback) : m_Read(std::move(read)), m_Fallback(fallback) {}

    T Read() override {
        Kind* type = this->ControlType();
        // The fallback also covers a control of the wrong kind, so reading never fails for want of
        // a control.
        return type ? m_Read(*type) : m_Fallback;
    }

private:
    std::function<T(Kind&)> m_Read;
    T m_Fallback;
};

/// Looks at one button of the touch device every frame.
class TInputValueDeviceButton : public ButtonSource {
public:
    using Family = TInputValueDeviceButton;

    static void Describe(TypeBuilder<TInputValueDeviceButton>& type) {
        type.Base<ButtonSource>().Field("m_Value", &TInputValueDeviceButton::m_Value);
    }

    void OnUpdate() final {
        // Device and control are looked up every frame, so a change of the current device is
        // followed without a new start-up. If there is no device, no control of that name, or the
        // control is not a button, Poll is skipped and the frame raises nothing.
        const TouchDevice* device = TouchDevice::current();
        const InputControl* control = device ? device->FindControl(m_Value.Name()) : nullptr;
        if (control && control->IsButton()) Poll(*control);
    }

private:
    virtual void Poll(const InputControl& button) = 0;

    FieldDeviceButton m_Value;
};

class InputValueButtonTouchDeviceEdge final : public TInputValueDeviceButton {
public:
    using Edge = bool (InputControl::*)() const;

    // The edge is WentDown or WentUp, chosen by the row that registers the source, so one class
    // serves both press and release.
    explicit InputValueButtonTouchDeviceEdge(Edge edge) : m_Edge(edge) {}

private:
    void Poll(const InputControl& button) override {
        if (!(button.*m_Edge)()) return;
        ExecuteEventStart();
        ExecuteEventPerform();
    }

    Edge m_Edge;
};

// Starts once, in the frame of the press, and performs in every frame in which the button reads as
// pressed. Letting go raises nothing.
class InputValueButtonTouchDeviceWhilePressing final : public TInputValueDeviceButton {
    void Poll(const InputControl& button) override {
        if (button.WentDown()) ExecuteEventStart();
        if (button.IsPressed()) ExecuteEventPerform();
    }
};

/// Starts on the press, performs for a press that outlasts its duration, and cancels a shorter one.
class InputValueButtonTouchDeviceTimeout final : public TInputValueDeviceButton {
public:
    // OnReleaseButton decides when the button comes up; OnTimeout performs while it is still held,
    // as soon as the duration has passed.
    enum class Mode { OnReleaseButton, OnTimeout };

    static void Describe(TypeBuilder<InputValueButtonTouchDeviceTimeout>& type) {
        type.Field("m_Mode", &InputValueButtonTouchDeviceTimeout::m_Mode)
            .Field("m_Duration", &InputValueButtonTouchDeviceTimeout::m_Duration);
    }

private:
    // Strictly longer: a press of exactly m_Duration does not count.
    bool IsTimeout() const { return Time::Real() - m_PressTime > m_Duration; }

    void Poll(const InputControl& button) override {
        // A new press clears the result of the last one before anything is decided. With the
        // default mode and 0.5 s, a press at 10.0 released at 10.4 cancels, and one released at
        // 10.7 performs.
        if (button.WentDown()) {
            m_IsFired = false;
            m_PressTime = Time::Real();
            ExecuteEventStart();
        }
        // After a timeout has performed, the release must not cancel the same press, so the rest
        // is skipped until the next press.
        if (m_IsFired) return;
        if (m_Mode == Mode::OnTimeout && button.IsPressed() && IsTimeout()) {
            m_IsFired = true;
            ExecuteEventPerform();
        } else if (button.WentUp()) {
            // In OnTimeout mode a release that gets here cancels even if the duration ran out in
            // this very frame, because performing there requires the button to be still down.
            const bool performs = m_Mode == Mode::OnReleaseButton && IsTimeout();
            performs ? ExecuteEventPerform() : ExecuteEventCancel();
        }
    }

    Mode m_Mode = Mode::OnReleaseButton;
    float m_Duration = 0.5f;  // s of real time

    bool m_IsFired = false;
    float m_PressTime = -999;
};

/// Reads through an input action of its own, which exists from start-up to disposal.
template <class T>
class TInputValueAction : public ValueSource<T> {
public:
    void OnStartup() final {
        // A second start-up without disposal keeps the action it has and only enables it again.
        if (!m_InputAction) m_InputAction = MakeAction();
        m_InputAction->Enable();
    }
    void OnDispose() final {
        // The pointer is emptied as the action is disabled, so Read falls back to a default value,
        // and the next start-up makes a new action from the fields as they are then.
        if (const auto action = std::exchange(m_InputAction, nullptr)) action->Disable();
    }
    T Read() final { return m_InputAction ? m_InputAction->ReadValue<T>() : T{}; }

private:
    // Asked by OnStartup only when there is no action; the subclass decides what the action is
    // bound to.
    virtual std::shared_ptr<InputAction> MakeAction() const = 0;

    std::shared_ptr<InputAction> m_InputAction;
};

// T is what the action is read as, and Field the kind of device field that the designer picks
// from; the two must suit each other.
template <class T, class Field>
class InputValueTouchDevice final : public TInputValueAction<T> {
public:
    static void Describe(TypeBuilder<InputValueTouchDevice>& type) {
        type.Title("Dedidez Device")
            .Category("Dedidez/Dedidez Device")
            .Field("m_Value", &InputValueTouchDevice::m_Value);
    }

private:
    std::shared_ptr<InputAction> MakeAction() const override {
        // The display name only names the action; the binding comes from the control's name, so
        // "lookdelta" is read at "<Dedidez>/lookdelta".
        return New<InputAction>(m_Value.DisplayName(), ActionType::Value, TouchDevice::PathOf(m_Value.Name()));
    }

    Field m_Value;
};

// Bound to the gamepad directly, so it works without a touch device.
class InputValueVector2GamepadDPad final : public TInputValueAction<Vector2> {
public:
    static void Describe(TypeBuilder<InputValueVector2GamepadDPad>& type) {
        type.Title("Gamepad D-Pad").Category("Gamepad/Gamepad D-Pad");
    }

private:
    std::shared_ptr<InputAction> MakeAction() const override {
        return New<InputAction>("D-Pad", ActionType::Value, "<Gamepad>/dpad");
    }
};

template <class Row>
void ListUnder(TypeBuilder<Row> row, const char* group, const char* title) {
    // The title is also the last step of the path: "Push Button" and "Button Press" give
    // "Dedidez/Push Button/Button Press".
    row.Title(title).Category(Format("Dedidez/{0}/{1}", group, title));
}

template <class Row>
void ListAsDeviceButton(TypeBuilder<Row> row, const char* behaviour) {
    // For "Press" the title is "Dedidez Device Press" and the path "Dedidez/Device Press".
    row.Title(Format("Dedidez Device {0}", behaviour)).Category(Format("Dedidez/Device {0}", behaviour));
}

// clang-format off
void AddButtonSources(TypeRegistry& types) {
    // This row and the next share one class and differ in the signal they pass to it.
    ListUnder(types.AddRow<InputValueButtonTouchButton>("InputValueButtonTouchButtonPress", &TouchInteraction::EventPress), "Push Button", "Button Press");
    ListUnder(types.AddRow<InputValueButtonTouchButton>("InputValueButtonTouchButtonRelease", &TouchInteraction::EventRelease), "Push Button", "Button Release");
    ListAsDeviceButton(types.AddRow<InputValueButtonTouchDeviceEdge>("InputValueButtonTouchDevicePress", &InputControl::WentDown), "Press");
    ListAsDeviceButton(types.AddRow<InputValueButtonTouchDeviceEdge>("InputValueButtonTouchDeviceRelease", &InputControl::WentUp), "Release");
    ListAsDeviceButton(types.Add<InputValueButtonTouchDeviceTimeout>("InputValueButtonTouchDeviceTimeout"), "Timeout");
    ListAsDeviceButton(types.Add<InputValueButtonTouchDeviceWhilePressing>("InputValueButtonTouchDeviceWhilePressing"), "While Pressing");
}
// clang-format on

template <class Kind>
struct ValueTable {
    // T is what reading a Kind yields, without reference or const. A pointer to a data member
    // yields a reference, so without the stripping the source would be made for float& instead of
    // float. Methods, data members and lambdas all fit.
    template <class Read, class T = std::remove_cvref_t<std::invoke_result_t<Read, Kind&>>>
    void Add(const char* name, const char* title, Read read, T fallback = {}) {
        ListUnder(Types.AddRow<InputValueOfControlType<T, Kind>>(name, std::function<T(Kind&)>(read), fallback), Group,
                  title);
    }

    TypeRegistry& Types;
    const char* Group;
};

// clang-format off
void AddValueSources(TypeRegistry& types) {
    types.Add<InputValueTouchDevice<float, FieldDeviceFloat>>("InputValueFloatTouchDevice");
    types.Add<InputValueTouchDevice<Vector2, FieldDeviceVector2>>("InputValueVector2TouchDevice");
    types.Add<InputValueVector2GamepadDPad>();

    ValueTable<ControlTypeAnalogStick> sticks{types, "Analog Stick"};
    sticks.Add("InputValueVector2TouchStickMotion", "Stick Motion", &ControlTypeAnalogStick::StickMotion);

    using Wheel = ControlTypeSteeringWheel;
    ValueTable<Wheel> wheels{types, "Steering Wheel"};
    wheels.Add("InputValueFloatTouchSteerMotion", "Steer Motion", &Wheel::SteerMotion);
    // Shares its title with the float row above but serves vector readers: the steering goes to x,
    // and y stays 0.
    wheels.Add("InputValueVector2TouchSteerMotion", "Steer Motion", [](Wheel& wheel) { return Vector2{wheel.SteerMotion(), 0}; });

    using Pad = ControlTypeGesturePad;
    ValueTable<Pad> pads{types, "Gesture Pad"};
    pads.Add("InputValueVector2TouchPanDelta", "Pan Delta", &Pad::PanDelta);
    pads.Add("InputValueFloatTouchPinchDelta", "Pinch Delta", &Pad::PinchDelta);
    // Without a pad the scale reads 1, which leaves whatever is multiplied by it unchanged; the
    // usual default of 0 would wipe it out.
    pads.Add("InputValueFloatTouchPinchScale", "Pinch Scale", &Pad::PinchScale, 1.0f);
    pads.Add("InputValueVector2TouchPinchScale", "Pinch Delta", [](Pad& pad) { return Vector2::One * pad.PinchDelta; });
    pads.Add("InputValueFloatTouchTwistDelta", "Twist Delta", &Pad::TwistDelta);
    // The same twist goes to both axes, so 0.5 reads as (0.5, 0.5).
    pads.Add("InputValueVector2TouchTwistDelta", "Twist Delta", [](Pad& pad) { return Vector2::One * pad.TwistDelta; });
}
// clang-format on

}  // namespace

void RegisterTouchInputValues(TypeRegistry& types) {
    AddButtonSources(types);
    AddValueSources(types);
}

}  // namespace touch
