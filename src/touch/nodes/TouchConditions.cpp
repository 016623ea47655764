/*
 * Supplies the yes-or-no checks that scripts can make on touch controls, their areas and
 * interactions, and on the input system. Checks that only ask an object one question are table
 * rows made from a member function or a small lambda, while those that need no touch object or
 * have fields of their own are classes. RegisterTouchConditions brings both sorts into the type
 * registry.
 */
#include "platform/input/InputFeed.h"
#include "platform/scripting/values/Comparisons.h"
#include "touch/nodes/TouchNodes.h"
#include "touch/types/AllTypes.h"

namespace touch {
namespace {

template <class Kind>
void AddIsOfKind(NodeTable<TouchControl>& controls, const char* name, const char* summary) {
    // One row per kind: the check holds when the control's type can be had as Kind, and a null
    // result simply means no.
    controls.AddCondition(name, summary,
                          [](TouchControl& control) { return control.ControlTypeAs<Kind>() != nullptr; });
}

class ConditionCommonHasTouchscreen final : public Condition {
    std::string Summary() const override { return "Has Touchscreen"; }
    bool Run(const Args&) const override { return Input().Current<Touchscreen>() != nullptr; }
};

class ConditionCommonIsTouchSimulation final : public Condition {
    std::string Summary() const override { return "Is Touch Simulation"; }
    bool Run(const Args&) const override { return Service<InputFeed>().IsTouchSimulationOn(); }
};

/// Compares squares, so the number's sign is lost.
struct CompareMagnitude {
    Comparison m_Comparison = Comparison::GreaterOrEqual;
    NumberGetterField m_CompareTo = 1.0;

    static void Describe(TypeBuilder<CompareMagnitude>& type) {
        type.Field("m_Comparison", &CompareMagnitude::m_Comparison)
            .Field("m_CompareTo", &CompareMagnitude::m_CompareTo);
    }

    std::string ToString() const { return Format("{0} {1}", SymbolOf(m_Comparison), m_CompareTo); }

    // Working with squares avoids a square root. For the value (3, 4, 0) and the number 5 both
    // sides are 25, so Equals, LessOrEqual and GreaterOrEqual hold; the number -5 gives the same
    // answers.
    bool Match(Vector3 value, const Args& args) const {
        const auto number = float(m_CompareTo.Get(args));
        const float squared = value.LengthSquared(), limit = number * number;
        // The tolerance applies to the squares, not to the lengths. Less and Greater exclude what
        // counts as equal, and the two inclusive comparisons admit it, so Less never holds
        // together with Equals for the same value.
        const bool isEqual = Approximately(squared, limit);
        switch (m_Comparison) {
            case Comparison::Equals: return isEqual;
            case Comparison::Different: return !isEqual;
            case Comparison::Less: return squared < limit && !isEqual;
            case Comparison::Greater: return squared > limit && !isEqual;
            case Comparison::LessOrEqual: return squared < limit || isEqual;
            case Comparison::GreaterOrEqual: return squared > limit || isEqual;
        }
        // Reached only when the stored comparison is none of the six cases above.
        throw std::out_of_range(Format("Enum '{0}' not found", m_Comparison));
    }
};

class ConditionMathCompareMagnitude final : public Condition {
public:
    static void Describe(TypeBuilder<ConditionMathCompareMagnitude>& type) {
        type.Field("m_Point", &ConditionMathCompareMagnitude::m_Point)
            .Field("m_Magnitude", &ConditionMathCompareMagnitude::m_Magnitude);
    }

private:
    std::string Summary() const override { return Format("Magnitude of {0} {1}", m_Point, m_Magnitude); }
    // Point and number are both worked out anew on each run, from the same args.
    bool Run(const Args& args) const override { return m_Magnitude.Match(m_Point.Get(args), args); }

    PositionGetterField m_Point;
    CompareMagnitude m_Magnitude;
};

}  // namespace

void RegisterTouchConditions(TypeRegistry& types) {
    auto controls = NodesOf<TouchControl>(types);
    AddIsOfKind<ControlTypeAnalogStick>(controls, "ConditionTouchIsAnalogStick", "Is {0} an Analog Stick");
    AddIsOfKind<ControlTypeDefaultNone>(controls, "ConditionTouchIsDefaultNone", "Is {0} a Default None");
    AddIsOfKind<ControlTypeGesturePad>(controls, "ConditionTouchIsGesturePad", "Is {0} a Gesture Pad");
    AddIsOfKind<ControlTypePushButton>(controls, "ConditionTouchIsPushButton", "Is {0} a Push Button");
    AddIsOfKind<ControlTypeSteeringWheel>(controls, "ConditionTouchIsSteeringWheel", "Is {0} a Steering Wheel");
    AddIsOfKind<ControlTypeSwipePad>(controls, "ConditionTouchIsSwipePad", "Is {0} a Swipe Pad");
    controls.AddCondition("ConditionTouchIsInteractable", "Is {0} Interactable", &TouchControl::Interactable);

    auto interactions = NodesOf<TouchInteraction>(types);
    interactions.AddCondition("ConditionTouchIsHolding", "Is {0} Holding", &TouchInteraction::IsHolding);
    // Pressing means that the interaction has begun; holding is a separate question, asked by the
    // row above.
    interactions.AddCondition("ConditionTouchIsPressing", "Is {0} Pressing", &TouchInteraction::IsBegun);

    // Answers for the latest release that the area recorded, not for a finger that is still down.
    NodesOf<TTouchableArea>(types).AddCondition("ConditionTouchIsReleaseInArea", "Is {0} Released in Area",
                                                &TTouchableArea::isLastReleaseIsInArea);
    NodesOf<ControlTypeAnalogStick>(types).AddCondition("ConditionTouchIsStickHandleLocked", "Is {0} Locked",
                                                        &ControlTypeAnalogStick::IsLocked);
    // These stand outside the tables because they are not asked of a touch object.
    types.Add<ConditionCommonHasTouchscreen, ConditionCommonIsTouchSimulation, ConditionMathCompareMagnitude>();
}

}  // namespace touch
