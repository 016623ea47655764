#pragma once

#include "platform/input/InputDevice.h"

namespace platform {

/// Gives a new device the controls and the state that its layout describes.
class ControlBuilder {
public:
    /// Throws `std::invalid_argument` for a layout that cannot be built.
    static void Build(InputDevice& device);

private:
    using Encoding = InputControl::Encoding;
    using Field = InputControl::Field;

    explicit ControlBuilder(InputDevice& device) : m_Device(device) {}

    void AddControl(const InputLayout::Control& item);
    void AddEither(const InputLayout::EitherButton& item);
    InputControl& AddVector(const std::string& name, int bitOffset, int axisCount);
    InputControl& AddStick(const std::string& name, int bitOffset, bool isDelta);
    InputControl& AddDpad(const std::string& name, int bitOffset);
    InputControl& AddButton(std::string name, Encoding encoding, Field field);
    InputControl& Add(std::string name, Encoding encoding, Field field);
    InputControl* Find(std::string_view name) const;

    InputDevice& m_Device;
};

}  // namespace platform
