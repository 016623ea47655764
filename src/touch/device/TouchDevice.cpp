/*
 * Registers the touch device's layout at start-up and remembers the current device in one shared
 * service slot, which the device's own callbacks fill and empty.
 */
#include "touch/device/TouchDevice.h"

#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "touch/settings/GeneralRepository.h"

namespace touch {
namespace {

// Points at the device without owning it, so OnRemoved has to clear it.
struct CurrentTouchDevice {
    TouchDevice* Device = nullptr;
};

}  // namespace

void TouchDevice::Initialize() {
    const Ref<GeneralRepository> repository = GeneralRepository::Get();
    if (repository) Guarded(repository.Get(), [&] { repository->DeviceBuilder().BuildDeviceLayout(); });
}

TouchDevice* TouchDevice::current() {
    return Service<CurrentTouchDevice>().Device;
}

std::string TouchDevice::PathOf(const std::string& controlName) {
    return controlName.empty() ? "" : Format("<{0}>/{1}", DeviceBuilder::LAYOUT_NAME, controlName);
}

void TouchDevice::OnMadeCurrent() {
    Service<CurrentTouchDevice>().Device = this;
}

void TouchDevice::OnRemoved() {
    // Removing a device that is no longer current must not wipe out the one that took its place.
    if (current() == this) Service<CurrentTouchDevice>().Device = nullptr;
}

std::string TFieldDeviceInput::ToString() const {
    // The display name wins, then the control's name, then a visible placeholder.
    if (!m_DisplayName.empty()) return m_DisplayName;
    return m_Name.empty() ? "<empty>" : m_Name;
}

void TFieldDeviceInput::Describe(TypeBuilder<TFieldDeviceInput>& type) {
    type.Field("m_Name", &TFieldDeviceInput::m_Name).Field("m_DisplayName", &TFieldDeviceInput::m_DisplayName);
}

}  // namespace touch
