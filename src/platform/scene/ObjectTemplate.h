#pragma once

#include <optional>

#include "platform/scene/DataAsset.h"
#include "platform/scene/SceneComponent.h"

namespace platform {

/// Where a copy goes. What is left out stays as the original's local pose has it.
struct Placement {
    Ref<SceneObject> Parent = {};
    std::optional<Vector3> Position = {};     // in the world
    std::optional<Quaternion> Rotation = {};  // in the world
};

/// Copies an object, of a template or of the scene, into the scene. The copy is whole, in place, and its references to
/// its own parts are turned to the copies before any of its hooks runs.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement = {});
Ref<SceneComponent> InstantiateOwnerOf(const SceneComponent& original, const Placement& placement);

/// Copies the component's whole object, and gives the copy of the component.
template <class T>
requires std::is_base_of_v<SceneComponent, T> Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
    return InstantiateOwnerOf(*original, placement).template As<T>();
}

/// A stored object. Its hierarchy lies outside the scene, where no hook ever runs, and is there to be copied.
class ObjectTemplate final : public DataAsset {
public:
    Ref<SceneObject> Root() const { return m_Root; }
    Ref<SceneObject> Instantiate(const Placement& placement = {}) const;

private:
    void ReadDocument(const Json& json, Reader& reader) override;

    std::shared_ptr<SceneObject> m_Root;
};

}  // namespace platform
