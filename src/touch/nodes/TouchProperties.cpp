/*
 * Registers the values that scripts can read from a touch control, such as finger positions, stick
 * motion, gestures and swipes, and a few settings they can also write. A read starts at the scene
 * object in the node's field, finds the control and then the part that holds the value: the
 * control, its area, its interaction or its type. Simple reads are table rows with a member or a
 * lambda; nodes with further fields are classes that return a neutral value if the part is
 * missing. Two helpers shape the results: `OnGround` lays a 2D vector flat, and `ObjectOf` turns a
 * component into its scene object.
 */
#include "platform/render/Camera.h"
#include "platform/ui/Graphic.h"
#include "touch/nodes/TouchNodes.h"
#include "touch/types/AllTypes.h"

namespace touch {
namespace {

using Wheel = ControlTypeSteeringWheel;
using Gestures = ControlTypeGesturePad;
using Swipes = ControlTypeSwipePad;

// The vector's Y becomes depth and the height is 0: (0.5, -1) gives (0.5, 0, -1). Used by the XZ
// nodes, for movement on a floor.
Vector3 OnGround(Vector2 vector) {
    return {vector.x, 0, vector.y};
}

// Null stays null, so callers can pass on an optional component, such as a stick's arrow, without
// a test of their own.
Ref<SceneObject> ObjectOf(Ref<SceneComponent> component) {
    return component ? &component->Owner() : nullptr;
}

// Needs a class because of its extra flag, which a table row can't hold.
class GetDecimalTouchStickMagnitude final : public TouchNode<NumberGetter> {
public:
    static void Describe(TypeBuilder<GetDecimalTouchStickMagnitude>& type) {
        type.Base<TouchNode>().Field("m_Unclamped", &GetDecimalTouchStickMagnitude::m_Unclamped);
    }

private:
    std::string String() const override { return Format("{0}.StickMagnitude", m_TouchControl); }
    double Get(const Args& args) const override {
        const IStickType* stick = Find<IStickType>(args);
        // The flag picks the vector first and the length is taken afterwards, so a raw motion of
        // (3, 4) gives 5. Without a stick the result is 0, the same as for a stick at rest.
        return stick ? (m_Unclamped ? stick->StickRawMotion() : stick->StickMotion()).Length() : 0;
    }

    bool m_Unclamped = false;
};

// Serves both the screen and the world node; they differ only in the conversion passed in at
// registration.
class GetPositionTouchFinger final : public TouchNode<PositionGetter> {
public:
    using Convert = Vector3 (*)(Vector2 screenPoint);

    // There is no default conversion, so the class has to be registered with `AddRow`, which
    // supplies one.
    explicit GetPositionTouchFinger(Convert convert) : m_Convert(convert) {}
    static void Describe(TypeBuilder<GetPositionTouchFinger>& type) {
        type.Base<TouchNode>().Field("m_Index", &GetPositionTouchFinger::m_Index);
    }

private:
    std::string String() const override { return Format("{0}.Finger[{1}]", m_TouchControl, m_Index); }
    Vector3 Get(const Args& args) const override {
        const TTouchableArea* area = Find<TTouchableArea>(args);
        // The index is evaluated only when the control has been found.
        const Finger* finger = area ? area->GetFinger(m_Index.Get(args)) : nullptr;
        // The zero vector stands for a missing control or finger as well as for a point that
        // really converts to zero. A script that must know the difference can check the finger
        // count first.
        return finger ? m_Convert(finger->ScreenPosition()) : Vector3{};
    }

    IntegerGetterField m_Index;
    Convert m_Convert;
};

// Stays in screen coordinates and so needs no camera, unlike `InWorld`.
Vector3 OnScreen(Vector2 screenPoint) {
    return ToVector3(screenPoint);
}

/// At depth 0.
Vector3 InWorld(Vector2 screenPoint) {
    // The main camera is looked up at each call, so the result follows a change of camera. Without
    // one the point is the origin.
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->ScreenToWorldPoint(ToVector3(screenPoint)) : Vector3{};
}

// Holds an id instead of a reference and searches for the control at each read. The node therefore
// depends on the id the control has at that moment, which an instruction can change.
class GetSceneObjectTouchByID final : public SceneObjectGetter {
public:
    static void Describe(TypeBuilder<GetSceneObjectTouchByID>& type) {
        type.Field("m_ID", &GetSceneObjectTouchByID::m_ID);
    }

private:
    std::string String() const override { return Format("Dedidez[{0}]", m_ID); }
    Ref<SceneObject> Get(const Args& args) const override {
        return ObjectOf(TouchControl::GetControlByID(m_ID.Get(args)));
    }

