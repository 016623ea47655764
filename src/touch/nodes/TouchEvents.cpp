/*
 * Supplies the triggers that start scripts from touch presses, taps, swipes and gestures, and from
 * changes to input devices. The touch triggers share a base that finds the control, or waits for
 * one to be created, and then lets the subclass subscribe to the signals it needs. When such a
 * signal is raised, the subclass applies its filter and fires with the control's object as target.
 * The device trigger needs no control and listens to the input system directly.
 */
#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/scene/Application.h"
#include "platform/scripting/Event.h"
#include "touch/nodes/TouchNodes.h"
#include "touch/types/GesturePad.h"
#include "touch/types/SwipePad.h"

namespace touch {
namespace {

// Reports a filter value that matches no enumerator, so that a bad stored value is not silently
// taken for one of the options.
template <class Enum>
[[noreturn]] void ThrowNotImplemented(Enum filter) {
    throw std::logic_error(Format("The filter {0} is not implemented", filter));
}

/// Listens to a control while its trigger is enabled, and waits for one that does not exist yet.
class TTouchEvent : public TouchNode<Event> {
public:
    using Family = TTouchEvent;

protected:
    // Called by TryToListen with a control that was found, after the earlier subscriptions are
    // gone. Subclasses subscribe here.
    virtual void WhenEnabled(TouchControl& control) = 0;

    /// The control's object is the target.
    void Run() const { Fire(m_TouchControl.Get(Self())); }

    Ref<TouchControl> m_Control;

private:
    void OnEnable() override {
        // With no control yet, the trigger hears of every control that is created and tries again
        // each time, until its own lookup succeeds.
        if (!TryToListen()) Listen(TouchControl::EventInstantiateAny(), &TTouchEvent::WaitForControlToInstantiate);
    }

    // The id is ignored: the new control may belong to something else, so only the lookup in
    // TryToListen decides.
    void WaitForControlToInstantiate(const IdString&) { TryToListen(); }

    bool TryToListen() {
        m_Control = Find<TouchControl>(Self());
        if (!m_Control) return false;
        // Ends the wait for new controls; otherwise each later one would subscribe this trigger
        // once more and it would fire several times per signal. It has to come before WhenEnabled,
        // or it would drop the subscriptions made there.
        StopListening();
        WhenEnabled(*m_Control);
        return true;
    }
};

/// Runs on every raise of one signal; never on a control that lacks that part.
template <class Part, class... Values>
class EventTouchOnSignal final : public TTouchEvent {
public:
    // The signal is chosen by a member pointer, so one template serves every row added through
    // AddSignalEvent.
    explicit EventTouchOnSignal(Signal<Values...> Part::*signal) : m_Signal(signal) {}

private:
    void WhenEnabled(TouchControl& control) override {
        // The signal's values are dropped; the script receives only the target. A control without
        // the part still ends the wait, so the trigger then stays silent until it is enabled
        // again.
        if (Part* part = PartOf<Part>(control)) Listen(part->*m_Signal, [this](Values...) { Run(); });
    }

    Signal<Values...> Part::*m_Signal;
};

// Part and Values are deduced from the member pointer, so a caller names only the row and the
// signal.
template <class Part, class... Values>
void AddSignalEvent(TypeRegistry& types, std::string_view name, Signal<Values...> Part::*signal) {
    types.AddRow<EventTouchOnSignal<Part, Values...>>(name, signal);
}

// In this enum and the next the first enumerator, with value 0, must stay the single-finger
// option: Passes recognises it as FilterFinger{}, and it is the default.
enum class PressFilter { FirstFingerOnly, ForEachFinger };
enum class ReleaseFilter { LastFingerOnly, ForEachFinger };

/// A finger is in the area's list both when its press and when its release is reported, so the first and the last
/// finger are each the only one there.
template <class FilterFinger, Signal<int> TouchInteraction::*kSignal>
class EventTouchOnFinger final : public TTouchEvent {
public:
    static void Describe(TypeBuilder<EventTouchOnFinger>& type) {
        type.Field("m_FilterFinger", &EventTouchOnFinger::m_FilterFinger);
    }

private:
    void WhenEnabled(TouchControl& control) override {
        Listen(control.TouchableArea().interaction().*kSignal, [this](int) {
            if (Passes()) Run();
        });
    }

