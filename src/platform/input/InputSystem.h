#pragma once

#include <functional>

#include "platform/core/Service.h"
#include "platform/core/Signal.h"
#include "platform/input/InputDevice.h"

namespace platform {

class InputAction;

enum class DeviceChange {
    Added,
    Removed,
    Disconnected,
    Reconnected,
    Enabled,
    Disabled,
    UsageChanged,
    ConfigurationChanged,
    SoftReset,
    HardReset,
    Destroyed,
};

/// Owns the layouts and the devices, and at the start of each frame applies the queued state events, in order, and
/// tells the enabled actions after each. Reach it through `Input()`.
class InputSystem {
public:
    InputSystem();

    /// `build` is asked at once. A layout of the same name is replaced; devices that exist keep theirs.
    void RegisterLayout(std::string_view name, const std::function<InputLayout()>& build);
    /// Ignores case. The layout's `Name` is the one under which it was registered.
    const InputLayout* FindLayout(std::string_view name) const;
    /// Throws `std::invalid_argument`, with a remedy, unless `path` names a control of a registered layout.
    /// Returns the control's number of axes.
    int CheckPath(std::string_view path) const;

    /// Throws `std::invalid_argument` for an unknown layout. The name defaults to the layout's.
    InputDevice& AddDevice(std::string_view layout, std::string_view name = {});
    /// Releases whatever the device holds. The object stays valid until the next update.
    void RemoveDevice(InputDevice& device);
    void AddUsage(InputDevice& device, std::string usage);
    void EnableDevice(InputDevice& device);
    void DisableDevice(InputDevice& device);
    /// Queues the release of every button and stick of a piece of hardware; positions stay.
    void ResetDevice(InputDevice& device);

    const std::vector<InputDevice*>& Devices() const { return m_Devices; }
    /// The device of that layout that was added or used last, or none.
    InputDevice* Current(std::string_view layout) const;
    /// `Current<Keyboard>()`, `Current<Mouse>()`...
    template <class Device>
    Device* Current() const {
        return dynamic_cast<Device*>(Current(Device::kLayout));
    }
    /// Whether the current keyboard's key went down in this frame; false without a keyboard.
    bool WentDown(Key key) const;

    /// Queues a copy. Allocates nothing once the queue has grown to a frame's needs.
    void QueueEvent(const StateEvent& event);
    /// Queues what a piece of hardware says of one control. Deltas add up within a frame and then fall back to 0,
    /// whereas whatever a state event writes stays.
    void QueueValue(const InputControl& control, InputValue value);

    void Update(double realTime);
    /// Advances once for each update.
    std::uint32_t UpdateStepCount() const { return m_UpdateStepCount; }
    /// The real time (s) of the latest update.
    double CurrentTime() const { return m_Time; }

    Signal<InputDevice&, DeviceChange> DeviceChanged;

private:
    friend class InputAction;

    /// Events whose states lie one behind the other in one buffer.
    struct EventQueue {
        struct Entry {
            InputDevice* Device;
            size_t Offset;
        };
        std::vector<Entry> Entries;
        std::vector<uint8_t> States;
    };

    std::unique_ptr<InputDevice> MakeDevice(std::string_view layout) const;
    bool Holds(const InputDevice& device) const;
    void MakeCurrent(InputDevice& device);
    void Apply(InputDevice& device, std::span<const uint8_t> state);
    void RetireDeltas(InputDevice& device);
    void Watch(InputAction& action);
    template <class Visit>
    void ForEachAction(Visit visit);

    std::vector<std::shared_ptr<const InputLayout>> m_Layouts;
    std::vector<std::unique_ptr<InputDevice>> m_Owned;  // removed ones too, until the next update
    std::vector<InputDevice*> m_Devices;
    std::vector<Ref<InputAction>> m_Actions;
    EventQueue m_Queued;
    EventQueue m_Applying;
    std::uint64_t m_LastUse = 0;
    std::uint32_t m_UpdateStepCount = 0;
    double m_Time = 0;
};

inline InputSystem& Input() {
    return Service<InputSystem>();
}

}  // namespace platform
