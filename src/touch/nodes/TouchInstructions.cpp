/*
 * Registers the script instructions that switch touch simulation and change a touch control's
 * settings while the program runs. A node goes from the scene object in `m_TouchControl` to its
 * `TouchControl` component and from there to the wanted control type; without a match, the node
 * classes here change nothing. Settings with one flag or number are table rows from `NodesOf`,
 * pairs of values go through `InstructionSetTwo`, and the remaining nodes are classes of their
 * own. A row writes through a setter method, or straight into a data member by way of `Store`.
 */
#include "platform/input/InputFeed.h"
#include "platform/scripting/values/Choices.h"
#include "touch/nodes/TouchNodes.h"
#include "touch/types/AllTypes.h"

namespace touch {
namespace {

using Stick = ControlTypeAnalogStick;
using Wheel = ControlTypeSteeringWheel;
using Gestures = ControlTypeGesturePad;
using Swipes = ControlTypeSwipePad;

// Names no control: the switch acts on the one `InputFeed` service and so on the whole program.
// The state is a template argument, which makes enabling and disabling two separate node types
// without fields.
template <bool kIsOn>
class InstructionSwitchTouchSimulation final : public Instruction {
    std::string Title() const override { return kIsOn ? "Enable Touch Simulation" : "Disable Touch Simulation"; }
    Task<> Run(Args) override {
        Service<InputFeed>().SetTouchSimulation(kIsOn);
        // The work is done before `Run` returns, so the task is empty and there is nothing to wait
        // for.
        return {};
    }
};

class InstructionTouchChangeUniqueId final : public TouchNode<Instruction> {
public:
    static void Describe(TypeBuilder<InstructionTouchChangeUniqueId>& type) {
        type.Base<TouchNode>().Field("m_ID", &InstructionTouchChangeUniqueId::m_ID);
    }

private:
    std::string Title() const override { return Format("ID of {0} = {1}", m_TouchControl, m_ID); }
    Task<> Run(Args args) override {
        TouchControl* control = Find<TouchControl>(args);
        // The text is evaluated only if there is a control. A missing control gives an empty id,
        // so the one test below covers both cases and also keeps `control` from being used when it
        // is null.
        const std::string id = control ? m_ID.Get(args) : "";
        if (!id.empty()) control->ChangeUniqueID(id);
        return {};
    }

    TextGetterField m_ID = New<GetStringUniqueID>();
};

// Has a class of its own because its value is an enumerator, while the table rows below take flags
// and numbers.
class InstructionTouchSetStickHandleAxis final : public TouchNode<Instruction> {
public:
    static void Describe(TypeBuilder<InstructionTouchSetStickHandleAxis>& type) {
        type.Base<TouchNode>().Field("m_Axis", &InstructionTouchSetStickHandleAxis::m_Axis);
    }

private:
    std::string Title() const override { return Format("Set {0} Handle Axis to {1}", m_TouchControl, m_Axis); }
    Task<> Run(Args args) override {
        if (Stick* stick = Find<Stick>(args)) stick->SetAxis(m_Axis);
        return {};
    }

    // A plain value and not a getter: it is set on the node and does not depend on the arguments
    // of a run.
    HandleAxis m_Axis = HandleAxis::BothXY;
};

/// A row with two values: a flag or a number, and then a number.
template <class Kind, class First>
class InstructionSetTwo final : public TouchNode<Instruction> {
public:
    using Write = void (*)(Kind& subject, First first, float second);

    // `title` is kept as a pointer, so the text must outlive the node; the callers here pass
    // string literals. `write` is a plain function pointer, so a lambda given for it can't capture
    // anything.
    InstructionSetTwo(const char* title, First first, double second, Write write)
        : m_First(first), m_Second(second), m_Title(title), m_Write(write) {}

    // Public because `AddSetTwo` binds both fields from outside, under names that differ from row
    // to row.
    GetterField<First> m_First;
    NumberGetterField m_Second;

private:
    std::string Title() const override { return Format(m_Title, m_TouchControl, m_First, m_Second); }
    Task<> Run(Args args) override {
        if (Kind* subject = Find<Kind>(args)) {
            // Both values are read before anything is written, so a getter that reads the same
            // control still sees its old settings. `First` keeps its own type, while the second
            // value is narrowed from double to float.
            const First first = m_First.Get(args);
            m_Write(*subject, first, float(m_Second.Get(args)));
        }
        return {};
    }