    bool Passes() const {
        if (m_FilterFinger == FilterFinger::ForEachFinger) return true;
        // Past this line only the single-finger option is left.
        if (m_FilterFinger != FilterFinger{}) ThrowNotImplemented(m_FilterFinger);
        // With two fingers, the first press sees a count of 1 and passes, and the second sees 2
        // and does not. The first release still sees 2, and the last sees 1 and passes. This
        // depends on the area registering a finger before the press signal and removing it after
        // the release signal.
        return m_Control && m_Control->TouchableArea().fingerCount() == 1;
    }

    FilterFinger m_FilterFinger{};
};

using EventTouchOnPress = EventTouchOnFinger<PressFilter, &TouchInteraction::EventPress>;
using EventTouchOnRelease = EventTouchOnFinger<ReleaseFilter, &TouchInteraction::EventRelease>;

class EventTouchOnMultiTap final : public TTouchEvent {
public:
    static void Describe(TypeBuilder<EventTouchOnMultiTap>& type) {
        type.Field("m_TapCount", &EventTouchOnMultiTap::m_TapCount)
            .Field("m_Continuous", &EventTouchOnMultiTap::m_Continuous);
    }

private:
    void WhenEnabled(TouchControl& control) override {
        Listen(control.TouchableArea().interaction().EventMultiTap, &EventTouchOnMultiTap::OnMultiTap);
    }

    void OnMultiTap(int tapCount) {
        // With a count of 2, the continuous form runs on taps 2, 4 and 6, the other on tap 2
        // alone. The test for 0 keeps the remainder from dividing by zero, so a continuous count
        // of 0 never runs.
        if (m_Continuous ? m_TapCount != 0 && tapCount % m_TapCount == 0 : tapCount == m_TapCount) Run();
    }

    int m_TapCount = 2;
    bool m_Continuous = false;  // runs on every multiple of the count
};

struct FilterSwipe {
    enum class Filter { Any, Specific };

    Filter m_Option = Filter::Any;
    // Counts only with the Specific option.
    IdString m_SwipeID;

    static void Describe(TypeBuilder<FilterSwipe>& type) {
        type.Field("m_Option", &FilterSwipe::m_Option).Field("m_SwipeID", &FilterSwipe::m_SwipeID);
    }

    bool IsAny() const { return m_Option == Filter::Any; }
    bool Match(int compareHash) const {
        if (!IsAny() && m_Option != Filter::Specific) ThrowNotImplemented(m_Option);
        // Swipes are compared by the hash of their id, which is what the pad's signal carries.
        return IsAny() || compareHash == m_SwipeID.Hash();
    }
};

class EventTouchOnSwipe final : public TTouchEvent {
public:
    static void Describe(TypeBuilder<EventTouchOnSwipe>& type) {
        type.Field("m_FilterSwipe", &EventTouchOnSwipe::m_FilterSwipe);
    }

private:
    void WhenEnabled(TouchControl& control) override {
        // A control of another type gets no subscription, so this trigger never runs for it.
        if (auto* pad = control.ControlTypeAs<ControlTypeSwipePad>())
            Listen(pad->EventSwipe, &EventTouchOnSwipe::OnSwipe);
    }

    void OnSwipe(int swipeHash) {
        if (m_FilterSwipe.Match(swipeHash)) Run();
    }

    FilterSwipe m_FilterSwipe;
};

/// Names of device layouts, matched exactly. An empty list lets every device through.
struct FilterDevice {
    std::vector<std::string> m_DeviceList;

    static void Describe(TypeBuilder<FilterDevice>& type) { type.Field("m_DeviceList", &FilterDevice::m_DeviceList); }

