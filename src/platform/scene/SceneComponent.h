#pragma once

#include "platform/core/Log.h"
#include "platform/core/Pooled.h"
#include "platform/core/Service.h"
#include "platform/scene/ResumableRoutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace platform {

/// The base of everything that gives a scene object behaviour. The loop calls the hooks below; whatever one of them
/// throws is logged with the object's path, and the frame goes on.
class SceneComponent : public Object {
public:
    using Family = SceneComponent;

    static void Describe(TypeBuilder<SceneComponent>& type);
    ~SceneComponent() override;

    /// The object that carries the component. Throws once that has been destroyed.
    SceneObject& Owner() const { return *m_Owner; }
    std::string DebugName() const override;
    Json ToReference() const override;

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    /// True from the enabled hook up to the disabled hook.
    bool IsActiveAndEnabled() const { return m_IsRunning; }
    /// True once the component or its object has been handed to `Destroy`.
    bool IsDoomed() const;

    /// In every phase, lower values run first; equal ones in the order of creation.
    virtual int ExecutionOrder() const { return 0; }

    /// Runs the routine up to its first wait, and returns its handle. On an inactive object it does not start.
    ResumableRoutine StartRoutine(ResumableRoutine routine);
    void StopAllRoutines();

    template <class T>
    Ref<T> GetComponent() const {
        return Owner().GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Owner().GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Owner().GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Owner().GetComponentsInChildren<T>(search);
    }

protected:
    SceneComponent();

    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first step. A component that is doomed by then takes no step at all.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created. References to it and to its object are still good.
    virtual void OnDestroy() {}
    /// The object, or one of its ancestors, has another parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class ComponentLoop;
    friend class Scene;
    friend class SceneObject;

    enum Step : std::uint8_t { kPhysicsStep = 1, kFrame = 2, kAfterFrame = 4, kEveryStep = 7 };

    // Override these freely. They are private because the defaults take the component off that phase's list, so that
    // a hook which is not overridden costs nothing, and so an override must never call them.
    virtual void OnPhysicsStep() { m_Steps &= ~kPhysicsStep; }
    virtual void OnFrame() { m_Steps &= ~kFrame; }
    virtual void OnAfterFrame() { m_Steps &= ~kAfterFrame; }

    /// Runs the hooks that bring the component in line with its flags. Safe to re-enter from those hooks.
    void FollowActivity();
    /// Runs a hook of a component that has been created.
    void Notify(void (SceneComponent::*hook)());

    bool m_IsEnabled = true;
    bool m_WasCreated = false;
    bool m_WasStarted = false;
    bool m_IsRunning = false;
    bool m_IsDoomed = false;
    bool m_IsBeingDestroyed = false;
    std::uint8_t m_Steps = kEveryStep;  // the phases in which it may have something to do
    std::uint8_t m_Listed = 0;          // the phases whose lists hold it
    Ref<SceneObject> m_Owner;
    // In recycled memory: a component that starts its first routine in the middle of play takes room that another
    // list or frame has given back.
    std::vector<ResumableRoutine, PooledAllocator<ResumableRoutine>> m_Routines;
};

}  // namespace platform
