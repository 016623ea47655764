#pragma once

#include "platform/scene/SceneComponent.h"

namespace platform {

/// Finds components on objects that may be missing. A script tends to ask for the same one again and again, so the
/// latest finds of each kind are remembered; a miss never is, and nothing doomed is returned.
class ComponentCache {
public:
    template <class T>
    static Ref<T> Get(Ref<SceneObject> object) {
        if (!object) return {};
        Find<T>& find = Service<Finds<T>>().Slots[static_cast<std::uint32_t>(object->GetIdentity().Slot) % kSlots];
        if (find.ObjectId != object.InstanceId() || !find.Component || find.Component->IsDoomed()) {
            const Ref<T> match = object->GetComponent<T>();
            if (!match) return {};
            find = {object.InstanceId(), match, match.template As<SceneComponent>()};
        }
        return find.Match;
    }

    /// Adds the component when the object lacks it.
    template <class T>
    static Ref<T> Require(Ref<SceneObject> object) {
        const Ref<T> existing = Get<T>(object);
        return existing || !object ? existing : object->AddComponent<T>();
    }

private:
    static constexpr std::size_t kSlots = 251;

    template <class T>
    struct Find {
        std::int32_t ObjectId = 0;
        Ref<T> Match;
        Ref<SceneComponent> Component;  // the same, also where `T` is an interface
    };
    template <class T>
    struct Finds {
        std::array<Find<T>, kSlots> Slots;
    };
};

}  // namespace platform
