/*
 * Builds the layouts of the standard devices, each of which says where every control lies in the
 * device's packed state. A Packer appends controls in call order and keeps a running bit count, so
 * a control's place depends on all those added before it. Inserting, resizing or reordering a
 * control therefore moves the ones behind it.
 */
#include "platform/input/StandardLayouts.h"

#include "platform/input/InputDevice.h"

namespace platform {
namespace {

/// Lays controls out one behind the other. Those that hold floats come first, so that they start on whole bytes.
template <class Device>
class Packer {
public:
    explicit Packer(std::string stateFormat, std::vector<std::string> baseLayouts = {})
        : m_Layout{std::string(Device::kLayout), std::string(Device::kLayout), std::move(stateFormat),
                   std::move(baseLayouts),
                   []() -> std::unique_ptr<InputDevice> { return std::make_unique<Device>(); }} {}

    Packer& Add(std::string_view name, const char* layout, int sizeInBits) {
        // Splits the running count into a whole byte and a bit within it. On the gamepad two
        // sticks and two triggers fill 192 bits, so the dpad starts at byte 24, bit 0, and the
        // first button after its 4 bits at byte 24, bit 4.
        m_Layout.AddControl({std::string(name), "", layout, m_Bits / 8, m_Bits % 8, sizeInBits});
        m_Bits += sizeInBits;
        return *this;
    }

    template <class Button>
    Packer& AddButtons(Button first, Button last) {
        // Takes in both ends and gives one bit to each value between them, so the order of the
        // enumerators is the order of the bits.
        for (int i = int(first); i <= int(last); ++i) Add(ControlName(Button(i)), "Button", 1);
        return *this;
    }

    // Adds a name for two existing buttons and takes no bits of its own: "shift" stands for
    // "leftshift" or "rightshift".
    Packer& AddEitherSide(const std::string& name) {
        m_Layout.EitherButtons.push_back({name, "left" + name, "right" + name});
        return *this;
    }

    // Moves the layout out, so a packer can build only once.
    InputLayout Build() { return std::move(m_Layout); }

private:
    InputLayout m_Layout;
    int m_Bits = 0;
};

}  // namespace

std::vector<InputLayout> StandardLayouts() {
    return {
        Packer<Keyboard>("KEYS")
            .AddButtons(Key::Space, Key::ImeSelected)
            .AddEitherSide("shift")
            .AddEitherSide("ctrl")
            .AddEitherSide("alt")
            .Build(),
        Packer<Mouse>("MOUS", {"Pointer"})
            .Add("position", "Vector2", 64)
            .Add("delta", "Delta", 64)
            .Add("scroll", "Delta", 64)
            .AddButtons(MouseButton::Left, MouseButton::Back)
            .Build(),
        Packer<Gamepad>("GPAD")
            .Add("leftStick", "Stick", 64)
            .Add("rightStick", "Stick", 64)
            .Add("leftTrigger", "Button", 32)
            .Add("rightTrigger", "Button", 32)
            .Add("dpad", "Dpad", 4)
            .AddButtons(GamepadButton::North, GamepadButton::Select)
            .Build(),
        Packer<Touchscreen>("TSCR", {"Pointer"}).Add("position", "Vector2", 64).Add("press", "Button", 1).Build(),
        Packer<Accelerometer>("ACCL", {"Sensor"}).Add("acceleration", "Vector3", 96).Build(),
    };
}

}  // namespace platform