    TextGetterField m_ID = "my-touch-id";
};

// The counterpart to the lookup by id: it keeps a direct reference, so the control's id plays no
// part and the arguments are ignored.
class GetSceneObjectTouchByRef final : public SceneObjectGetter {
public:
    static void Describe(TypeBuilder<GetSceneObjectTouchByRef>& type) {
        type.Field("m_TouchControl", &GetSceneObjectTouchByRef::m_TouchControl);
    }

private:
    std::string String() const override { return ControlReference(m_TouchControl).ToString(); }
    Ref<SceneObject> Get(const Args&) const override { return ObjectOf(m_TouchControl); }

    Ref<TouchControl> m_TouchControl;
};

class GetDecimalUICanvasScaleFactor final : public NumberGetter {
public:
    static void Describe(TypeBuilder<GetDecimalUICanvasScaleFactor>& type) {
        type.Field("m_Canvas", &GetDecimalUICanvasScaleFactor::m_Canvas);
    }

private:
    std::string String() const override { return Format("{0} Scale Factor", m_Canvas); }
    double Get(const Args& args) const override {
        const Ref<Canvas> canvas = m_Canvas.Get<Canvas>(args);
        // Without a canvas the factor is 1, which leaves a size unchanged whether it is multiplied
        // or divided by the result.
        return canvas ? canvas->ScaleFactor() : 1;
    }

