/*
 * Connects simulated inputs to controls of virtual devices and queues the values they send. Bind
 * splits a path into layout and control name, finds or adds the device for that layout and links
 * the input into the device's list. From then on a send writes into the device's state event and
 * queues that event with the input system. The Registry service holds the devices and, per path,
 * the update of the last send, from which callers learn whether to merge. OnDisabled undoes the
 * binding.
 */
#include "touch/simulation/InputSimulate.h"

#include <algorithm>
#include <list>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/input/InputSystem.h"
#include "touch/device/DeviceBuilder.h"

namespace touch {

/// A virtual device, and the simulated inputs that are bound to it.
struct BaseInputSimulate::DeviceInfo {
    void AddControl(BaseInputSimulate& control) { control.m_NextControl = std::exchange(firstControl, &control); }

    // The control must be in this list, since the walk stops only on finding it. Walking the links
    // rather than the nodes lets the first entry be removed like any other.
    void RemoveControl(BaseInputSimulate& control) {
        BaseInputSimulate** link = &firstControl;
        while (*link != &control) link = &(*link)->m_NextControl;
        *link = std::exchange(control.m_NextControl, nullptr);
    }

    StateEvent event;
    BaseInputSimulate* firstControl = nullptr;
};

struct BaseInputSimulate::Registry {
    using Entry = std::list<DeviceInfo>::iterator;

    Entry Find(std::string_view layout) {
        return std::ranges::find_if(InputDevices, [&](const DeviceInfo& info) {
            return EqualsIgnoringCase(info.event.Device->Layout().Name, layout);
        });
    }

    /// Throws when there is no such layout.
    Entry FindOrAdd(std::string_view layout) {
        if (const Entry entry = Find(layout); entry != InputDevices.end()) return entry;
        const bool isTouchDevice = layout == DeviceBuilder::LAYOUT_NAME;
        InputDevice& device = Input().AddDevice(layout, Format("Dedidez {0}", isTouchDevice ? "Device" : layout));
        Input().AddUsage(device, VIRTUAL_USAGE);
        return InputDevices.insert(InputDevices.end(), {device.MakeStateEvent()});
    }

    /// The entry goes first, because whoever hears of the removal may bind another input.
    void DisposeIfUnused(Entry entry) {
        if (entry->firstControl) return;
        InputDevice& device = *entry->event.Device;
        InputDevices.erase(entry);
        Input().RemoveDevice(device);
    }

    // A list, because bound inputs keep pointers to the events inside; adding or erasing one
    // device leaves the others where they are.
    std::list<DeviceInfo> InputDevices;
    /// For the hash of each bound path, the update in which it was last sent to, or bound.
    std::unordered_map<std::int32_t, std::uint32_t> UpdateCounts;
};

void BaseInputSimulate::Bind(const std::string& path, int axisCount, const Object* logContext) {
    if (path.empty() || IsBound()) return;
    const auto [layout, controlName] = ControlAddress::Parse(path);
    if (layout.empty()) {
        return Log::ErrorAt(logContext, "Cannot determine device layout to use based on control path '{0}'", path);
    }

    Registry& registry = Service<Registry>();
    Registry::Entry entry;
    try {
        entry = registry.FindOrAdd(layout);
    } catch (const std::invalid_argument&) {
        Log::ErrorAt(logContext, "Could not create a virtual device with layout '{0}'", layout);
        return Log::Failure(logContext);
    }

    const InputControl* control = entry->event.Device->FindControl(controlName);
    if (!control || control->AxisCount() != axisCount) {
        Log::Write({LogLevel::Warning, Format("Cannot find control with path '{0}' on '{1}' device", path, layout),
                    logContext ? logContext->DebugName() : ""});
        // The device may have been added just for this path, so it goes again unless other inputs
        // use it.
        return registry.DisposeIfUnused(entry);
    }
    m_Control = control;
    m_EventPtr = &entry->event;
    m_PathHash = HashText(path);
    entry->AddControl(*this);
    // Needs m_PathHash. Binding counts as a send, so a value sent in this same update is merged
    // with what the event already holds.
    RecordSend();
}

void BaseInputSimulate::OnDisabled() {
    if (!IsBound()) return;
    Registry& registry = Service<Registry>();
    const Registry::Entry entry =
        std::ranges::find(registry.InputDevices, m_EventPtr, [](DeviceInfo& info) { return &info.event; });
    entry->RemoveControl(*this);
    // Both are checked because a queued value may not have reached the device yet. The reset
    // matters only while other inputs keep the device alive; otherwise the device is removed
    // below.
    const bool isAtRest = m_Control->IsDefault() && QueuedValue() == InputValue{};
    if (entry->firstControl && !isAtRest) SendDefaultValueToControl();

    registry.UpdateCounts.erase(std::exchange(m_PathHash, 0));
    m_Control = nullptr;
    m_EventPtr = nullptr;
    registry.DisposeIfUnused(entry);
}

void BaseInputSimulate::SendDefaultValueToControl() {
    if (IsBound()) Queue({});
}

bool BaseInputSimulate::RecordSend() {
    const std::uint32_t step = Input().UpdateStepCount();
    const auto [last, isFirst] = Service<Registry>().UpdateCounts.try_emplace(m_PathHash, step);
    // With 7 stored, a call in update 7 gives true, and one in update 8 gives false and stores 8.
    // A new path gives false, although try_emplace has just stored the current step.
    return std::exchange(last->second, step) == step && !isFirst;
}

void BaseInputSimulate::Queue(InputValue value) {
    m_EventPtr->Time = Input().CurrentTime();
    // Changes this control's part of the event; what other inputs wrote there earlier is sent
    // along again.
    m_Control->WriteInto(*m_EventPtr, value);
    Input().QueueEvent(*m_EventPtr);
}

InputValue BaseInputSimulate::QueuedValue() const {
    return IsBound() ? m_Control->ValueIn(*m_EventPtr) : InputValue{};
}

}  // namespace touch
