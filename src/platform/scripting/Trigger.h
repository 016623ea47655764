#pragma once

#include "platform/physics/Contact.h"
#include "platform/scripting/Actions.h"
#include "platform/scripting/Event.h"

namespace platform {

/// Runs its list whenever its event fires.
class Trigger : public BaseActions, public ContactListener {
public:
    using Family = Trigger;

    /// To replace it: disable the trigger, store the new one, run `OnCreate`, and enable the trigger again.
    std::shared_ptr<Event> m_TriggerEvent;
    Signal<> EventBeforeExecute;
    Signal<> EventAfterExecute;

    static void Describe(TypeBuilder<Trigger>& type);

    /// Does nothing while the trigger is executing. A failure fails the task, and leaves the trigger ready.
    Task<> Execute(Args args);
    /// Self is the trigger's object.
    Task<> Execute(Ref<SceneObject> target = {}) { return Execute(Args(Owner(), target)); }
    Task<> Execute(SceneObject& target) { return Execute(Ref(&target)); }
    void Invoke(Ref<SceneObject> self = {}) override { Execute(Args(self ? self : Owner(), Owner())); }
    bool IsExecuting() const { return m_IsExecuting; }

    /// Gives the object a kinematic body unless it belongs to one, so that it hears of colliders that have none.
    void RequireRigidbody();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Holds on to the event during the call: the list that it fires may replace it.
    template <class... Arguments>
    void Tell(void (Event::*hook)(Arguments&...), Arguments&... arguments);

    bool m_IsExecuting = false;
};

}  // namespace platform
