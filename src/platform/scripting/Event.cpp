/*
 * Connects an event with its trigger: firing executes the trigger, and signal subscriptions hang
 * on a listener object that is made on demand.
 */
#include "platform/scripting/Event.h"

#include "platform/scene/ComponentLoop.h"
#include "platform/scripting/Trigger.h"

namespace platform {

void Event::OnFrame() {
    ComponentLoop::SetTakesFrames(*m_Trigger, false);
}

SceneObject& Event::Self() const {
    return m_Trigger->Owner();
}

bool Event::IsActive() const {
    return m_Trigger && m_Trigger->IsActiveAndEnabled();
}

void Event::Fire(const Args& args) const {
    if (m_Trigger) m_Trigger->Execute(args);
}

const Object& Event::Listener() {
    // Also makes a new listener after `StopListening`, so an event can subscribe again.
    if (!m_Listener) m_Listener = std::make_shared<Object>();
    return *m_Listener;
}

void EventOnStart::Describe(TypeBuilder<EventOnStart>& type) {
    type.Title("On Start").Category("Lifecycle/On Start");
}

}  // namespace platform
