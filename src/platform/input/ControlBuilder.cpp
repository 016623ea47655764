/*
 * Turns a device's layout into a flat list of controls, each with an encoding and a range of bits
 * in the device's state. The layout's controls are added in order, then the either buttons, and
 * last the state buffer is sized to hold them. Composite layouts add a control for the whole and
 * then its parts under longer names, so a stick brings its axes and four direction buttons along.
 * Each control is created in Add, which appends it to the device's list.
 */
#include "platform/input/ControlBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kFloatBits = 32;
constexpr int kDpadBits = 4;

}  // namespace

void ControlBuilder::Build(InputDevice& device) {
    ControlBuilder builder(device);
    for (const auto& item : device.Layout().Controls) builder.AddControl(item);
    // Either buttons come last because they look up both of their sides by name among the controls
    // that already exist.
    for (const auto& item : device.Layout().EitherButtons) builder.AddEither(item);

    int bits = 0;
    // The furthest end counts, not the sum of the sizes, because a whole and its parts share the
    // same bits. The division below rounds up to full bytes: 33 bits take 5.
    for (const auto& control : device.m_Controls)
        bits = Max(bits, control->Place().BitOffset + control->Place().SizeInBits);
    device.m_State.resize((bits + 7) / 8);
    device.m_Reported = device.MakeStateEvent();
}

void ControlBuilder::AddControl(const InputLayout::Control& item) {
    const int at = item.ByteOffset * 8 + item.BitOffset;
    // An entry without a layout creates nothing. It moves a control that an earlier entry made,
    // such as one axis of a stick, so it has to follow that entry; only the bit offset changes. If
    // no control has the name, the code runs on and ends in the exception for an unknown layout.
    if (InputControl* part = item.Layout.empty() ? Find(item.Name) : nullptr) {
        part->m_Field.BitOffset = at;
        return;
    }
    // A size given in the layout wins over the usual one. Only buttons and axes ask for it;
    // vectors, sticks and dpads have fixed sizes.
    const auto field = [&](int usualBits) { return Field{at, item.SizeInBits > 0 ? item.SizeInBits : usualBits}; };
    const auto add = [&]() -> InputControl& {
        if (item.Layout == "Button") return AddButton(item.Name, Encoding::Number, field(1));
        if (item.Layout == "Axis") return Add(item.Name, Encoding::Number, field(kFloatBits));
        if (item.Layout == "Vector2") return AddVector(item.Name, at, 2);
        if (item.Layout == "Vector3") return AddVector(item.Name, at, 3);
        if (item.Layout == "Stick" || item.Layout == "Delta") return AddStick(item.Name, at, item.Layout == "Delta");
        if (item.Layout == "Dpad") return AddDpad(item.Name, at);
        throw std::invalid_argument("The control \"" + item.Name + "\" has the unknown layout \"" + item.Layout + '"');
    };
    add().m_DisplayName = item.DisplayName.empty() ? item.Name : item.DisplayName;
}

void ControlBuilder::AddEither(const InputLayout::EitherButton& item) {
    AddButton(item.Name, Encoding::Either, {}).m_Parts = {&m_Device.Control(item.First),
                                                          &m_Device.Control(item.Second)};
}

InputControl& ControlBuilder::AddVector(const std::string& name, int bitOffset, int axisCount) {
    InputControl& vector = Add(name, Encoding::Vector, {bitOffset, axisCount * kFloatBits});
    vector.m_AxisCount = axisCount;
    for (int axis = 0; axis < axisCount; ++axis) {
        // Axes lie one after the other: a Vector3 at bit 64 has x at 64, y at 96 and z at 128.
        const Field field{bitOffset + axis * kFloatBits, kFloatBits};
        vector.m_Parts.push_back(&Add(name + '/' + "xyz"[axis], Encoding::Number, field));
    }
    return vector;
}

InputControl& ControlBuilder::AddStick(const std::string& name, int bitOffset, bool isDelta) {
    // Taken before anything is added, so that the loop at the end marks all seven controls of the
    // stick: the vector, its two axes and the four buttons.
    const size_t first = m_Device.m_Controls.size();
    InputControl& stick = AddVector(name, bitOffset, 2);
    // The buttons reuse the bits of the axes and take no state of their own: up and down are the
    // two halves of y, left and right those of x.
    const Field x = stick.m_Parts[0]->Place(), y = stick.m_Parts[1]->Place();
    AddButton(name + "/up", Encoding::PositiveHalf, y);
    AddButton(name + "/down", Encoding::NegativeHalf, y);
    AddButton(name + "/left", Encoding::NegativeHalf, x);
    AddButton(name + "/right", Encoding::PositiveHalf, x);
    for (const auto& control : std::span(m_Device.m_Controls).subspan(first)) control->m_IsDelta = isDelta;
    return stick;
}

InputControl& ControlBuilder::AddDpad(const std::string& name, int bitOffset) {
    // Fixed before the loop moves bitOffset on, so that the whole and both axes start at the first
    // of the four bits.
    const Field whole{bitOffset, kDpadBits};
    InputControl& dpad = Add(name, Encoding::Directions, whole);
    dpad.m_AxisCount = 2;
    for (const char* direction : {"/up", "/down", "/left", "/right"}) {
        dpad.m_Parts.push_back(&AddButton(name + direction, Encoding::Number, {bitOffset++, 1}));
    }
    // The indexes follow the order of the loop above: 0 up, 1 down, 2 left, 3 right. Both pairs
    // put left or down first and right or up second.
    Add(name + "/x", Encoding::Difference, whole).m_Parts = {dpad.m_Parts[2], dpad.m_Parts[3]};
    Add(name + "/y", Encoding::Difference, whole).m_Parts = {dpad.m_Parts[1], dpad.m_Parts[0]};
    return dpad;
}

InputControl& ControlBuilder::AddButton(std::string name, Encoding encoding, Field field) {
    InputControl& button = Add(std::move(name), encoding, field);
    button.m_IsButton = true;
    return button;
}

InputControl& ControlBuilder::Add(std::string name, Encoding encoding, Field field) {
    // Each control has its own allocation, so this reference and the pointers in m_Parts stay
    // valid while the list grows.
    InputControl& control = *m_Device.m_Controls.emplace_back(std::make_unique<InputControl>());
    control.m_Device = &m_Device;
    // Copies the name, so it has to come before the move on the next line.
    control.m_DisplayName = name;
    control.m_Name = std::move(name);
    control.m_Encoding = encoding;
    control.m_Field = field;
    return control;
}

InputControl* ControlBuilder::Find(std::string_view name) const {
    const auto found = std::ranges::find(m_Device.m_Controls, name, &InputControl::m_Name);
    return found == m_Device.m_Controls.end() ? nullptr : found->get();
}

}  // namespace platform
