#pragma once

#include "platform/input/InputLayout.h"
#include "platform/scripting/PolymorphicList.h"
#include "touch/Module.h"

namespace touch {

/// One control of the touch device, as the designer lists it.
class TInputControl : public PolymorphicItem {
public:
    using Family = TInputControl;

    struct Kind {
        const char* Layout;
        int SizeInBits;
        const char* DefaultName;
        const char* DefaultDisplayName;
    };

    static void Describe(TypeBuilder<TInputControl>& type);

    const std::string& Name() const { return m_Name; }
    const std::string& DisplayName() const { return m_DisplayName; }
    std::string_view Layout() const { return m_Kind.Layout; }
    int ControlSizeInBits() const { return m_Kind.SizeInBits; }
    std::string Title() const override;

    /// Adds the control at the offsets, and moves them on past it.
    void AddControlToBuilder(InputLayout& builder, int& byteOffset, int& bitOffset) const;

protected:
    TInputControl(const Kind& kind, std::string name, std::string displayName)
        : m_Kind(kind), m_Name(std::move(name)), m_DisplayName(std::move(displayName)) {}

private:
    Kind m_Kind;
    std::string m_Name;
    std::string m_DisplayName;
};

template <const TInputControl::Kind& kKind>
class InputControlOfKind final : public TInputControl {
public:
    InputControlOfKind() : InputControlOfKind(kKind.DefaultName, kKind.DefaultDisplayName) {}
    InputControlOfKind(std::string name, std::string displayName)
        : TInputControl(kKind, std::move(name), std::move(displayName)) {}
};

inline constexpr TInputControl::Kind kStickKind{"Stick", 64, "stick", "Stick"};
inline constexpr TInputControl::Kind kDeltaKind{"Delta", 64, "delta", "Delta"};
inline constexpr TInputControl::Kind kVector2Kind{"Vector2", 64, "position", "Position"};
inline constexpr TInputControl::Kind kAxisKind{"Axis", 32, "axis", "Axis"};
inline constexpr TInputControl::Kind kDpadKind{"Dpad", 4, "dpad", "D-Pad"};
inline constexpr TInputControl::Kind kButtonKind{"Button", 1, "button", "Button"};

using InputControlStick = InputControlOfKind<kStickKind>;
using InputControlDelta = InputControlOfKind<kDeltaKind>;
using InputControlVector2 = InputControlOfKind<kVector2Kind>;
using InputControlAxis = InputControlOfKind<kAxisKind>;
using InputControlDpad = InputControlOfKind<kDpadKind>;
using InputControlButton = InputControlOfKind<kButtonKind>;

/// The list of controls from which the touch device's layout is made.
class DeviceBuilder : public PolymorphicList<TInputControl> {
public:
    static constexpr std::string_view LAYOUT_NAME = "Dedidez";

    DeviceBuilder();
    static void Describe(TypeBuilder<DeviceBuilder>& type);
    void OnAfterDeserialize() const;

    /// Packs the enabled controls, the largest first, and registers the layout; an empty list registers none.
    /// Throws `std::invalid_argument` for an enabled control without a name.
    void BuildDeviceLayout() const;
};

}  // namespace touch
