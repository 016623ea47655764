#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/SceneComponent.h"
#include "vehicles/Module.h"

namespace vehicles {

/// The base of a component of which a scene has one. A second one removes itself.
template <class T>
class Singleton : public SceneComponent {
public:
    bool dontDestroyOnLoad = false;

    static void Describe(TypeBuilder<Singleton>& type) {
        type.Field("dontDestroyOnLoad", &Singleton::dontDestroyOnLoad);
    }

    /// None before one was created and after it was destroyed; asking never makes one.
    static Ref<T> Instance() { return Service<Registration>().Instance; }

protected:
    Singleton() = default;

    /// The created hook of the one that became the instance.
    virtual void AwakeSingleton() {}

private:
    struct Registration {
        Ref<T> Instance;
    };

    void OnCreate() final {
        if (Instance()) return Destroy(Ref<SceneComponent>(this));
        Service<Registration>().Instance = static_cast<T*>(this);
        if (dontDestroyOnLoad) Scene::KeepAcrossLoads(Owner());
        AwakeSingleton();
    }
};

}  // namespace vehicles
