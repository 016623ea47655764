/*
 * Turns the packed bytes of a device into values and back. Value reads the device's current state,
 * while Read and Write work on whatever state they are given, and the encoding decides whether a
 * control uses its own field or passes the work on to its parts. LatchEdges compares a button's
 * reading with the one before, so it has to run after each change of state.
 */
#include "platform/input/InputControl.h"

#include <cstring>

#include "platform/input/InputDevice.h"

namespace platform {
namespace {

constexpr int kFloatBits = 32;

float FullScale(InputControl::Field field) {
    // Both callers deal with 32 bits before they get here, since shifting 1u by 32 is undefined.
    return float((1u << field.SizeInBits) - 1);
}

float ReadField(std::span<const uint8_t> state, InputControl::Field field) {
    if (field.SizeInBits == kFloatBits) {
        float value;
        std::memcpy(&value, &state[field.BitOffset / 8], sizeof value);
        return value;
    }
    uint32_t bits = 0;
    for (int i = 0, at = field.BitOffset; i < field.SizeInBits; ++i, ++at) bits |= (state[at / 8] >> at % 8 & 1u) << i;
    return float(bits) / FullScale(field);
}

void WriteField(std::span<uint8_t> state, InputControl::Field field, float value) {
    if (field.SizeInBits == kFloatBits) {
        std::memcpy(&state[field.BitOffset / 8], &value, sizeof value);
        return;
    }
    // Values outside 0..1 are clamped. In 8 bits, 0.5 gives 127.5, is stored as 127 and reads back
    // as about 0.498.
    const auto bits = ToInt<uint32_t>(Clamp01(value) * FullScale(field));
    for (int i = 0, at = field.BitOffset; i < field.SizeInBits; ++i, ++at) {
        state[at / 8] = uint8_t((state[at / 8] & ~(1u << at % 8)) | (bits >> i & 1u) << at % 8);
    }
}

}  // namespace

InputValue InputControl::Value() const {
    return Read(m_Device->State());
}

InputValue InputControl::Read(std::span<const uint8_t> state) const {
    const auto part = [&](int index) { return m_Parts[index]->Read(state).As<float>(); };
    switch (m_Encoding) {
        case Encoding::Number: return ReadField(state, m_Field);
        case Encoding::PositiveHalf: return Max(ReadField(state, m_Field), 0);
        case Encoding::NegativeHalf: return Max(-ReadField(state, m_Field), 0);
        case Encoding::Vector: return Vector3{part(0), part(1), m_AxisCount > 2 ? part(2) : 0};
        case Encoding::Difference: return part(1) - part(0);
        case Encoding::Directions: return Vector2{part(3) - part(2), part(0) - part(1)}.Normalized();
        case Encoding::Either: return Max(part(0), part(1));
    }
    return {};
}

void InputControl::Write(std::span<uint8_t> state, InputValue value) const {
    switch (m_Encoding) {
        case Encoding::Number:
        case Encoding::PositiveHalf:
        case Encoding::Difference: WriteField(state, m_Field, value.As<float>()); break;
        // Writing 1 stores -1, which reads back as 1. Subtracting from 0 turns 0 into +0, where a
        // plain minus would give -0, whose differing sign bit InputDevice::Apply would take for a
        // change.
        case Encoding::NegativeHalf: WriteField(state, m_Field, 0 - value.As<float>()); break;
        case Encoding::Vector:
            for (int axis = 0; axis < m_AxisCount; ++axis) m_Parts[axis]->Write(state, value.Axes[axis]);
            break;
        case Encoding::Directions: WriteDirections(state, value.As<Vector2>()); break;
        case Encoding::Either:
            m_Parts[0]->Write(state, value);
            // The second part is cleared so that the greater of the two is the value just written,
            // and writing 0 releases both.
            m_Parts[1]->Write(state, {});
            break;
    }
}

void InputControl::WriteDirections(std::span<uint8_t> state, Vector2 value) const {
    // In the order of the parts: up, down, left, right. (0.4, 1) presses up alone, (0.7, 0.7) both
    // up and right.
    const float amounts[] = {value.y, -value.y, -value.x, value.x};
    for (int i = 0; i < 4; ++i) m_Parts[i]->Write(state, amounts[i] >= kButtonPressPoint ? 1.0f : 0.0f);
}

void InputControl::LatchEdges() {
    const bool pressed = IsPressed();
    // Edges add up because several states may be applied in one update; a press and its release
    // then leave both flags set until ForgetEdges.
    m_WentDown |= pressed && !m_WasPressed;
    m_WentUp |= !pressed && m_WasPressed;
    m_WasPressed = pressed;
}

}  // namespace platform
