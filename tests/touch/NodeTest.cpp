/*
 * Builds scripting nodes for touch controls from JSON text, runs them, and compares what they
 * read, change or raise with expected text. A node is either bound to the newest control through
 * `@self`, so that `Self()` must be passed when it runs, or finds a control by the id "pad".
 * Triggers and button sources report through `Narrate` into `m_Story`, which `Story()` empties, so
 * the next check begins with a blank story. `Press`, `Move` and `Lift` run a frame themselves, and
 * that frame carries the finger on to the control and its listeners.
 */
#include "TouchTest.h"
#include "platform/scene/References.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/InputSource.h"
#include "platform/scripting/Setter.h"
#include "platform/scripting/Trigger.h"

namespace touch {
namespace {

class NodeTest : public TouchTest {
protected:
    // The quote that closes `type` is added here, so `fields` must be empty or begin with a comma:
    // type `X` with `, "m_A": 1` parses as `{"type": "X", "m_A": 1}`.
    template <class Node>
    static std::shared_ptr<Node> Make(const std::string& type, const std::string& fields = "") {
        std::shared_ptr<Node> node;
        FromJson(node, Json::Parse(R"({"type": ")" + type + '"' + fields + "}"), "node", LiveReferences());
        return node;
    }
    /// A node that is about the latest control, when it is run with `Self()`.
    template <class Node>
    static std::shared_ptr<Node> About(const std::string& type, const std::string& fields = "") {
        return Make<Node>(type, R"(, "m_TouchControl": "@self")" + fields);
    }
    // Reads `m_Control` at the moment of the call, so after another `AddControl` the helpers below
    // address the new control.
    Args Self() const { return m_Control->Owner(); }

    void Run(const std::string& type, const std::string& fields = "") { About<Instruction>(type, fields)->Run(Self()); }
    bool Check(const std::string& type) { return About<Condition>(type)->Run(Self()); }
    // Boxing the value and turning it into text lets getters of numbers, positions, objects and
    // strings share one table of expected results.
    std::string Get(const std::string& type, const std::string& fields = "") {
        return About<Getter>(type, fields)->GetBoxed(Self()).ToString();
    }

    /// A trigger on the control with the id "pad", which tells the story its word each time that it runs.
    Ref<Trigger> AddTrigger(const std::string& word, const std::string& event, const std::string& fields = "") {
        // Event types that start with `EventTouch` get a control field; others, such as
        // `EventInputOnDeviceChange`, get none. The control is named by id because the trigger
        // sits on an object of its own, where `@self` would not be the control.
        const std::string control = event.starts_with("EventTouch")
                                        ? R"(, "m_TouchControl": {"type": "GetSceneObjectTouchByID", "m_ID": "pad"})"
                                        : "";
        const auto trigger = Spawn(R"({"components": [{"type": "Trigger", "m_TriggerEvent": {"type": ")" + event + '"' +
                                   control + fields + "}}]}")
                                 ->GetComponent<Trigger>();
        Narrate(trigger->EventBeforeExecute, word);
        return trigger;
    }
    static constexpr const char* kPadId = R"(, "m_UniqueID": "pad")";
    static constexpr const char* kByPadId = R"(, "m_TouchControl": {"m_Option": "ByID", "m_ID": "pad"})";

