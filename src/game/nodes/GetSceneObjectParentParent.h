/*
 * Climbs two steps up the scene hierarchy from the object that m_Transform yields, and answers
 * none where either step is missing.
 */
#pragma once

#include "game/Module.h"
#include "platform/scripting/Getter.h"

namespace game {

/// None for a root, and for the child of one.
class GetSceneObjectParentParent final : public SceneObjectGetter {
public:
    SceneObjectGetterField m_Transform;

    static SceneObjectGetterField Create() { return New<GetSceneObjectParentParent>(); }

    static void Describe(TypeBuilder<GetSceneObjectParentParent>& type) {
        type.Title("Parent's Parent")
            .Category("Transforms/Parent's Parent")
            .Description("The parent's parent game object of the specified game object")
            .Field("m_Transform", &GetSceneObjectParentParent::m_Transform);
    }
    std::string String() const override { return Format("Parent's parent of {0}", m_Transform); }

    Ref<SceneObject> Get(const Args& args) const override {
        const Ref<SceneObject> object = m_Transform.Get(args);
        // The checks run from left to right, so Parent() is called only on an object that exists.
        // In a chain root > A > B, B gives the root.
        return object && object->Parent() ? object->Parent()->Parent() : nullptr;
    }
};

}  // namespace game
