/*
 * Keeps the layouts, the devices made from them and the states that wait for the next update.
 * QueueValue writes a report into the device's m_Reported and queues a copy of that whole state;
 * Update applies the queued states in order, and one that changes something makes its device
 * current and reaches the enabled actions. m_Devices lists the devices that count, while m_Owned
 * also keeps removed ones alive until the next Update. Handlers run in between and may add, remove
 * or queue, so Update checks each device again before applying to it.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/input/ControlBuilder.h"
#include "platform/input/InputAction.h"
#include "platform/input/StandardLayouts.h"

namespace platform {
namespace {

auto IsNamed(std::string_view name) {
    return [name](const auto& layout) { return EqualsIgnoringCase(layout->Name, name); };
}

}  // namespace

InputSystem::InputSystem() {
    for (InputLayout& layout : StandardLayouts()) m_Layouts.push_back(std::make_shared<InputLayout>(std::move(layout)));
}

/// By index and by copy, because handlers enable, disable and destroy actions.
template <class Visit>
void InputSystem::ForEachAction(Visit visit) {
    // The count is taken first, so actions added by a visit are left for the next walk. An index
    // also stays good when such an addition moves the vector.
    for (size_t i = 0, count = m_Actions.size(); i < count; ++i) {
        InputAction* action = m_Actions[i].Get();
        if (action && action->IsEnabled()) visit(*action);
    }
}

void InputSystem::Watch(InputAction& action) {
    if (std::ranges::count(m_Actions, &action, &Ref<InputAction>::Get) == 0) m_Actions.push_back(&action);
}

void InputSystem::RegisterLayout(std::string_view name, const std::function<InputLayout()>& build) {
    auto layout = std::make_shared<InputLayout>(build());
    // The name given here wins over one that `build` has set.
    layout->Name = name;
    // Devices made from the replaced layout keep it alive through their shared pointer and go on
    // using it.
    std::erase_if(m_Layouts, IsNamed(name));
    m_Layouts.push_back(std::move(layout));
}

const InputLayout* InputSystem::FindLayout(std::string_view name) const {
    const auto found = std::ranges::find_if(m_Layouts, IsNamed(name));
    return found == m_Layouts.end() ? nullptr : found->get();
}

int InputSystem::CheckPath(std::string_view path) const {
    const ControlAddress address = ControlAddress::Parse(path);
    // Covers both a path without a layout in brackets and a layout alone, such as "<Gamepad>".
    if (address.Control.empty()) {
        throw std::invalid_argument(Format("\"{0}\" is not a control path such as \"<Keyboard>/w\"", path));
    }
    // This device serves for the lookup only: it is never listed, so no action or handler hears of
    // it.
    const auto device = MakeDevice(address.Layout);
    if (const InputControl* control = device->FindControl(address.Control)) return control->AxisCount();

    std::vector<std::string> known;
    for (const auto& control : device->Controls()) known.push_back(control->Name());
    throw std::invalid_argument(
        Format("<{0}> has no control \"{1}\"{2}", address.Layout, address.Control, DidYouMean(address.Control, known)));
}

std::unique_ptr<InputDevice> InputSystem::MakeDevice(std::string_view layoutName) const {
    const auto layout = std::ranges::find_if(m_Layouts, IsNamed(layoutName));
    if (layout == m_Layouts.end()) {
        std::vector<std::string> known;
        for (const auto& other : m_Layouts) known.push_back(other->Name);
        throw std::invalid_argument(
            Format("unknown device layout \"{0}\"{1}", layoutName, DidYouMean(layoutName, known)));
    }
    auto device = (*layout)->CreateDevice ? (*layout)->CreateDevice() : std::make_unique<InputDevice>();
    device->m_Layout = *layout;
    device->m_Name = (*layout)->Name;
    ControlBuilder::Build(*device);
    return device;
}

InputDevice& InputSystem::AddDevice(std::string_view layout, std::string_view name) {
    InputDevice& device = *m_Owned.emplace_back(MakeDevice(layout));
    if (!name.empty()) device.m_Name = name;
    // Listed before the actions rebind, so that they can find the device; handlers of Added come
    // last and meet actions already rebound.
    m_Devices.push_back(&device);
    MakeCurrent(device);
    ForEachAction([](InputAction& action) { action.Rebind(); });
    DeviceChanged.Raise(device, DeviceChange::Added);
    return device;
}

void InputSystem::RemoveDevice(InputDevice& device) {
    // Removing a device twice does nothing. The object itself stays in m_Owned until the next
    // Update, so handlers can still use the reference.
    if (std::erase(m_Devices, &device) == 0) return;
    device.OnRemoved();
    ForEachAction([](InputAction& action) { action.Rebind(); });
    DeviceChanged.Raise(device, DeviceChange::Removed);
}

void InputSystem::AddUsage(InputDevice& device, std::string usage) {
    if (device.HasUsage(usage)) return;
    device.m_Usages.push_back(std::move(usage));
    DeviceChanged.Raise(device, DeviceChange::UsageChanged);
}

void InputSystem::EnableDevice(InputDevice& device) {
    if (std::exchange(device.m_IsEnabled, true)) return;
    // QueueValue keeps m_Reported up to date while the device is disabled, so a key pressed in
    // that time and still held shows at the next update.
    QueueEvent(device.m_Reported);
    DeviceChanged.Raise(device, DeviceChange::Enabled);
}

void InputSystem::DisableDevice(InputDevice& device) {
    if (!std::exchange(device.m_IsEnabled, false)) return;
    // Applied at once, because Update skips the queued events of a disabled device. Buttons that
    // were down latch their release here.
    Apply(device, std::vector<uint8_t>(device.m_State.size()));
    DeviceChanged.Raise(device, DeviceChange::Disabled);
}

void InputSystem::ResetDevice(InputDevice& device) {
    for (const auto& control : device.Controls()) {
        // Cleared in the reported state, not the current one, so the release arrives through the
        // queue like any other and later reports build on it.
        if (control->IsButton()) control->ResetIn(device.m_Reported);
    }
    QueueEvent(device.m_Reported);
    DeviceChanged.Raise(device, DeviceChange::SoftReset);
}

InputDevice* InputSystem::Current(std::string_view layout) const {
    InputDevice* current = nullptr;
    for (InputDevice* device : m_Devices) {
        if (device->IsA(layout) && (!current || device->m_LastUse > current->m_LastUse)) current = device;
    }
    return current;
}

// Asks only the keyboard used last, and is false when there is none.
bool InputSystem::WentDown(Key key) const {
    const Keyboard* keyboard = Current<Keyboard>();
    return keyboard && (*keyboard)[key].WentDown();
}

void InputSystem::QueueEvent(const StateEvent& event) {
    // The size must match because Update cuts exactly that many bytes from the shared buffer.
    // Whether the device is enabled is left to Update, as that may change before then.
    if (!event.Device || !Holds(*event.Device) || event.State.size() != event.Device->m_State.size()) return;
    // The offset is where the bytes appended next will start: with 30 bytes queued, this state
    // begins at 30.
    m_Queued.Entries.push_back({event.Device, m_Queued.States.size()});
    m_Queued.States.insert(m_Queued.States.end(), event.State.begin(), event.State.end());
}

void InputSystem::QueueValue(const InputControl& control, InputValue value) {
    StateEvent& reported = control.Device().m_Reported;
    // Movements add up while positions replace each other: in a float field, deltas of 3 and then
    // 4 queue 3 and then 7, so the last state applied holds the whole movement.
    control.WriteInto(reported, control.IsDelta() ? control.ValueIn(reported).Axes + value.Axes : value);
    QueueEvent(reported);
}

void InputSystem::Update(double realTime) {
    ++m_UpdateStepCount;
    m_Time = realTime;
    std::erase_if(m_Actions, [](const Ref<InputAction>& action) { return !action || !action->IsEnabled(); });
    // Done before the devices are freed below, so that no queued pointer outlives its device. The
    // bytes stay in States, which keeps the other offsets right.
    std::erase_if(m_Queued.Entries, [this](const EventQueue::Entry& entry) { return !Holds(*entry.Device); });
    std::erase_if(m_Owned, [this](const auto& device) { return !Holds(*device); });
    for (InputDevice* device : m_Devices) {
        // Old edges go before new states are applied, so an edge lasts from one update to the
        // next. RetireDeltas must come before the swap for its resets to count in this update.
        device->ForgetEdges();
        RetireDeltas(*device);
    }

    // What handlers queue from here on waits for the next update.
    std::swap(m_Queued, m_Applying);
    ForEachAction([](InputAction& action) { action.StartUpdate(); });
    for (const auto& [device, offset] : m_Applying.Entries) {
        // Checked for each entry, since a handler called for an earlier one may have removed or
        // disabled this device.
        if (!Holds(*device) || !device->IsEnabled()) continue;
        // The span stays valid while handlers queue events, because those go into m_Queued and not
        // into this buffer.
        Apply(*device, std::span(m_Applying.States).subspan(offset, device->m_State.size()));
    }
    m_Applying.Entries.clear();
    m_Applying.States.clear();
}

/// The movement reported so far belongs to this update; the next one starts from 0, with or without a report.
void InputSystem::RetireDeltas(InputDevice& device) {
    // A movement of 5 is queued before update 1, which sets the reported delta back to 0 and
    // raises the flag. Update 2 then queues that 0, or, if a movement of 2 has come since, a state
    // that already holds 2.
    if (std::exchange(device.m_MustResetDeltas, false)) QueueEvent(device.m_Reported);
    for (const auto& control : device.Controls()) {
        if (!control->IsDelta() || control->ValueIn(device.m_Reported) == InputValue{}) continue;
        control->ResetIn(device.m_Reported);
        device.m_MustResetDeltas = true;
    }
}

void InputSystem::Apply(InputDevice& device, std::span<const uint8_t> state) {
    if (!device.Apply(state)) return;
    // Comes before the actions are told, so that one asking for the current device gets this one.
    MakeCurrent(device);
    ForEachAction([&](InputAction& action) { action.OnStateChanged(device); });
}

void InputSystem::MakeCurrent(InputDevice& device) {
    device.m_LastUse = ++m_LastUse;
    device.OnMadeCurrent();
}

bool InputSystem::Holds(const InputDevice& device) const {
    return std::ranges::count(m_Devices, &device) > 0;
}

}  // namespace platform
