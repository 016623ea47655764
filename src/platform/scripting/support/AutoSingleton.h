#pragma once

#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneComponent.h"

namespace platform {

/// A component of which there is one: the one that a scene placed, or else one made on first use on an object of its
/// own. `OnCreate` is the place to set it up, and may itself use `Instance`.
template <class T>
class AutoSingleton : public SceneComponent {
public:
    /// One that has been handed to `Destroy` is replaced at once. While the engine shuts down, none is made.
    static Ref<T> Instance() {
        Ref<T>& current = Service<Slot>().Current;
        if (Application::IsShuttingDown() || Existing()) return current;
        current = Scene::FindFirst<T>();
        if (current) return current;

        const Ref<SceneObject> object = SceneObject::Create(TypeOf<T>().Name);
        const Ref<T> made = object->AddComponent<T>([&](T& instance) { current = instance; });
        if (static_cast<const AutoSingleton&>(*made).SurviveSceneLoads()) Scene::KeepAcrossLoads(object);
        return made;
    }

    /// The instance if there is one; this never makes it.
    static Ref<T> Existing() {
        const Ref<T> current = Service<Slot>().Current;
        return current && !current->IsDoomed() ? current : nullptr;
    }

    /// Makes sure that the instance exists; fit to be a start-up hook.
    static void WakeUp() { Instance(); }

protected:
    virtual bool SurviveSceneLoads() const { return true; }

private:
    struct Slot {
        Ref<T> Current;
    };
};

}  // namespace platform
