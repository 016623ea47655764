/*
 * Turns the designer's list of controls into one packed state layout and registers it with the
 * input system, which gets a factory for the device from it. BuildDeviceLayout owns a running byte
 * and bit offset and hands both by reference to each enabled control in turn. Each control adds
 * itself at that place and moves the offsets on, so the order of the calls decides where its bits
 * lie.
 */
#include "touch/device/DeviceBuilder.h"

#include <algorithm>

#include "platform/input/InputSystem.h"
#include "touch/device/TouchDevice.h"

namespace touch {
namespace {

// Keeps bitOffset within 0 to 7 and carries whole bytes over: from byte 8, bit 6, four more bits
// give byte 9, bit 2. The byte line must come first, because it needs the old bitOffset.
void Advance(int& byteOffset, int& bitOffset, int bits) {
    byteOffset += (bitOffset + bits) / 8;
    bitOffset = (bitOffset + bits) % 8;
}

}  // namespace

void TInputControl::Describe(TypeBuilder<TInputControl>& type) {
    type.Base<PolymorphicItem>()
        .Field("m_Name", &TInputControl::m_Name)
        .Field("m_DisplayName", &TInputControl::m_DisplayName);
}

std::string TInputControl::Title() const {
    return Format("[{0}] {1}     <i><color=#808080ff>{2}{3}", Layout(), m_DisplayName.empty() ? m_Name : m_DisplayName,
                  m_Name.empty() ? "" : "path: " + TouchDevice::PathOf(m_Name),
                  Format("     sizeInBits: {0}", ControlSizeInBits()));
}

void TInputControl::AddControlToBuilder(InputLayout& builder, int& byteOffset, int& bitOffset) const {
    const bool isWholeBytes = ControlSizeInBits() % 8 == 0;
    // Whole-byte controls start on a byte boundary; at bit 3 this skips 5 bits.
    if (isWholeBytes && bitOffset > 0) Advance(byteOffset, bitOffset, 8 - bitOffset);
    builder.AddControl({m_Name, m_DisplayName, m_Kind.Layout, byteOffset, bitOffset, ControlSizeInBits()});
    // A D-pad does not advance here: its four directions lie on the same bits as the D-pad itself,
    // and their one-bit steps add up to its size.
    if (Layout() != kDpadKind.Layout) return Advance(byteOffset, bitOffset, ControlSizeInBits());

    for (const char* direction : {"/up", "/down", "/left", "/right"}) {
        builder.AddControl({.Name = m_Name + direction, .ByteOffset = byteOffset, .BitOffset = bitOffset});
        Advance(byteOffset, bitOffset, 1);
    }
}

DeviceBuilder::DeviceBuilder()
    : PolymorphicList{
          New<InputControlStick>("movestick", "Move Stick"), New<InputControlDelta>("lookdelta", "Look Delta"),
          New<InputControlDelta>("zoomdelta", "Zoom Delta"), New<InputControlButton>("interact", "Interact"),
          New<InputControlButton>("crouch", "Crouch"),       New<InputControlButton>("jump", "Jump"),
          New<InputControlButton>("sprint", "Sprint"),       New<InputControlButton>("attack", "Attack"),
      } {}

void DeviceBuilder::Describe(TypeBuilder<DeviceBuilder>& type) {
    type.Field("m_InputControls", &DeviceBuilder::m_List);
}

void DeviceBuilder::OnAfterDeserialize() const {
    // The sort in BuildDeviceLayout reads a size through every entry, so an empty one must be
    // refused here.
    if (std::ranges::count(m_List, std::shared_ptr<TInputControl>()) > 0) {
        throw std::invalid_argument("m_InputControls has an empty entry");
    }
}

void DeviceBuilder::BuildDeviceLayout() const {
    if (Length() == 0) return;
    auto sortedInputControls = m_List;
    // Sorts a copy, so the designer's order stays; equal sizes keep that order among themselves.
    std::ranges::stable_sort(sortedInputControls, std::greater(), &TInputControl::ControlSizeInBits);

    InputLayout layout{.Name = "Dedidez Device", .DisplayName = "Dedidez", .StateFormat = "VTCH"};
    layout.CreateDevice = []() -> std::unique_ptr<InputDevice> { return std::make_unique<TouchDevice>(); };
    int byteOffset = 0, bitOffset = 0;
    for (const auto& control : sortedInputControls) {
        if (control->m_IsEnabled) control->AddControlToBuilder(layout, byteOffset, bitOffset);
    }
    Input().RegisterLayout(LAYOUT_NAME, [&] { return layout; });
}

}  // namespace touch