    SceneObjectGetterField m_Canvas;
};

/// `setting(Kind&)` gives the float that the setter reads and writes.
template <class Kind, class Setting>
void AddSetting(NodeTable<Kind>& table, const char* name, const char* text, Setting setting) {
    // One accessor serves both directions: the table reads through it and the lambda assigns
    // through it. `std::invoke` lets it be a pointer to a data member or a callable, but a
    // callable must return a `float&`. The script's double is narrowed to a float on writing.
    table.AddSetter(name, text, setting,
                    [setting](Kind& subject, double value) { std::invoke(setting, subject) = float(value); });
}

// clang-format off
void AddCommonProperties(TypeRegistry& types) {
    auto controls = NodesOf<TouchControl>(types);
    controls.AddGetter("GetBoolTouchIsInteractable", "is {0} Interactable", &TouchControl::Interactable);
    controls.AddGetter("GetStringTouchUniqueID", "{0} Unique ID", &TouchControl::UniqueID);
    types.Add<GetSceneObjectTouchByID, GetSceneObjectTouchByRef>();

    // The area belongs to the control and not to its type, so the finger nodes work for a stick as
    // well as for a pad.
    NodesOf<TTouchableArea>(types).AddGetter("GetDecimalTouchFingerCount", "{0}.Fingers", &TTouchableArea::fingerCount);
    types.AddRow<GetPositionTouchFinger>("GetPositionTouchFingerScreen", OnScreen);
    types.AddRow<GetPositionTouchFinger>("GetPositionTouchFingerWorld", InWorld);

    // The interaction is reached through the control's area, so these rows also don't depend on
    // the control's type.
    auto interactions = NodesOf<TouchInteraction>(types);
    interactions.AddGetter("GetDecimalTouchHoldPercentage", "{0}.HoldPercentage", &TouchInteraction::HoldPercentage);
    interactions.AddGetter("GetDecimalTouchLastTapCount", "{0}.LastTapCount", &TouchInteraction::LastTapCount);
    interactions.AddGetter("GetBoolTouchIsHolding", "is {0} Holding", &TouchInteraction::IsHolding);
    interactions.AddGetter("GetBoolTouchIsPressing", "is {0} Pressing", &TouchInteraction::IsBegun);

    NodesOf<IButtonType>(types).AddGetter("GetDecimalTouchButtonValue", "{0}.ButtonValue", &IButtonType::Value);
}

void AddStickProperties(TypeRegistry& types) {
    using Stick = IStickType;
    // Uses the stick interface, where the stick instructions use `ControlTypeAnalogStick`. The
    // rows on this table thus serve each control type that implements `IStickType`.
    auto sticks = NodesOf<Stick>(types);
    sticks.AddGetter("GetDecimalTouchStickMotionX", "{0}.StickMotion.X", [](Stick& stick) { return stick.StickMotion().x; });
    sticks.AddGetter("GetDecimalTouchStickMotionY", "{0}.StickMotion.Y", [](Stick& stick) { return stick.StickMotion().y; });
    // Gives the direction without the strength: a motion of (0, 0.5) becomes (0, 1, 0).
    sticks.AddGetter("GetDirectionTouchStickDirection", "{0}.StickDirection", [](Stick& stick) { return ToVector3(stick.StickMotion().Normalized()); });
    sticks.AddGetter("GetPositionTouchStickMotionXY", "{0}.StickMotion.XY", [](Stick& stick) { return ToVector3(stick.StickMotion()); });
    // The "Unclamp" nodes here read the raw motion; their counterparts read `StickMotion`.
    sticks.AddGetter("GetPositionTouchStickMotionXYUnclamp", "{0}.StickMotion.XY", [](Stick& stick) { return ToVector3(stick.StickRawMotion()); });
    sticks.AddGetter("GetPositionTouchStickMotionXZ", "{0}.StickMotion.XZ", [](Stick& stick) { return OnGround(stick.StickMotion()); });
    sticks.AddGetter("GetPositionTouchStickMotionXZUnclamp", "{0}.StickMotion.XZ", [](Stick& stick) { return OnGround(stick.StickRawMotion()); });
    sticks.AddGetter("GetSceneObjectTouchStickArrow", "{0}.Arrow", [](Stick& stick) { return ObjectOf(stick.Arrow()); });
    sticks.AddGetter("GetSceneObjectTouchStickHandle", "{0}.Handle", [](Stick& stick) { return ObjectOf(stick.Handle()); });
    sticks.AddGetter("GetSceneObjectTouchStickSurface", "{0}.Suface", [](Stick& stick) { return ObjectOf(stick.Surface()); });
    types.Add<GetDecimalTouchStickMagnitude>();
    // The lock is read from the concrete analog stick and not through the interface, so this row
    // needs a table of its own.
    NodesOf<ControlTypeAnalogStick>(types).AddGetter("GetBoolTouchIsStickHandleLocked", "is {0} Locked", &ControlTypeAnalogStick::IsLocked);
}

void AddWheelProperties(TypeRegistry& types) {
    auto wheels = NodesOf<Wheel>(types);
    wheels.AddGetter("GetDecimalTouchSteerAngle", "{0}.SteerAngle", &Wheel::SteerAngle);
    wheels.AddGetter("GetDecimalTouchSteerMotion", "{0}.SteerMotion", &Wheel::SteerMotion);
    wheels.AddGetter("GetSceneObjectTouchSteerWheel", "{0}.Wheel", [](Wheel& wheel) { return ObjectOf(wheel.Wheel()); });
    // `Sensitivity` is a data member, so a pointer to it is enough for both reading and writing.
    AddSetting(wheels, "SetDecimalTouchWheelSensitivity", "{0}.Steer.Sensitivity", &Wheel::Sensitivity);
}

void AddGestureProperties(TypeRegistry& types) {
    // A pointer to member can't reach one component of `PanSensitivity`, hence the lambdas. The
    // `float&` must be spelled out: by default a lambda would return a copy, and `AddSetting`
    // could not assign through it.
    const auto panSensitivityX = [](Gestures& pad) -> float& { return pad.PanSensitivity.x; };
    const auto panSensitivityY = [](Gestures& pad) -> float& { return pad.PanSensitivity.y; };
    auto pads = NodesOf<Gestures>(types);
    pads.AddGetter("GetDecimalTouchPanDeltaX", "{0}.PanDelta.X", [](Gestures& pad) { return pad.PanDelta.x; });
    pads.AddGetter("GetDecimalTouchPanDeltaY", "{0}.PanDelta.Y", [](Gestures& pad) { return pad.PanDelta.y; });
    pads.AddGetter("GetPositionTouchPanDeltaXY", "{0}.PanDelta.XY", [](Gestures& pad) { return ToVector3(pad.PanDelta); });
    pads.AddGetter("GetPositionTouchPanDeltaXZ", "{0}.PanDelta.XZ", [](Gestures& pad) { return OnGround(pad.PanDelta); });
    // The accessor that the setter rows below write through is used here just to read.
    pads.AddGetter("GetDecimalTouchPanSensitivityX", "{0}.Pan.Sensitivity.X", panSensitivityX);
    pads.AddGetter("GetDecimalTouchPanSensitivityY", "{0}.Pan.Sensitivity.Y", panSensitivityY);
    pads.AddGetter("GetDecimalTouchPinchDelta", "{0}.PinchDelta", &Gestures::PinchDelta);
    pads.AddGetter("GetDecimalTouchPinchScale", "{0}.PinchScale", &Gestures::PinchScale);
    pads.AddGetter("GetDecimalTouchPinchSensitivity", "{0}.Pinch.Sensitivity", &Gestures::PinchSensitivity);
    pads.AddGetter("GetDecimalTouchTwistAngle", "{0}.TwistAngle", &Gestures::TwistAngle);
    pads.AddGetter("GetDecimalTouchTwistDelta", "{0}.TwistDelta", &Gestures::TwistDelta);
    pads.AddGetter("GetDecimalTouchTwistSensitivity", "{0}.Twist.Sensitivity", &Gestures::TwistSensitivity);
    // X and Y are separate setters, so writing one leaves the other as it was; the pan sensitivity
    // instruction replaces both.
    AddSetting(pads, "SetDecimalTouchPanSensitivityX", "{0}.Pan.SensitivityX", panSensitivityX);
    AddSetting(pads, "SetDecimalTouchPanSensitivityY", "{0}.Pan.Sensitivity.Y", panSensitivityY);
    AddSetting(pads, "SetDecimalTouchPinchSensitivity", "{0}.Pinch.Sensitivity", &Gestures::PinchSensitivity);
    AddSetting(pads, "SetDecimalTouchTwistSensitivity", "{0}.Twist.Sensitivity", &Gestures::TwistSensitivity);
}

void AddSwipeProperties(TypeRegistry& types) {
    auto pads = NodesOf<Swipes>(types);
    pads.AddGetter("GetDecimalTouchSwipeAngle", "{0}.SwipeAngle", &Swipes::SwipeAngle);
    pads.AddGetter("GetDecimalTouchSwipeSignedAngle", "{0}.SwipeSignedAngle", &Swipes::SwipeSignedAngle);
    // Normalized, so the length of the swipe is lost and just its direction remains.
    pads.AddGetter("GetDirectionTouchSwipeDirection", "{0}.SwipeDirection", [](Swipes& pad) { return ToVector3(pad.SwipeDirection().Normalized()); });
}
// clang-format on

void AddUiProperties(TypeRegistry& types) {
    // Not made by `NodesOf`, since these nodes name an image in `m_Image` and involve no touch
    // control.
    NodeTable<Image> images(types, "m_Image");
    images.AddGetter("GetDecimalUIImageFillAmount", "{0} Fill Amount", &Image::FillAmount);
    // The amount is changed through a method, so the read and the write are passed separately
    // instead of through `AddSetting`.
    images.AddSetter("SetDecimalUIImageFillAmount", "{0} Fill Amount", &Image::FillAmount, &Image::SetFillAmount);
    types.Add<GetDecimalUICanvasScaleFactor>();
}

}  // namespace

void RegisterTouchProperties(TypeRegistry& types) {
    AddCommonProperties(types);
    AddStickProperties(types);
    AddWheelProperties(types);
    AddGestureProperties(types);
    AddSwipeProperties(types);
    AddUiProperties(types);
}

}  // namespace touch
