#pragma once

#include "platform/core/TypeBuilder.h"
#include "platform/input/InputDevice.h"
#include "touch/Module.h"

namespace touch {

/// The device through which the on-screen controls feed the input system, as if they were hardware.
class TouchDevice final : public InputDevice {
public:
    /// Registers the layout that the touch settings describe, if there are any. Runs before the first scene loads.
    static void Initialize();
    /// The one that was added or used last, or none.
    static TouchDevice* current();
    /// "<Dedidez>/jump" for "jump"; empty for an empty name.
    static std::string PathOf(const std::string& controlName);

private:
    void OnMadeCurrent() override;
    void OnRemoved() override;
};

/// A field that names one control of the touch device.
class TFieldDeviceInput {
public:
    TFieldDeviceInput() = default;
    TFieldDeviceInput(std::string name, std::string displayName)
        : m_Name(std::move(name)), m_DisplayName(std::move(displayName)) {}

    const std::string& Name() const { return m_Name; }
    const std::string& DisplayName() const { return m_DisplayName; }
    std::string ToString() const;

    static void Describe(TypeBuilder<TFieldDeviceInput>& type);

private:
    std::string m_Name;
    std::string m_DisplayName;
};

struct FieldDeviceButton : TFieldDeviceInput {
    using TFieldDeviceInput::TFieldDeviceInput;
};
struct FieldDeviceFloat : TFieldDeviceInput {
    using TFieldDeviceInput::TFieldDeviceInput;
};
struct FieldDeviceVector2 : TFieldDeviceInput {
    using TFieldDeviceInput::TFieldDeviceInput;
};

}  // namespace touch
