/*
 * Finds the closest object up the scene hierarchy that carries a given component. The two getters
 * and the instruction differ only in where they start and where the component type comes from; the
 * walk itself is NearestWith for all of them. One getter takes both from its fields, while
 * ArgsParentGetter has them fixed when it is registered, which lets a single class serve several
 * named nodes. The instruction stores its find through a setter instead of returning it.
 */
#include "game/Registration.h"
#include "platform/actors/Character.h"
#include "platform/actors/stats/Traits.h"
#include "platform/scripting/Instruction.h"
#include "platform/scripting/Setter.h"
#include "platform/scripting/values/Choices.h"

namespace game {
namespace {

/// The nearest active object, from `object` itself upward, that carries such a component. No type finds nothing.
Ref<SceneObject> NearestWith(Ref<SceneObject> object, const TypeInfo* component) {
    // The loop dereferences the type, so a node whose component has not been chosen must leave
    // here.
    if (!component) return {};
    while (object && !(object->IsActiveInHierarchy() && object->GetComponent(*component))) object = object->Parent();
    // Either the match or, once the walk has gone past the root, none.
    return object;
}

// The starting object counts too: if it is active and has the component, it is returned itself and
// no parent is looked at.
class GetSceneObjectParentWithComponent final : public SceneObjectGetter {
public:
    SceneObjectGetterField m_Transform;
    TypeReferenceComponent m_Component;

    static void Describe(TypeBuilder<GetSceneObjectParentWithComponent>& type) {
        using Node = GetSceneObjectParentWithComponent;
        type.Title("Parent With Component")
            .Category("Transforms/Parent With Component")
            .Description("The current transform or its parent's  game object with the component.")
            .Field("m_Transform", &Node::m_Transform)
            .Field("m_Component", &Node::m_Component);
    }
    std::string String() const override { return Format("Parent of {0} with {1}", m_Transform, m_Component); }

    Ref<SceneObject> Get(const Args& args) const override {
        return NearestWith(m_Transform.Get(args), m_Component.Type);
    }
};

/// Searches upward from Self or from the Target, for one kind of component.
class ArgsParentGetter final : public SceneObjectGetter {
public:
    // The component must not be null, because String() reads its name without a test. The pointer
    // is kept, not the type information, which has to outlive the getter.
    ArgsParentGetter(Role start, const TypeInfo* component) : m_Start(start), m_Component(component) {}
    std::string String() const override { return Format("{0} Parent with {1}", m_Start, m_Component->Name); }

    Ref<SceneObject> Get(const Args& args) const override {
        // Any start other than Self means the Target.
        return NearestWith(m_Start == Role::Self ? args.Self : args.Target, m_Component);
    }

private:
    Role m_Start;
    const TypeInfo* m_Component;
};

class InstructionSceneObjectFindComponentFromParent final : public Instruction {
public:
    TypeReferenceComponent m_Type;
    SceneObjectGetterField m_From;
    BoolGetterField m_IncludesFrom = false;  // a root object finds nothing even so
    SceneObjectSetterField m_SaveParentTo;   // left as it is when nothing is found

    static void Describe(TypeBuilder<InstructionSceneObjectFindComponentFromParent>& type) {
        using Node = InstructionSceneObjectFindComponentFromParent;
        type.Title("Find Component In Parent")
            .Category("Game Objects/Find Component from Parent")
            .Description(
                "Find component from parent and save the partent sceneobject.\n\nWorkaround, use Transforms/Parent "
                "With Component to find the parent with the specified component.")
            .Field("m_Type", &Node::m_Type)
            .Field("m_From", &Node::m_From)
            .Field("m_IncludesFrom", &Node::m_IncludesFrom)
            .Field("m_SaveParentTo", &Node::m_SaveParentTo);
    }
    std::string Title() const override { return Format("Find {0} from {1}'s parent", m_Type, m_From); }

    Task<> Run(Args args) override {
        const Ref<SceneObject> from = m_From.Get(args);
        const Ref<SceneObject> parent = from ? from->Parent() : nullptr;
        // Leaves before the setter is reached, so the saved value survives a missing object as
        // well as a root.
        if (!parent) return {};
        // Take root > P > C, with the component on the root and on C, all active, and m_From
        // giving C. With m_IncludesFrom the result is C; without it the walk begins at P and ends
        // at the root.
        const Ref<SceneObject> found = NearestWith(m_IncludesFrom.Get(args) ? from : parent, m_Type.Type);
        if (found) m_SaveParentTo.Set(found, args);
        return {};
    }
};

// Registers ArgsParentGetter under a name of its own, with the start and the component type handed
// to its constructor. The texts come from here because the class has no Describe.
template <class Component>
void AddArgsParent(TypeRegistry& types, std::string_view name, Role start, std::string_view description) {
    // Built from the same two values that steer the search, so the title cannot disagree with what
    // the row does. It serves as the category too.
    const std::string title = Format("{0} Parent With {1}", start, TypeOf<Component>().Name);
    types.AddRow<ArgsParentGetter>(name, start, &TypeOf<Component>())
        .Title(title)
        .Category(title)
        .Description(description);
}

}  // namespace

// Two component types times two starts make the four rows. A further component needs only more
// calls of AddArgsParent, not a new class.
void RegisterParentLookupNodes(TypeRegistry& types) {
    types.Add<GetSceneObjectParentWithComponent, InstructionSceneObjectFindComponentFromParent>();
    AddArgsParent<Character>(types, "GetSceneObjectSelfParentWithCharacter", Role::Self,
                             "Reference to the origin game object's parent character that made this call.");
    AddArgsParent<Character>(types, "GetSceneObjectTargetParentWithCharacter", Role::Target,
                             "Reference to the targeted game object's parent character.");
    AddArgsParent<Traits>(types, "GetSceneObjectSelfParentWithTraits", Role::Self,
                          "Reference to the origin game object's parent traits that made this call.");
    AddArgsParent<Traits>(types, "GetSceneObjectTargetParentWithTraits", Role::Target,
                          "Reference to the targeted game object's traits character.");
}

}  // namespace game