    // The listeners are attached before `OnStartup`, so that nothing raised during startup is
    // missed. A button source is polled, and here the test itself hooks `OnUpdate` to the
    // `Animate` phase of the loop.
    std::shared_ptr<ButtonSource> StartButtonSource(const std::string& type, const std::string& fields) {
        const auto source = Make<ButtonSource>(type, fields);
        Narrate(source->EventStart, "start");
        Narrate(source->EventPerform, "perform");
        Narrate(source->EventCancel, "cancel");
        source->OnStartup();
        Engine::At(LoopPhase::Animate).Subscribe(source.get(), &ButtonSource::OnUpdate);
        return source;
    }
};

// Two fingers overlap in time. By default a press event counts the first finger down and a release
// event the last one up; `ForEachFinger` reports both presses.
TEST_F(NodeTest, EventsFilterFingersAndTaps) {
    Add<ControlTypePushButton>("", kPadId);
    AddTrigger("first", "EventTouchOnPress");
    AddTrigger("each", "EventTouchOnPress", R"(, "m_FilterFinger": "ForEachFinger")");
    AddTrigger("last", "EventTouchOnRelease");
    AddTrigger("hold", "EventTouchOnHold");
    AddTrigger("pan", "EventTouchOnPan");
    Press(0);
    Press(1);
    // Sixty frames of 2 units keep the fingers down long enough for a hold and move one by 120
    // units. The pan trigger still stays silent on this push button.
    Stroke(0, {2, 0}, 60);
    Lift(0);
    Lift(1);
    EXPECT_EQ(Story(), "first each each hold last ");

    // Silences the triggers of the first half, whose words would otherwise mix with those of the
    // taps.
    for (const auto& trigger : Scene::FindAll<Trigger>()) trigger->SetEnabled(false);
    AddTrigger("two", "EventTouchOnMultiTap");
    AddTrigger("threes", "EventTouchOnMultiTap", R"(, "m_TapCount": 3, "m_Continuous": true)");
    AddTrigger("never", "EventTouchOnMultiTap", R"(, "m_TapCount": 0, "m_Continuous": true)");
    // Seven taps hold one double tap for `two`, which does not start over, and two full runs of
    // three for the continuous `threes`, with one tap left over. A count of 0 matches nothing,
    // even when continuous.
    for (int tap = 0; tap < 7; ++tap) Tap();
    EXPECT_EQ(Story(), "two threes threes ");
}

// The triggers are spawned before a control with the id "pad" exists, so they have to pick it up
// when it appears. Switching one off and on again must leave a single subscription, or the tap
// would tell `waiting` twice.
TEST_F(NodeTest, AnEventWaitsForItsControlOnlyWhileItIsEnabled) {
    const auto waiting = AddTrigger("waiting", "EventTouchOnTap");
    AddTrigger("withdrawn", "EventTouchOnTap")->SetEnabled(false);
    waiting->SetEnabled(false);
    waiting->SetEnabled(true);
    // The controls without the id are stacked on the same spot, one made before the pad and one
    // after it, so waiting for just the next control to appear would bind to the wrong one.
    AddControl("");
    Add<ControlTypeDefaultNone>("", kPadId);
    AddControl("");
    Tap();
    EXPECT_EQ(Story(), "waiting ");
}

// Connecting the gamepad tells `any`; disconnecting it tells `any` and `unplugged`. The `pointer`
// trigger ignores both, although its list holds "gamepad" in lower case.
TEST_F(NodeTest, DeviceChangesAreFilteredByKindAndLayout) {
    AddTrigger("any", "EventInputOnDeviceChange");
    AddTrigger("pointer", "EventInputOnDeviceChange",
               R"(, "m_DeviceFilter": {"m_DeviceList": ["Pointer", "gamepad"]})");
    AddTrigger("unplugged", "EventInputOnDeviceChange", R"(, "m_ChangeFilter": ["Disconnected"])");
    Service<InputFeed>().ConnectGamepad(0);
    Service<InputFeed>().DisconnectGamepad(0);
    EXPECT_EQ(Story(), "any any unplugged ");

    const auto has = Make<Condition>("ConditionCommonHasTouchscreen"),
               simulates = Make<Condition>("ConditionCommonIsTouchSimulation");
    EXPECT_FALSE(has->Run({}) || simulates->Run({}));
    Make<Instruction>("InstructionEnableTouchSimulation")->Run({});
    // Switching simulation on adds a device that passes the filter as a "Pointer", which the real
    // gamepad did not.
    EXPECT_EQ(Story(), "any pointer ");
    EXPECT_TRUE(has->Run({}) && simulates->Run({}));
}

TEST_F(NodeTest, MagnitudesAreComparedAsSquaresWithATolerance) {
    const std::tuple<const char*, const char*, float, bool> cases[] = {
        {"[0.6, 0.8, 0]", "GreaterOrEqual", 1, true}, {"[0.5, 0.5, 0.5]", "GreaterOrEqual", 1, false},
        {"[1.0000003, 0, 0]", "Greater", 1, false},   {"[1.0000003, 0, 0]", "Equals", 1, true},
        {"[1.00001, 0, 0]", "Greater", 1, true},      {"[0.5, 0, 0]", "Less", -1, true},
        {"[0, 0, 0]", "Different", 0, false},         {"[0, 2, 0]", "LessOrEqual", 2, true},
    };
    for (const auto& [point, comparison, number, expected] : cases) {
        // In the format text, doubled braces stand for plain ones, and `{0}` to `{2}` take the
        // point, the comparison and the number.
        const auto condition =
            Make<Condition>("ConditionMathCompareMagnitude",
                            Format(R"(, "m_Point": {0}, "m_Magnitude": {{"m_Comparison": "{1}", "m_CompareTo": {2}}})",
                                   point, comparison, number));
        EXPECT_EQ(condition->Run({}), expected) << condition->Summary();
    }
}

// Writes the control type out as JSON before and after one instruction and lists the keys whose
// values differ. A setting changed by mistake therefore shows up as an extra word, and a missed
// one as a lacking word.
TEST_F(NodeTest, EachInstructionChangesItsOwnSettingsAndNoOther) {
    struct Case {
        const char *Kind, *Instruction, *Fields, *Changes;
    };
    // Rows with empty fields pin the defaults of the instruction, such as 60 for the wheel's dead
    // zone. `SetWheelDeadzone` on a swipe pad must change nothing, because the control is of
    // another kind. Steps of -2.5 end as -2. Some instructions write two settings: the handle's
    // dead zone also turns its override on.
    const Case cases[] = {
        {"AnalogStick", "IsStickSurfaceConstrain", "", "m_SConstrain=false "},
        {"AnalogStick", "IsStickSurfaceDynamic", R"(, "m_IsDynamic": true)", "m_SDynamic=true "},
        {"AnalogStick", "IsStickSurfaceReposition", R"(, "m_IsReposition": true)", "m_SReposition=true "},
        {"AnalogStick", "SetStickArrowOffset", R"(, "m_Offset": 15)", "m_ADegreeOffset=15 "},
        {"AnalogStick", "SetStickArrowSteps", R"(, "m_Steps": -2.5)", "m_ADirectionSteps=-2 "},
        {"AnalogStick", "SetStickArrowThreshold", "", "m_AThreshold=0.2 "},
        {"AnalogStick", "SetStickHandleAxis", R"(, "m_Axis": "YOnly")", R"(m_HAxis="YOnly" )"},
        {"AnalogStick", "SetStickHandleDeadzone", "", "m_HOverrideDeadzone=true m_HDeadzone=[0.125,0.925] "},
        {"SwipePad", "IsSwipeContinuous", "", "m_Continuous=true "},
        {"SwipePad", "SetSwipeMaxDuration", R"(, "m_MaxSwipeDuration": 2)", "m_MaxSwipeDuration=2 "},
        {"SwipePad", "SetSwipeMaxSampleDeviation", R"(, "m_MaxSampleDeviation": 2)", "m_MaxSampleDeviation=2 "},
        {"SwipePad", "SetSwipeMinDistance", R"(, "m_MinSwipeDistance": 2)", "m_MinSwipeDistance=2 "},
        {"SwipePad", "SetSwipeMinSampleDistance", R"(, "m_MinSampleDistance": 2)", "m_MinSampleDistance=2 "},
        {"SwipePad", "SetWheelDeadzone", "", ""},
        {"SteeringWheel", "SetWheelDeadzone", "", "m_Deadzone=60 "},
        {"SteeringWheel", "IsWheelRecenter", R"(, "m_IsRecenter": false)", "m_Recenter=false "},
        {"SteeringWheel", "SetWheelMaxAngle", R"(, "m_HasMaxAngle": false)", "m_HasMaxAngle=false m_MaxAngle=360 "},
        {"SteeringWheel", "SetWheelSensitivity", R"(, "m_Sensitivity": 2)", "m_Sensitivity=2 "},
        {"SteeringWheel", "SetWheelSnapAngle", R"(, "m_CanSnap": true, "m_SnapAngle": 5)",
         "m_CanSnap=true m_SnapAngle=5 "},
        {"GesturePad", "SetGesturePanSensitivity", R"(, "m_SensitivityY": 3)", "m_PanSensitivity=[1,3] "},
        {"GesturePad", "SetGesturePanThreshold", "", "m_PanThreshold=0.1 "},
        {"GesturePad", "SetGesturePinchSensitivity", R"(, "m_Sensitivity": 2)", "m_PinchSensitivity=2 "},
        {"GesturePad", "SetGesturePinchThreshold", R"(, "m_Threshold": 2)", "m_PinchThreshold=2 "},
        {"GesturePad", "SetGestureTwistSensitivity", R"(, "m_Sensitivity": 2)", "m_TwistSensitivity=2 "},
        {"GesturePad", "SetGestureTwistThreshold", R"(, "m_Threshold": 2)", "m_TwistThreshold=2 "},
    };
    for (const Case& test : cases) {
        AddControl(Format(R"("m_ControlType": "ControlType{0}")", test.Kind));
        EXPECT_TRUE(Check(Format("ConditionTouchIs{0}", test.Kind)));
        EXPECT_FALSE(Check("ConditionTouchIsDefaultNone"));
        const Json before = WritePolymorphic(&m_Control->ControlType());
        Run(Format("InstructionTouch{0}", test.Instruction), test.Fields);
        const Json after = WritePolymorphic(&m_Control->ControlType());
        std::string changes;
        // Keys come in the order in which the type writes them, not sorted, so a row with two
        // changes has to list them in that order.
        for (const std::string& key : after.Keys()) {
            if (after[key] != before[key]) changes += key + "=" + after[key].Dump() + " ";
        }
        EXPECT_EQ(changes, test.Changes) << test.Instruction;
    }
}

// The finger moves by (165, -220), which is 275 units long and reads as 5 unclamped, so one unit
// of motion is 55 units of travel. Unclamped motion is (3, -4); clamped to length 1 it is (0.6,
// -0.8), and the XZ getter puts the second number into z.
TEST_F(NodeTest, PropertiesAndConditionsReadAHeldStick) {
    Add<ControlTypeAnalogStick>("", kPadId);
    Press(0);
    // This is 20 units below the edge of the 400-unit square, yet the finger stays with the
    // control: the count remains 1. On the screen it is at 640 + 165 = 805 and 360 - 220 = 140.
    Move(0, {165, -220});
    // Questions without an answer give a neutral value instead of failing: index -1 gives a zero
    // position, a stick without an arrow gives "(none)", and a pinch scale asked of a stick gives
    // 0.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"GetDecimalTouchStickMagnitude", "", "1"},
        {"GetDecimalTouchStickMagnitude", R"(, "m_Unclamped": true)", "5"},
        {"GetPositionTouchStickMotionXZ", "", "(0.6, 0, -0.8)"},
        {"GetPositionTouchStickMotionXYUnclamp", "", "(3, -4, 0)"},
        {"GetPositionTouchFingerScreen", "", "(805, 140, 0)"},
        {"GetPositionTouchFingerScreen", R"(, "m_Index": -1)", "(0, 0, 0)"},
        {"GetPositionTouchFingerWorld", "", "(0, 0, 0)"},
        {"GetDecimalTouchFingerCount", "", "1"},
        {"GetSceneObjectTouchStickHandle", "", "Handle"},
        {"GetSceneObjectTouchStickArrow", "", "(none)"},
        {"GetStringTouchUniqueID", "", "pad"},
        {"GetDecimalTouchPinchScale", "", "0"},
    };
    for (const auto& [getter, fields, value] : cases) EXPECT_EQ(Get(getter, fields), value) << getter << fields;

