#pragma once

#include "platform/render/ListedComponent.h"
#include "platform/render/Material.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/MeshSource.h"

namespace platform {

struct MeshDraw;

/// Holds an object's mesh (it is the object's mesh filter too) and draws it while enabled:
///
///     {"type": "MeshRenderer", "Mesh": {"Primitive": "Box"}, "Materials": [{"BaseColor": "#c8281e"}]}
///
/// The mesh and the materials are shared until it is asked for its own. A copy of the object shares them again.
class MeshRenderer final : public ListedComponent<MeshRenderer>, public MeshSource {
public:
    bool CastsShadow = true;
    MaterialOverrides Overrides;  // run state

    static void Describe(TypeBuilder<MeshRenderer>& type);

    /// The mesh as it is drawn, or none.
    Ref<Mesh> CurrentMesh() const override { return m_OwnMesh ? m_OwnMesh : m_Mesh; }
    /// A private copy, made on first use and drawn from then on; none without a mesh.
    Ref<Mesh> OwnMesh();
    /// Drops the private copy. Whoever made `mesh` keeps it alive.
    void SetMesh(Ref<Mesh> mesh) override;

    /// One for each slot of the mesh, as they were assigned. A slot without one is drawn plain grey.
    const std::vector<Ref<Material>>& Materials() const { return m_Materials; }
    /// Assigning a slot another material drops the slot's private copy.
    void SetMaterial(Ref<Material> material, std::size_t slot = 0);
    /// The material as it is drawn, or none.
    Ref<Material> CurrentMaterial(std::size_t slot = 0) const;
    /// A private copy, made on first use and drawn from then on.
    Material& OwnMaterial(std::size_t slot = 0);
    /// The light that a slot gives off, overrides included.
    Color Emission(std::size_t slot = 0) const;

    /// The box around the mesh in the world; without a mesh, the object's position.
    Bounds WorldBounds() const;
    /// Whether it is drawn and lies in the view of any enabled camera. This needs no window.
    bool IsVisible() const;

    void AddDraws(std::vector<MeshDraw>& draws) const;

private:
    void Paint(MeshDraw& draw, std::size_t slot) const;

    Ref<Mesh> m_Mesh;
    std::vector<Ref<Material>> m_Materials;
    std::shared_ptr<Mesh> m_OwnMesh;
    std::vector<std::shared_ptr<Material>> m_OwnMaterials;  // by slot; may be shorter, and have gaps
};

}  // namespace platform
