#pragma once

#include "platform/scripting/Getter.h"
#include "platform/scripting/PolymorphicList.h"

namespace platform {

class Collider;
class Trigger;

/// Decides when a `Trigger` runs its list. The trigger passes its own hooks on; none of them needs its base called.
class Event : public Object {
public:
    using Family = Event;

    /// The kind of component that the trigger's object should carry, if any.
    virtual const TypeInfo* RequiresComponent() const { return nullptr; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    /// The default takes the trigger off the frame list, so an override must not call it.
    virtual void OnFrame();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// These reach a disabled trigger too: ask `IsActive`.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// The trigger's object; it also serves as `Args`.
    SceneObject& Self() const;
    /// True while the trigger is active and enabled.
    bool IsActive() const;

    /// Executes the trigger. Self is the trigger's object, and so is the Target unless one is given.
    void Fire() const { Fire(Args(Self())); }
    void Fire(Ref<SceneObject> target) const { Fire(Args(Self(), target)); }
    void Fire(SceneObject& target) const { Fire(Ref(&target)); }
    void Fire(const Args& args) const;

    /// Subscribes until the trigger is disabled or `StopListening` is called, so an event never has to unsubscribe.
    template <class... Arguments>
    void Listen(Signal<Arguments...>& signal, std::type_identity_t<std::function<void(Arguments...)>> handler) {
        signal.Subscribe(&Listener(), std::move(handler));
    }
    template <class... Arguments, class Derived, class Method>
    void Listen(Signal<Arguments...>& signal, Method Derived::*method) {
        Listen(signal, std::bind_front(method, static_cast<Derived*>(this)));
    }
    /// Fires whenever the signal is raised, whatever it carries.
    template <class... Arguments>
    void FireOn(Signal<Arguments...>& signal) {
        Listen(signal, [this](Arguments...) { Fire(); });
    }
    void StopListening() { m_Listener.reset(); }

    Ref<Trigger> m_Trigger;

private:
    friend class Trigger;

    const Object& Listener();

    std::shared_ptr<Object> m_Listener;  // owns the subscriptions, which end with it
};

/// Fires once, before the trigger's first frame.
class EventOnStart final : public Event {
public:
    static void Describe(TypeBuilder<EventOnStart>& type);

private:
    void OnStart() override { Fire(); }
};

}  // namespace platform