    const char* m_Title;
    Write m_Write;
};

// `First` is deduced from the default value alone, since the type of `write` depends on it and
// takes no part in deduction. That is what lets a lambda convert to the function pointer, and it
// means the default must be written in the right type: `1.0` gives a double field, `1` would give
// an int one.
template <class Kind, class First>
void AddSetTwo(TypeRegistry& types, const char* name, const char* title, const char* firstField, First first,
               const char* secondField, double second, typename InstructionSetTwo<Kind, First>::Write write) {
    using Row = InstructionSetTwo<Kind, First>;
    // Rows can share one C++ type, as the two wheel rows do with `<Wheel, bool>`, so the
    // registered name is what tells them apart.
    types.AddRow<Row>(name, title, first, second, write)
        .Field(firstField, &Row::m_First)
        .Field(secondField, &Row::m_Second);
}

template <class Kind, class T>
auto Store(T Kind::*setting) {
    return [setting](Kind& subject, auto value) { subject.*setting = T(value); };
}

// clang-format off
void AddStickInstructions(TypeRegistry& types) {
    auto sticks = NodesOf<Stick>(types);
    // Despite the "Is" in their names, these rows set the flag to the given value; they don't test
    // it.
    sticks.AddInstruction("InstructionTouchIsStickHandleLocked", "Is {0} Handle Locked = {1}", "m_IsLocked", false, &Stick::SetLocked);
    sticks.AddInstruction("InstructionTouchIsStickSurfaceConstrain", "Is {0} Surface Constrain = {1}", "m_IsConstrain", false, &Stick::SetConstrain);
    sticks.AddInstruction("InstructionTouchIsStickSurfaceDynamic", "Is {0} Surface Dynamic = {1}", "m_IsDynamic", false, &Stick::SetDynamic);
    sticks.AddInstruction("InstructionTouchIsStickSurfaceReposition", "Is {0} Surface Reposition = {1}", "m_IsReposition", false, &Stick::SetReposition);
    sticks.AddInstruction("InstructionTouchSetStickArrowOffset", "Set {0} Arrow Offset = {1}", "m_Offset", 0, &Stick::SetArrowDegreeOffset);
    sticks.AddInstruction("InstructionTouchSetStickArrowThreshold", "Set {0} Arrow Threshold = {1}", "m_Threshold", 0.2, &Stick::SetArrowThreshold);
    // The number arrives as a double and the setter counts in whole steps, hence the conversion.
    sticks.AddInstruction("InstructionTouchSetStickArrowSteps", "Set {0} Arrow Steps = {1}", "m_Steps", 0,
                          [](Stick& stick, double steps) { stick.SetArrowDirectionSteps(ToInt(steps)); });
    // The lower bound comes as a double because `First` is deduced from 0.125, so it is cast here;
    // the upper one is already a float. The bounds are set by two calls, so for a moment the new
    // minimum stands beside the old maximum.
    AddSetTwo<Stick>(types, "InstructionTouchSetStickHandleDeadzone", "Set {0} Deadzone = ({1}, {2})", "m_Min", 0.125, "m_Max", 0.925,
                     [](Stick& stick, double min, float max) { stick.SetDeadzoneMin(float(min)); stick.SetDeadzoneMax(max); });
    types.Add<InstructionTouchSetStickHandleAxis>();
}

void AddSwipeInstructions(TypeRegistry& types) {
    auto pads = NodesOf<Swipes>(types);
    pads.AddInstruction("InstructionTouchIsSwipeContinuous", "Is {0} Continuous = {1}", "m_IsContinuous", true, Store(&Swipes::IsContinuous));
    pads.AddInstruction("InstructionTouchSetSwipeMaxDuration", "Set {0} Max Swipe Duration = {1}", "m_MaxSwipeDuration", 0.4, Store(&Swipes::MaxSwipeDuration));
    pads.AddInstruction("InstructionTouchSetSwipeMaxSampleDeviation", "Set {0} Max Sample Deviation = {1}", "m_MaxSampleDeviation", 150, Store(&Swipes::MaxSampleDeviation));
    pads.AddInstruction("InstructionTouchSetSwipeMinDistance", "Set {0} Min Swipe Distance = {1}", "m_MinSwipeDistance", 150, Store(&Swipes::MinSwipeDistance));
    pads.AddInstruction("InstructionTouchSetSwipeMinSampleDistance", "Set {0} Min Sample Distance = {1}", "m_MinSampleDistance", 50, Store(&Swipes::MinSampleDistance));
}

void AddWheelInstructions(TypeRegistry& types) {
    auto wheels = NodesOf<Wheel>(types);
    wheels.AddInstruction("InstructionTouchIsWheelRecenter", "Is {0} Recenter = {1}", "m_IsRecenter", true, &Wheel::SetRecenter);
    wheels.AddInstruction("InstructionTouchSetWheelDeadzone", "Set {0} Deadzone = {1}", "m_Deadzone", 60, Store(&Wheel::Deadzone));
    wheels.AddInstruction("InstructionTouchSetWheelSensitivity", "Set {0} Sensitivity = {1}", "m_Sensitivity", 1, Store(&Wheel::Sensitivity));
    // The flag and the angle are stored separately. With false and 360 the limit is off, yet
    // `MaxAngle` still becomes 360 and replaces the earlier angle.
    AddSetTwo<Wheel>(types, "InstructionTouchSetWheelMaxAngle", "Set {0} Max Angle = {1}", "m_HasMaxAngle", true, "m_MaxAngle", 360,
                     [](Wheel& wheel, bool hasMax, float angle) { wheel.HasMaxAngle = hasMax; wheel.MaxAngle = angle; });
    AddSetTwo<Wheel>(types, "InstructionTouchSetWheelSnapAngle", "Set {0} Snap Angle = {1}", "m_CanSnap", false, "m_SnapAngle", 45,
                     [](Wheel& wheel, bool canSnap, float angle) { wheel.CanSnap = canSnap; wheel.SnapAngle = angle; });
}

void AddGestureInstructions(TypeRegistry& types) {
    auto pads = NodesOf<Gestures>(types);
    pads.AddInstruction("InstructionTouchSetGesturePanThreshold", "Set {0} Pan Threshold = {1}", "m_Threshold", 0.1, Store(&Gestures::PanThreshold));
    pads.AddInstruction("InstructionTouchSetGesturePinchSensitivity", "Set {0} Pinch Sensitivity = {1}", "m_Sensitivity", 1, Store(&Gestures::PinchSensitivity));
    pads.AddInstruction("InstructionTouchSetGesturePinchThreshold", "Set {0} Pinch Threshold = {1}", "m_Threshold", 0.1, Store(&Gestures::PinchThreshold));
    pads.AddInstruction("InstructionTouchSetGestureTwistSensitivity", "Set {0} Twist Sensitivity = {1}", "m_Sensitivity", 1, Store(&Gestures::TwistSensitivity));
    pads.AddInstruction("InstructionTouchSetGestureTwistThreshold", "Set {0} Twist Threshold = {1}", "m_Threshold", 0.1, Store(&Gestures::TwistThreshold));
    // Replaces both components at once, so a node that should change only X must also supply the
    // current Y. The cast is required because braces don't allow narrowing a double to a float.
    AddSetTwo<Gestures>(types, "InstructionTouchSetGesturePanSensitivity", "Set {0} Pan Sensitivity = ({1}, {2})", "m_SensitivityX", 1.0, "m_SensitivityY", 1,
                        [](Gestures& pad, double x, float y) { pad.PanSensitivity = {float(x), y}; });
}
// clang-format on

}  // namespace

void RegisterTouchInstructions(TypeRegistry& types) {
    // Both nodes are instances of one template, so each is given its own name here.
    types.Add<InstructionSwitchTouchSimulation<true>>("InstructionEnableTouchSimulation");
    types.Add<InstructionSwitchTouchSimulation<false>>("InstructionDisableTouchSimulation");
    types.Add<InstructionTouchChangeUniqueId>();
    // The part is the control itself, so this row works with a control of whichever type.
    NodesOf<TouchControl>(types).AddInstruction("InstructionTouchIsInteractable", "Is {0} Interactable = {1}",
                                                "m_IsInteractable", true, &TouchControl::SetInteractable);
    AddStickInstructions(types);
    AddSwipeInstructions(types);
    AddWheelInstructions(types);
    AddGestureInstructions(types);
}

}  // namespace touch
