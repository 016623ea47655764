/*
 * Copies hierarchies into the scene. A first walk makes a bare twin for each object and component
 * it copies and pairs the two in one `Copier`; only then are the component fields copied, and the
 * pose set. `Scene::Insert` comes last, since from there on hooks may run. A copier keeps its
 * pairs and its list, so each copy starts with a fresh one.
 */
#include "platform/scene/ObjectTemplate.h"

#include "platform/scene/HierarchyBuilder.h"
#include "platform/scene/NeverCopied.h"
#include "platform/scene/Scene.h"

namespace platform {

/// Copies the structure first and the fields afterwards, so that every reference finds its twin.
class HierarchyCopier {
public:
    Ref<SceneObject> Instantiate(const SceneObject& original, const Placement& placement) {
        const std::shared_ptr<SceneObject> copy = CopyStructure(original);
        for (const auto& [to, from] : m_Components) m_Copier.CopyObject(*to, *from);

        const Ref<SceneObject> parent = placement.Parent;
        // The placement is in the world but the object stores a local pose. Under an unrotated,
        // unscaled parent at (10, 0, 0), the position (12, 0, 0) becomes (2, 0, 0).
        if (const auto& position = placement.Position) {
            copy->SetLocalPosition(parent ? parent->InverseTransformPoint(*position) : *position);
        }
        if (const auto& rotation = placement.Rotation) {
            copy->SetLocalRotation(parent ? parent->Rotation().Inverse() * *rotation : *rotation);
        }
        Service<Scene>().Insert(copy, parent);
        return copy;
    }

    Ref<Object> TwinOf(const Object& original) const { return m_Copier.TwinOf(original.InstanceId()); }

private:
    std::shared_ptr<SceneObject> CopyStructure(const SceneObject& original) {
        const auto copy = New<SceneObject>(original.m_Name);
        copy->m_Tag = original.m_Tag;
        copy->m_Layer = original.m_Layer;
        copy->m_IsActiveSelf = original.m_IsActiveSelf;
        copy->m_Local = original.m_Local;
        m_Copier.Pair(original, *copy);

        original.ForEachComponent<SceneComponent>([&](const SceneComponent& component) {
            // Leaves this one component without a twin or a pair; the walk goes on with the next.
            if (component.GetType().Notes.Find<NeverCopied>()) return;
            SceneComponent& twin =
                *copy->Attach(std::static_pointer_cast<SceneComponent>(component.GetType().Create()));
            m_Copier.Pair(component, twin);
            m_Components.emplace_back(&twin, &component);
        });
        original.ForEachChild([&](const SceneObject& child) { copy->Adopt(CopyStructure(child)); });
        return copy;
    }

    Copier m_Copier;
    std::vector<std::pair<SceneComponent*, const SceneComponent*>> m_Components;
};

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement) {
    return HierarchyCopier().Instantiate(*original, placement);
}

Ref<SceneComponent> InstantiateOwnerOf(const SceneComponent& original, const Placement& placement) {
    // The copier outlives the copying here, because its pairs are what leads from the original
    // component to its twin.
    HierarchyCopier copier;
    copier.Instantiate(original.Owner(), placement);
    return copier.TwinOf(original).As<SceneComponent>();
}

Ref<SceneObject> ObjectTemplate::Instantiate(const Placement& placement) const {
    return platform::Instantiate(Root(), placement);
}

void ObjectTemplate::ReadDocument(const Json& json, Reader& reader) {
    // "templates/cars/sedan" names the root "sedan". Without a slash, `rfind` gives `npos`, which
    // plus one wraps to 0 and keeps the whole name.
    m_Root = New<SceneObject>(Name().substr(Name().rfind('/') + 1));
    m_Root->m_Template = this;
    HierarchyBuilder::BuildTemplate(*m_Root, json, reader);
}

}  // namespace platform
