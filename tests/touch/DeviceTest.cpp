/*
 * Checks the virtual devices that controls write to: how the layout is packed, when a device is
 * created and removed, how values sent in one update combine, and which input each path names.
 * Some tests restart the engine with other settings, as the layout is built at start-up; others
 * drive the simulation objects directly. Those are enabled before they send, and the device goes
 * with the last one that is disabled.
 */
#include "TouchTest.h"
#include "touch/device/TouchDevice.h"
#include "touch/settings/GeneralRepository.h"

namespace touch {
namespace {

class DeviceTest : public TouchTest {
protected:
    void StartWith(const std::string& settings) {
        // Provided before the restart, since the new engine registers the layout as it starts.
        Provide("settings/touch.general", settings);
        Restart();
    }
    void StartWithControls(const std::string& list) {
        StartWith(R"({"m_DeviceBuilder": {"m_InputControls": [)" + list + "]}}");
    }

    /// "name@byte.bit" of each control in the layout.
    static std::string Offsets() {
        std::string text;
        for (const auto& control : Input().FindLayout("dedidez")->Controls) {
            text += Format("{0}@{1}.{2} ", control.Name, control.ByteOffset, control.BitOffset);
        }
        return text;
    }

    template <class Simulation>
    static Simulation To(const std::string& path) {
        Simulation simulation;
        // path is JSON text: a quoted type name, or an object when the path has fields of its own.
        FromJson(simulation, Json::Object({{"m_ControlPath", Json::Parse(path)}}));
        return simulation;
    }
    static InputSimulateButton ToDeviceButton(const std::string& name) {
        return To<InputSimulateButton>(R"({"type": "ControlPathButtonTouchDevice", "m_Button": {"m_Name": ")" + name +
                                       "\"}}");
    }
};

TEST_F(DeviceTest, ControlsArePackedLargestFirst) {
    // Three vectors of 8 bytes each come first; the five buttons take one bit each and share byte
    // 24.
    EXPECT_EQ(
        Offsets(),
        "movestick@0.0 lookdelta@8.0 zoomdelta@16.0 interact@24.0 crouch@24.1 jump@24.2 sprint@24.3 attack@24.4 ");
    EXPECT_EQ(GeneralRepository::Get()->DeviceBuilder().m_List[5]->Title(),
              "[Button] Jump     <i><color=#808080ff>path: <Dedidez>/jump     sizeInBits: 1");

    StartWithControls(R"("InputControlButton", "InputControlDpad", {"type": "InputControlDelta", "m_IsEnabled": false},
                         "InputControlAxis", {"type": "InputControlDpad", "m_Name": "hat"})");
    // The axis takes 4 bytes, the two pads take 4 bits each in byte 4, and the button, first in
    // the list, comes last. Pads of equal size keep the list's order, and the disabled delta has
    // no place.
    EXPECT_EQ(Offsets(),
              "axis@0.0 dpad@4.0 dpad/up@4.0 dpad/down@4.1 dpad/left@4.2 dpad/right@4.3 "
              "hat@4.4 hat/up@4.4 hat/down@4.5 hat/left@4.6 hat/right@4.7 button@5.0 ");
    Service<InputFeed>().Set("<Dedidez>/hat", Vector2::Left);
    EXPECT_EQ(Sent("<Dedidez>/hat/x"), -1);
    // hat/left is bit 6 of byte 4, and 1 << 6 is 0x40.
    EXPECT_EQ(TouchDevice::current()->State()[4], 0x40);
}

TEST_F(DeviceTest, AnEmptyListOrANamelessControlRegistersNoLayout) {
    StartWithControls(R"({"type": "InputControlButton", "m_Name": ""})");
    EXPECT_TRUE(TakeLog("has no name"));
    EXPECT_EQ(Input().FindLayout("Dedidez"), nullptr);
    StartWithControls("");
    Add<ControlTypePushButton>(SendingToJump());
    // The device cannot be made without a layout, but the control stays usable: the tap below must
    // do no harm.
    EXPECT_TRUE(TakeLog("Could not create a virtual device with layout 'Dedidez'"));
    EXPECT_TRUE(TakeLog("unknown device layout"));
    Tap();
}

TEST_F(DeviceTest, TheScaleFactorFollowsItsMode) {
    struct Case {
        const char* Settings;
        int Width, Height;
        float Dpi, Factor;
    };
    // By default the results fit reference width over screen width: 1280 / 1920 is 0.667 and 1280
    // / 1080 is 1.185. A reference width of 0 leaves the height, 720 / 1440 = 0.5, and two zeros
    // give 0. ScaledPixel divides 96 by the density, 96 / 480 = 0.2, and gives 1 when the density
    // is 0.
    const Case cases[] = {
        {"{}", 1920, 1080, 96, 0.6666667f},
        {"{}", 1080, 1920, 96, 1.1851852f},
        {R"({"m_ReferenceResolution": [0, 720]})", 1920, 1440, 96, 0.5f},
        {R"({"m_ReferenceResolution": [0, 0]})", 1920, 1080, 96, 0},
        {R"({"m_ScaleMode": "ScaledPixel"})", 1920, 1080, 480, 0.2f},
        {R"({"m_ScaleMode": "ScaledPixel"})", 1920, 1080, 0, 1},
        {R"({"m_ScaleMode": "ScreenPixel"})", 1920, 1080, 480, 1},
    };
    for (const Case& test : cases) {
        GeneralRepository settings;
        FromJson(settings, Json::Parse(test.Settings));
        Screen::SetSize(test.Width, test.Height);
        Screen::SetDpi(test.Dpi);
        EXPECT_FLOAT_EQ(settings.ScaleFactor(), test.Factor) << test.Settings;
    }
}

TEST_F(DeviceTest, WithoutSettingsGesturesAreMeasuredInPixels) {
    Options.ContentFolder = Options.DataFolder;
    Restart();
    ASSERT_FALSE(GeneralRepository::Get());
    auto& pad = Add<ControlTypeGesturePad>();
    Press(0);
    Move(0, {10, 0});
    EXPECT_EQ(pad.PanDelta, (Vector2{10, 0}));
}

TEST_F(DeviceTest, TheDeviceLivesFromItsFirstInputToItsLast) {
    auto jump = ToDeviceButton("jump"), crouch = ToDeviceButton("crouch");
    jump.OnEnabled();
    crouch.OnEnabled();
    ASSERT_EQ(Input().Devices().size(), 1u);
    EXPECT_EQ(TouchDevice::current()->Name(), "Dedidez Device");
    EXPECT_TRUE(TouchDevice::current()->HasUsage("Virtual"));

    jump.SendValueToControl(1);
    // jump is queued but not yet read when it is disabled. Both inputs share one event, so its 1
    // has to be taken back while crouch's value still goes out.
    jump.OnDisabled();
    crouch.SendValueToControl(1);
    EXPECT_EQ(Sent("<Dedidez>/jump"), 0) << "a value that was only queued must not stay in the shared event";
    EXPECT_EQ(Sent("<Dedidez>/crouch"), 1);
    crouch.OnDisabled();
    EXPECT_EQ(TouchDevice::current(), nullptr);
    EXPECT_TRUE(Input().Devices().empty());
}

TEST_F(DeviceTest, ValuesSentInOneUpdateAreMerged) {
    auto one = ToDeviceButton("jump"), other = ToDeviceButton("jump");
    auto left = To<InputSimulateVector2>(R"("ControlPathVector2GamepadLeftStick")"), right = left;
    for (auto* button : {&one, &other}) button->OnEnabled();
    for (auto* stick : {&left, &right}) stick->OnEnabled();
    EXPECT_EQ(Input().Current<Gamepad>()->Name(), "Dedidez Gamepad");

    one.SendValueToControl(1);
    other.SendValueToControl(0);
    left.SendValueToControl({0.6f, 0});
    right.SendValueToControl({0.6f, 0});
    // For buttons the later value wins, while vectors add up without a limit: 0.6 + 0.6 gives 1.2.
    // The sum starts from nothing in the next update, so 0.5 alone gives 0.5.
    EXPECT_EQ(Sent("<Dedidez>/jump"), 0);
    EXPECT_EQ(Sent("<Gamepad>/leftStick/x"), 1.2f);
    one.SendValueToControl(0);
    other.SendValueToControl(1);
    left.SendValueToControl({0.5f, 0});
    EXPECT_EQ(Sent("<Dedidez>/jump"), 1);
    EXPECT_EQ(Sent("<Gamepad>/leftStick/x"), 0.5f);
}

TEST_F(DeviceTest, AMissingOrMismatchedControlLeavesNoDeviceBehind) {
    // "fly" is not in the layout, and "movestick" is, but holds a vector, which a button cannot
    // write. Sending after the failed start must do nothing.
    for (const std::string name : {"fly", "movestick"}) {
        auto button = ToDeviceButton(name);
        button.OnEnabled();
        button.SendValueToControl(1);
        EXPECT_TRUE(TakeLog("Cannot find control with path '<Dedidez>/" + name + "' on 'Dedidez' device"));
        EXPECT_TRUE(Input().Devices().empty());
    }
}

TEST_F(DeviceTest, ButtonPathsSpellTheirChoice) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("ControlPathButtonGamepadButton")", "<Gamepad>/buttonSouth"},
        {R"({"type": "ControlPathButtonGamepadButton", "m_Button": "RightTrigger"})", "<Gamepad>/rightTrigger"},
        {R"({"type": "ControlPathButtonGamepadRightStick", "m_RightStick": "Left"})", "<Gamepad>/rightStick/left"},
        {R"({"type": "ControlPathButtonKeyboardKey", "m_Key": "F12"})", "<Keyboard>/f12"},
        {R"({"type": "ControlPathButtonMouseButton", "m_Button": "Back"})", "<Mouse>/backButton"},
        {R"({"type": "ControlPathButtonMouseScroll", "m_Scroll": "Down"})", "<Mouse>/scroll/down"},
    };
    for (const auto& [description, path] : cases) {
        auto button = To<InputSimulateButton>(description);
        button.OnEnabled();
        button.SendValueToControl(1);
        EXPECT_EQ(Sent(path), 1) << description;
        button.OnDisabled();
    }
}

TEST_F(DeviceTest, EveryPathNamesAControlOfItsKind) {
    const auto check = [&]<class Family>(int axisCount, size_t kinds) {
        const auto types = TypeRegistry::Get().DerivedFrom(TypeOf<Family>());
        // A new path type changes its family's count, so the numbers passed below have to follow.
        EXPECT_EQ(types.size(), kinds);
        for (const TypeInfo* type : types) {
            const std::string path = std::static_pointer_cast<Family>(type->Create())->ControlPath();
            // A path that is blank in a new object passes; the others must name a control with one
            // axis, or two for a vector.
            EXPECT_TRUE(path.empty() || Input().CheckPath(path) == axisCount) << type->Name;
        }
    };
    check.operator()<ControlPathButton>(1, 8);
    check.operator()<ControlPathAxis>(1, 11);
    check.operator()<ControlPathVector2>(2, 8);
}

}  // namespace
}  // namespace touch
