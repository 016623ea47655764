/*
 * Keeps shared and private versions of a mesh and its materials apart and turns them into draws.
 * The private version wins wherever there is one, and CurrentMesh and CurrentMaterial make that
 * choice for the rest of the class. AddDraws splits the mesh by slot, and Paint fills in each
 * slot's look.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderFrame.h"

namespace platform {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("Mesh", &MeshRenderer::m_Mesh)
        .Field("Materials", &MeshRenderer::m_Materials)
        .Field("CastsShadow", &MeshRenderer::CastsShadow)
        .Value("IsVisible", &MeshRenderer::IsVisible);
}

Ref<Mesh> MeshRenderer::OwnMesh() {
    if (!m_OwnMesh && m_Mesh) m_OwnMesh = m_Mesh->Copy();
    return m_OwnMesh;
}

// Compares with the mesh being drawn, so passing the private copy back changes nothing, while
// passing the shared original again drops the copy.
void MeshRenderer::SetMesh(Ref<Mesh> mesh) {
    if (mesh == CurrentMesh()) return;
    m_Mesh = mesh;
    m_OwnMesh.reset();
}

void MeshRenderer::SetMaterial(Ref<Material> material, std::size_t slot) {
    if (slot >= m_Materials.size()) m_Materials.resize(slot + 1);
    // Unlike SetMesh, assigning the shared material that the slot already has keeps the private
    // copy and its changes.
    if (material == m_Materials[slot] || material == CurrentMaterial(slot)) return;
    m_Materials[slot] = material;
    if (slot < m_OwnMaterials.size()) m_OwnMaterials[slot].reset();
}

Ref<Material> MeshRenderer::CurrentMaterial(std::size_t slot) const {
    if (slot < m_OwnMaterials.size() && m_OwnMaterials[slot]) return m_OwnMaterials[slot];
    return slot < m_Materials.size() ? m_Materials[slot] : nullptr;
}

// The list holds pointers, so growing it for another slot leaves earlier references valid.
// SetMaterial may drop the copy, so don't hold a reference across it.
Material& MeshRenderer::OwnMaterial(std::size_t slot) {
    if (slot >= m_OwnMaterials.size()) m_OwnMaterials.resize(slot + 1);
    if (!m_OwnMaterials[slot]) {
        const Ref<Material> shared = CurrentMaterial(slot);
        m_OwnMaterials[slot] = shared ? Clone(*shared) : New<Material>();
    }
    return *m_OwnMaterials[slot];
}

Color MeshRenderer::Emission(std::size_t slot) const {
    const Ref<Material> material = CurrentMaterial(slot);
    if (!material || !material->Emits) return Color::Black;
    // An override replaces EmissionColor but not Glow: a glow of (1, 0, 0) under an override of
    // (2, 2, 2) gives (2, 0, 0).
    return (material->Glow * Overrides.EmissionColor.value_or(material->EmissionColor)).WithAlpha(1);
}

Bounds MeshRenderer::WorldBounds() const {
    const Ref<Mesh> mesh = CurrentMesh();
    const SceneObject& object = Owner();
    return (mesh ? mesh->LocalBounds() : Bounds{})
        .Transformed(object.Position(), object.Rotation(), object.WorldScale());
}

bool MeshRenderer::IsVisible() const {
    if (!IsActiveAndEnabled() || !CurrentMesh()) return false;
    bool isSeen = false;
    // The bounds are worked out once, in the capture, and then tested against each camera.
    Camera::ForEachEnabled(
        [&, bounds = WorldBounds()](const Camera& camera) { isSeen |= Frustum(camera.CurrentView()).Touches(bounds); });
    return isSeen;
}

void MeshRenderer::AddDraws(std::vector<MeshDraw>& draws) const {
    const Ref<Mesh> mesh = CurrentMesh();
    if (!mesh) return;
    // The part that all slots share. `Data` points into the mesh instead of copying it, so the
    // draws must not outlive the mesh.
    MeshDraw draw{.Data = &mesh->Data(),
                  .MeshId = mesh.InstanceId(),
                  .MeshVersion = mesh->Version(),
                  .Position = Owner().Position(),
                  .Rotation = Owner().Rotation(),
                  .Scale = Owner().WorldScale(),
                  .WorldBounds = WorldBounds(),
                  .CastsShadow = CastsShadow};

    const int total = static_cast<int>(mesh->Data().Triangles.size() / 3);
    for (std::size_t slot = 0; draw.FirstTriangle < total; ++slot, draw.FirstTriangle += draw.TriangleCount) {
        const int rest = total - draw.FirstTriangle;
        // Slots hold triangle counts, cut to what is left. With 12 triangles and slots of 4 and 5,
        // a third draw takes the last 3 under slot 2, so no triangle is lost when the slots fall
        // short.
        draw.TriangleCount = slot < mesh->Slots().size() ? Min(mesh->Slots()[slot], rest) : rest;
        // Each slot paints a fresh copy of `draw`, so where Paint returns early the defaults
        // remain and not the previous slot's gloss or checker.
        Paint(draws.emplace_back(draw), slot);
    }
}

void MeshRenderer::Paint(MeshDraw& draw, std::size_t slot) const {
    const Ref<Material> material = CurrentMaterial(slot);
    draw.BaseColor = Overrides.BaseColor.value_or(material ? material->BaseColor : Color::Gray);
    draw.Emission = Emission(slot);
    if (!material) return;
    draw.Gloss = material->Gloss;
    if (!material->Pattern) return;
    draw.CheckerSize = material->Pattern->CheckerSize;
    draw.CheckerContrast = material->Pattern->Contrast;
}

}  // namespace platform
