#pragma once

#include "platform/core/LinkedList.h"
#include "platform/scene/SceneComponent.h"

namespace platform {

/// A component whose active and enabled instances can be walked without searching the scene.
template <class T>
class ListedComponent : public SceneComponent, public Link {
public:
    /// Calls `visit(T&)` in the order in which they were enabled. It must not enable or disable any.
    template <class Visit>
    static void ForEachEnabled(Visit&& visit) {
        const auto& list = Service<LinkedList<T>>();
        for (T* component = list.Front(); component; component = list.After(*component)) visit(*component);
    }

    static Ref<T> LastEnabled() { return Service<LinkedList<T>>().Back(); }

protected:
    void OnEnable() override { Service<LinkedList<T>>().PushBack(static_cast<T&>(*this)); }
    void OnDisable() override { Unlink(); }
};

}  // namespace platform