    // Has to come before the instructions below, since making the control not interactable ends
    // the press.
    EXPECT_TRUE(Check("ConditionTouchIsPressing"));
    Run("InstructionTouchIsStickHandleLocked", R"(, "m_IsLocked": true)");
    Run("InstructionTouchIsInteractable", R"(, "m_IsInteractable": false)");
    Run("InstructionTouchChangeUniqueId");
    EXPECT_TRUE(Check("ConditionTouchIsStickHandleLocked"));
    EXPECT_FALSE(Check("ConditionTouchIsPressing") || Check("ConditionTouchIsInteractable"));
    // After the change the old id must find nothing and the new one must find the same control, so
    // the lookup follows the id.
    EXPECT_FALSE(TouchControl::GetControlByID("pad"));
    EXPECT_EQ(TouchControl::GetControlByID(Get("GetStringTouchUniqueID")), m_Control);
}

// Setting x to 2 must leave y at 1. The wheel setter is aimed at a gesture pad and must not
// disturb it.
TEST_F(NodeTest, SettersWriteOneNumber) {
    auto& pad = Add<ControlTypeGesturePad>();
    About<Setter>("SetDecimalTouchPanSensitivityX")->SetBoxed(2, Self());
    About<Setter>("SetDecimalTouchWheelSensitivity")->SetBoxed(9, Self());
    EXPECT_EQ(pad.PanSensitivity, (Vector2{2, 1}));
    EXPECT_EQ(Get("GetDecimalTouchPanSensitivityX"), "2");

    // This object has an image but no canvas, for which the scale factor reads as 1. The nodes use
    // `Make` because their `@self` stands for an image or a canvas, not for a touch control.
    const Args bar = *Spawn(R"({"components": [{"type": "Image"}]})");
    Make<Setter>("SetDecimalUIImageFillAmount", R"(, "m_Image": "@self")")->SetBoxed(0.25, bar);
    EXPECT_EQ(Make<Getter>("GetDecimalUIImageFillAmount", R"(, "m_Image": "@self")")->GetBoxed(bar), Value(0.25));
    EXPECT_EQ(Make<Getter>("GetDecimalUICanvasScaleFactor", R"(, "m_Canvas": "@self")")->GetBoxed(bar), Value(1));
}

// The bar in each story marks the lift: words before it were told while the finger was down, words
// after it once it was up. `Timeout` performs at the release by default and, in the mode
// `OnTimeout`, while still held. After 18 frames it cancels, after 42 it performs, so its limit
// lies between them.
TEST_F(NodeTest, DeviceButtonSourcesFollowTheLengthOfThePress) {
    struct Case {
        const char *Source, *Fields;
        int Frames;
        const char* Story;
    };
    const Case cases[] = {
        {"Press", "", 3, "start perform | "},
        {"Release", "", 3, "| start perform "},
        {"WhilePressing", "", 2, "start perform perform | perform "},
        {"Timeout", "", 18, "start | cancel "},
        {"Timeout", "", 42, "start | perform "},
        {"Timeout", R"(, "m_Mode": "OnTimeout")", 18, "start | cancel "},
        {"Timeout", R"(, "m_Mode": "OnTimeout")", 42, "start perform | "},
    };
    Add<ControlTypePushButton>(SendingToJump());
    for (const Case& test : cases) {
        const auto source = StartButtonSource(Format("InputValueButtonTouchDevice{0}", test.Source),
                                              R"(, "m_Value": {"m_Name": "jump"})" + std::string(test.Fields));
        Press(0);
        RunFrames(test.Frames);
        m_Story += "| ";
        Lift(0);
        // Gives the release time to pass through the device to the source before the story is
        // read.
        RunFrames(2);
        EXPECT_EQ(Story(), test.Story) << test.Source << test.Fields;
    }
}

// The second `OnStartup` must not subscribe again, or the first tap would tell its words twice.
// After the id changes, a search for "pad" finds nothing, so `OnDispose` has to let go of the
// control it holds rather than look it up; otherwise the second tap would still be heard.
TEST_F(NodeTest, AButtonSourceLetsGoOfItsControlEvenAfterAnIdChange) {
    Add<ControlTypePushButton>("", kPadId);
    const auto source = StartButtonSource("InputValueButtonTouchButtonPress", kByPadId);
    source->OnStartup();
    Tap();
    m_Control->ChangeUniqueID("other");
    source->OnDispose();
    Tap();
    EXPECT_EQ(Story(), "start perform ");
}

TEST_F(NodeTest, AValueSourceKeepsItsControlWhileThatLives) {
    const auto motion = Make<Vector2Source>("InputValueVector2TouchStickMotion", kByPadId);
    // No control exists yet, and the source falls back to 1, the scale of fingers that have not
    // moved.
    EXPECT_EQ(Make<FloatSource>("InputValueFloatTouchPinchScale", kByPadId)->Read(), 1);
    Add<ControlTypeAnalogStick>("", kPadId);
    const auto first = m_Control;
    Press(0, {100, 0});
    RunFrames();
    EXPECT_EQ(motion->Read(), Vector2::Right);
    // From here on "pad" names another stick, which is pushed up, while finger 0 still holds the
    // first one to the right. The source must stay with the control it found and search by id
    // again only once that one is destroyed.
    first->ChangeUniqueID("old");
    Add<ControlTypeAnalogStick>("", kPadId);
    Press(1, {0, 100});
    RunFrames();
    EXPECT_EQ(motion->Read(), Vector2::Right);
    Destroy(first);
    RunFrames();
    EXPECT_EQ(motion->Read(), Vector2::Up);
}

// The source reads the device, so it can start before there is a control to send to it. Disposal
// makes it read zero although the finger is still down, and a restart gives the held value back
// without another frame.
TEST_F(NodeTest, AnActionSourceCanBeStartedAgainAfterItsDisposal) {
    const auto source = Make<Vector2Source>("InputValueVector2TouchDevice", R"(, "m_Value": {"m_Name": "movestick"})");
    source->OnStartup();
    Add<ControlTypeAnalogStick>(
        SendingTo(R"({"type": "ControlPathVector2TouchDevice", "m_Vector": {"m_Name": "movestick"}})"));
    Press(0, {100, 0});
    RunFrames(2);
    EXPECT_EQ(source->Read(), Vector2::Right);
    source->OnDispose();
    EXPECT_EQ(source->Read(), Vector2::Zero);
    source->OnStartup();
    EXPECT_EQ(source->Read(), Vector2::Right);
}

// Titles and menu categories are looked up by type name. The two are separate texts: the title
// "Gamepad D-pad X" goes with the category "Gamepad/D-pad X".
TEST_F(NodeTest, DesignersFindSourcesAndPathsUnderTheirTitles) {
    struct Case {
        const char *Source, *Title, *Category;
    };
    const Case cases[] = {
        {"InputValueButtonTouchButtonRelease", "Button Release", "Dedidez/Push Button/Button Release"},
        {"InputValueButtonTouchDeviceWhilePressing", "Dedidez Device While Pressing", "Dedidez/Device While Pressing"},
        {"InputValueVector2TouchStickMotion", "Stick Motion", "Dedidez/Analog Stick/Stick Motion"},
        {"InputValueVector2TouchPinchScale", "Pinch Delta", "Dedidez/Gesture Pad/Pinch Delta"},
        {"InputValueFloatTouchPinchScale", "Pinch Scale", "Dedidez/Gesture Pad/Pinch Scale"},
        {"InputValueVector2GamepadDPad", "Gamepad D-Pad", "Gamepad/Gamepad D-Pad"},
        {"ControlPathAxisGamepadDpadX", "Gamepad D-pad X", "Gamepad/D-pad X"},
        {"ControlPathButtonKeyboardKey", "Keyboard Key", "Keyboard/Key"},
        {"ControlPathVector2TouchDevice", "Dedidez Device", "Dedidez Device"},
    };
    for (const Case& test : cases) {
        const TypeInfo* type = TypeRegistry::Get().Find(test.Source);
        // An assertion rather than an expectation, because the next line reads through the
        // pointer.
        ASSERT_TRUE(type) << test.Source;
        EXPECT_EQ(type->Title + " in " + type->Category, std::string(test.Title) + " in " + test.Category);
    }

    // Only the ends of the titles are compared, so the wording before them is free. Setting just
    // the maximum keeps the default minimum of 0.125. The wheel's title can be made even though
    // the control is a stick.
    AddControl(R"("m_ControlType": "ControlTypeAnalogStick")");
    const std::string deadzone =
        About<Instruction>("InstructionTouchSetStickHandleDeadzone", R"(, "m_Max": 0.5)")->Title();
    EXPECT_TRUE(deadzone.ends_with(" Deadzone = (0.125, 0.5)")) << deadzone;
    const std::string angle = About<Instruction>("InstructionTouchSetWheelMaxAngle")->Title();
    EXPECT_TRUE(angle.ends_with(" Max Angle = True")) << angle;
}

}  // namespace
}  // namespace touch
