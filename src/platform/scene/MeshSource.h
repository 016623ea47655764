#pragma once

#include "platform/core/Ref.h"

namespace platform {

class Mesh;

/// The component that holds an object's mesh, as those see it that may not know of rendering.
class MeshSource {
public:
    virtual Ref<Mesh> CurrentMesh() const = 0;
    virtual void SetMesh(Ref<Mesh> mesh) = 0;

protected:
    virtual ~MeshSource() = default;
};

}  // namespace platform
