#pragma once

#include <optional>

#include "platform/scene/SceneComponent.h"

namespace platform {

/// Marks its object as a place to go to.
class Marker final : public SceneComponent {
public:
    float m_StopDistance = 0.1f;  // m; this near counts as there

    static void Describe(TypeBuilder<Marker>& type);
};

/// Where to be, and maybe which way to face. The default one is empty: it says neither.
struct Location {
    /// The object's pose as it is now, with its marker if it has one; empty for no object.
    static Location Of(Ref<SceneObject> object);
    static void Describe(TypeBuilder<Location>& type);

    bool IsEmpty() const { return !Position && !Rotation; }

    std::optional<Vector3> Position;
    std::optional<Quaternion> Rotation;
    Ref<Marker> AtMarker;
};

}  // namespace platform
