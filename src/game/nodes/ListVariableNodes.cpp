/*
 * Works on list variables whose elements refer to scene objects: two instructions switch or remove
 * such objects, and two conditions test for them. Each node reads the list into a local vector and
 * passes its elements through ObjectOf, which turns anything but an existing object into none. One
 * none equals another, so the nodes that compare elements with a target first make sure that there
 * is one. Only the removing node writes the list back.
 */
#include <algorithm>

#include "game/Registration.h"
#include "platform/scripting/Condition.h"
#include "platform/scripting/Instruction.h"
#include "platform/scripting/variables/ListFields.h"

namespace game {
namespace {

/// None for an element of another kind, and for an object that has been destroyed.
Ref<SceneObject> ObjectOf(const Value& element) {
    return element.As<Ref<SceneObject>>();
}

class InstructionSetAllActiveFomList final : public Instruction {
public:
    CollectorListVariable m_ListVariable;
    BoolGetterField m_SetActive = true;

    static void Describe(TypeBuilder<InstructionSetAllActiveFomList>& type) {
        using Node = InstructionSetAllActiveFomList;
        type.Title("Set all Active from List")
            .Category("Application/Set all Active from List")
            .Description("Changes the active state of all game objects of the targeted list")
            .Field("m_ListVariable", &Node::m_ListVariable)
            .Field("m_SetActive", &Node::m_SetActive);
    }

    Task<> Run(Args args) override {
        // A local copy, so a change to the variable while objects are being switched does not
        // disturb the loop.
        const std::vector<Value> elements = m_ListVariable.Get(args);
        // Read once, before the first switch, so the objects all get the same state even if the
        // getter depends on one of them.
        const bool isActive = m_SetActive.Get(args);
        for (const Value& element : elements) {
            if (const Ref<SceneObject> object = ObjectOf(element)) object->SetActive(isActive);
        }
        return {};
    }
};

class InstructionVariablesRemoveSceneObjectFromList final : public Instruction {
public:
    SceneObjectGetterField m_Target;
    CollectorListVariable m_List;

    static void Describe(TypeBuilder<InstructionVariablesRemoveSceneObjectFromList>& type) {
        using Node = InstructionVariablesRemoveSceneObjectFromList;
        type.Title("Remove SceneObject From List")
            .Category("Variables/Remove SceneObject From List")
            .Description("Remove target sceneobject from the list if exist.")
            .Field("m_Target", &Node::m_Target)
            .Field("m_List", &Node::m_List);
    }
    std::string Title() const override { return Format("Remove {0} from {1}", m_Target, m_List); }

    Task<> Run(Args args) override {
        std::vector<Value> elements = m_List.Get(args);
        const Ref<SceneObject> target = m_Target.Get(args);
        // Removes every match, not just the first: [A, 7, B, A] without A becomes [7, B]. The test
        // for a target protects the other elements, because 7 gives none and would equal a missing
        // target.
        if (target) std::erase_if(elements, [&](const Value& element) { return ObjectOf(element) == target; });
        // The erasing touched only the local copy; Fill stores it in the variable, also when
        // nothing was removed.
        m_List.Fill(elements, args);
        return {};
    }
};

class ConditionListVariableContainsSceneObject final : public Condition {
public:
    CollectorListVariable m_ListVariable;
    SceneObjectGetterField m_Target;

    static void Describe(TypeBuilder<ConditionListVariableContainsSceneObject>& type) {
        using Node = ConditionListVariableContainsSceneObject;
        type.Title("List Variable Contains Scene Object")
            .Category("Variables/List Variable Contains SceneObject")
            .Description(
                "Checks if a SceneObject exists in Local or Global List Variable and return true if exists, false if "
                "it doesn't")
            .Field("m_ListVariable", &Node::m_ListVariable)
            .Field("m_Target", &Node::m_Target);
    }
    std::string Summary() const override { return Format("{0} contains {1}", m_ListVariable, m_Target); }

    bool Run(const Args& args) const override {
        const std::vector<Value> elements = m_ListVariable.Get(args);
        const Ref<SceneObject> target = m_Target.Get(args);
        // Without a target the answer is false. The count alone would take a number or a destroyed
        // object for a match, since both give none.
        return target && std::ranges::count(elements, target, ObjectOf) > 0;
    }
};

/// Looks for an element that exists or, with `m_SetActive` false, for one that does not, and destroys the objects that
/// it passes on the way. Despite its texts it never reads an object's active flag.
class ConditionListVariableSceneObjectActive final : public Condition {
public:
    CollectorListVariable m_ListVariable;
    BoolGetterField m_SetActive = true;

    static void Describe(TypeBuilder<ConditionListVariableSceneObjectActive>& type) {
        using Node = ConditionListVariableSceneObjectActive;
        type.Title("List Variable Scene Object Active/Not")
            .Category("Variables/List Variable Contains SceneObject")
            .Description(
                "Checks if a SceneObject active in Local or Global List Variable and return true if exists, false if "
                "it doesn't")
            .Field("m_ListVariable", &Node::m_ListVariable)
            .Field("m_SetActive", &Node::m_SetActive);
    }
    std::string Summary() const override { return Format("{0} is Active? if Active destroy", m_ListVariable); }

    bool Run(const Args& args) const override {
        const std::vector<Value> elements = m_ListVariable.Get(args);
        const bool shouldExist = m_SetActive.Get(args);
        for (const Value& element : elements) {
            const Ref<SceneObject> object = ObjectOf(element);
            // With m_SetActive false, [A, B, gone, C] destroys A and B, returns true at the gone
            // element and leaves C alone. With true, the same list returns true at A and destroys
            // nothing. An element that is no object, such as a number, counts as gone.
            if (static_cast<bool>(object) == shouldExist) return true;
            Destroy(object);
        }
        // Also the answer for an empty list, whichever way m_SetActive stands.
        return false;
    }
};

}  // namespace

// The node classes are local to this source file, so this function is what makes them known
// outside it.
void RegisterListVariableNodes(TypeRegistry& types) {
    types.Add<InstructionSetAllActiveFomList, InstructionVariablesRemoveSceneObjectFromList>();
    types.Add<ConditionListVariableContainsSceneObject, ConditionListVariableSceneObjectActive>();
}

}  // namespace game