    int Length() const { return int(m_DeviceList.size()); }
    // Gives the position in the list, or -1 for a name that is not there.
    int GetDeviceIndex(const std::string& name) const {
        const auto found = std::ranges::find(m_DeviceList, name);
        return found == m_DeviceList.end() ? -1 : int(found - m_DeviceList.begin());
    }
    /// Only the layout's direct bases count.
    bool HasDevice(const std::string& name, bool includeBase) const {
        const auto isListed = [this](const std::string& layout) { return GetDeviceIndex(layout) >= 0; };
        if (Length() == 0 || isListed(name)) return true;
        // The layout is looked up only when the name itself did not match. A list with just
        // "Gamepad" lets through a device whose layout names "Gamepad" as a base; a layout that
        // cannot be found does not pass.
        const InputLayout* layout = includeBase ? Input().FindLayout(name) : nullptr;
        return layout && std::ranges::any_of(layout->BaseLayouts, isListed);
    }
};

class EventInputOnDeviceChange final : public Event {
public:
    static void Describe(TypeBuilder<EventInputOnDeviceChange>& type) {
        type.Field("m_DeviceFilter", &EventInputOnDeviceChange::m_DeviceFilter)
            .Field("m_ChangeFilter", &EventInputOnDeviceChange::m_ChangeFilter);
    }

private:
    /// A bit for each `DeviceChange`, in its order.
    enum class ChangeFilter {
        Added = 1,
        Removed = 2,
        Disconnected = 4,
        Reconnected = 8,
        Enabled = 16,
        Disabled = 32,
        UsageChanged = 64,
        ConfigurationChanged = 128,
        SoftReset = 256,
        HardReset = 512,
    };

    void OnEnable() override { Listen(Input().DeviceChanged, &EventInputOnDeviceChange::OnChange); }

    void OnChange(InputDevice& device, DeviceChange change) {
        // Destroyed has no bit in the filter and is turned away first. The shift binds tighter
        // than the mask: Removed has index 1 and gives 2, which the default mask of 3 contains,
        // while Disconnected gives 4, which it does not.
        const bool isWanted = change != DeviceChange::Destroyed && (int(m_ChangeFilter) & 1 << int(change)) != 0;
        // Nothing fires while the application shuts down, whatever the filters say.
        if (Application::IsShuttingDown() || !isWanted) return;
        if (m_DeviceFilter.HasDevice(device.Layout().Name, true)) Fire();
    }

    FilterDevice m_DeviceFilter;
    ChangeFilter m_ChangeFilter{int(ChangeFilter::Added) | int(ChangeFilter::Removed)};
};

}  // namespace

void RegisterTouchEvents(TypeRegistry& types) {
    // Press and release are instances of one template, so each is given its name here.
    types.Add<EventTouchOnPress>("EventTouchOnPress");
    types.Add<EventTouchOnRelease>("EventTouchOnRelease");
    types.Add<EventTouchOnMultiTap, EventTouchOnSwipe, EventInputOnDeviceChange>();
    AddSignalEvent(types, "EventTouchOnTap", &TouchInteraction::EventTap);
    AddSignalEvent(types, "EventTouchOnSlowTap", &TouchInteraction::EventSlowTap);
    AddSignalEvent(types, "EventTouchOnHold", &TouchInteraction::EventHold);
    AddSignalEvent(types, "EventTouchWhileHolding", &TouchInteraction::EventWhileHolding);
    AddSignalEvent(types, "EventTouchWhilePressing", &TouchInteraction::EventWhilePressing);
    AddSignalEvent(types, "EventTouchOnPan", &ControlTypeGesturePad::EventPan);
    AddSignalEvent(types, "EventTouchOnPinch", &ControlTypeGesturePad::EventPinch);
    AddSignalEvent(types, "EventTouchOnTwist", &ControlTypeGesturePad::EventTwist);
}

}  // namespace touch
