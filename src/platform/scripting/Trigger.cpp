/*
 * Passes the scene's callbacks on to the event that the trigger holds, and runs the instruction
 * list, one run at a time.
 */
#include "platform/scripting/Trigger.h"

#include "platform/physics/Rigidbody.h"
#include "platform/scene/ComponentLoop.h"

namespace platform {

void Trigger::Describe(TypeBuilder<Trigger>& type) {
    type.Base<BaseActions>()
        .Field("m_TriggerEvent", &Trigger::m_TriggerEvent)
        .Operation("Execute", [](Trigger& trigger) { trigger.Invoke(); });
}

Task<> Trigger::Execute(Args args) {
    if (m_IsExecuting) co_return;
    m_IsExecuting = true;
    EventBeforeExecute.Raise();
    const Task<> run = ExecInstructions(args);
    // Waits for the end without taking the failure yet: the flag must be cleared and
    // EventAfterExecute raised first. The second `co_await` then passes a failure on to the
    // caller.
    co_await run.Finished();
    m_IsExecuting = false;
    EventAfterExecute.Raise();
    co_await run;
}

void Trigger::RequireRigidbody() {
    if (GetComponentInParent<Rigidbody>()) return;
    Owner().AddComponent<Rigidbody>([](Rigidbody& body) { body.IsKinematic = true; });
}

template <class... Arguments>
void Trigger::Tell(void (Event::*hook)(Arguments&...), Arguments&... arguments) {
    const std::shared_ptr<Event> event = m_TriggerEvent;
    if (!event) return;
    // Set before every hook, so an event that was stored later knows its trigger too.
    event->m_Trigger = this;
    (*event.*hook)(arguments...);
}

void Trigger::OnCreate() {
    ComponentLoop::SetTakesFrames(*this, true);
    Tell(&Event::OnCreate);
}

void Trigger::OnEnable() {
    // Earlier listening ends first, because an event such as EventOnInput calls FireOn again at
    // each OnEnable.
    if (m_TriggerEvent) m_TriggerEvent->StopListening();
    Tell(&Event::OnEnable);
}

void Trigger::OnStart() {
    Tell(&Event::OnStart);
}

void Trigger::OnFrame() {
    Tell(&Event::OnFrame);
}

void Trigger::OnTriggerEnter(Collider& other) {
    Tell(&Event::OnTriggerEnter, other);
}

void Trigger::OnTriggerStay(Collider& other) {
    Tell(&Event::OnTriggerStay, other);
}

void Trigger::OnTriggerExit(Collider& other) {
    Tell(&Event::OnTriggerExit, other);
}

void Trigger::OnDisable() {
    BaseActions::OnDisable();
    if (m_TriggerEvent) m_TriggerEvent->StopListening();
    Tell(&Event::OnDisable);
}

void Trigger::OnDestroy() {
    // The event is told before the base runs its own OnDestroy; OnDisable has the opposite order.
    Tell(&Event::OnDestroy);
    BaseActions::OnDestroy();
}

}  // namespace platform
