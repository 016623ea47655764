/*
 * Supplies nodes that create, place, call and destroy objects, load scenes, find objects by path
 * and read values of components. Getter fields are evaluated against the Args of the run, so one
 * node can act on different objects from run to run. The simpler nodes have no class of their own:
 * a NodeTable makes them from a name, a title pattern and a function.
 */
#include "platform/scene/BoundOperation.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/Scene.h"
#include "platform/scripting/NodeTable.h"
#include "platform/scripting/nodes/Registration.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

class InstructionInstantiate final : public Instruction {
public:
    Ref<ObjectTemplate> m_Template;
    LocationGetterField m_At = Role::Self;
    SceneObjectGetterField m_Parent;
    SceneObjectSetterField m_StoreIn;

    static void Describe(TypeBuilder<InstructionInstantiate>& type) {
        type.Title("Instantiate")
            .Category("Objects/Instantiate")
            .Field("m_Template", &InstructionInstantiate::m_Template)
            .Field("m_At", &InstructionInstantiate::m_At)
            .Field("m_Parent", &InstructionInstantiate::m_Parent)
            .Field("m_StoreIn", &InstructionInstantiate::m_StoreIn);
    }
    std::string Title() const override { return Format("Instantiate {0} at {1}", Value(m_Template), m_At); }
    Task<> Run(Args args) override {
        // Without a template nothing is created, and `m_StoreIn` keeps what it held.
        if (!m_Template) return {};
        const Location at = m_At.Get(args);
        // Position and rotation are handed over as optional values, so a location that lacks one
        // leaves that choice to Instantiate.
        m_StoreIn.Set(m_Template->Instantiate({m_Parent.Get(args), at.Position, at.Rotation}), args);
        return {};
    }
};

class InstructionPlace final : public TInstructionSceneObject {
public:
    LocationGetterField m_At;

    static void Describe(TypeBuilder<InstructionPlace>& type) {
        type.Title("Place").Category("Objects/Place").Field("m_At", &InstructionPlace::m_At);
    }
    std::string Title() const override { return Format("Place {0} at {1}", m_SceneObject, m_At); }
    Task<> Run(Args args) override {
        const Ref<SceneObject> object = m_SceneObject.Get(args);
        const Location at = m_At.Get(args);
        // A location may give only one of the two. With a position alone, the object moves there
        // and keeps its present rotation; with neither, it stays as it is.
        if (object) object->SetPose(at.Position.value_or(object->Position()), at.Rotation.value_or(object->Rotation()));
        return {};
    }
};

/// An operation that names no object is called on the one that `m_On` yields.
class InstructionCall final : public Instruction {
public:
    BoundOperation m_Operation;
    SceneObjectGetterField m_On = Role::Self;

    static void Describe(TypeBuilder<InstructionCall>& type) {
        type.Title("Call")
            .Category("Objects/Call")
            .Field("m_Operation", &InstructionCall::m_Operation)
            .Field("m_On", &InstructionCall::m_On);
    }
    std::string Title() const override { return Format("Call {0}", m_Operation); }
    Task<> Run(Args args) override {
        // An operation with a target of its own wins, and `m_On` is then not even evaluated.
        // Otherwise, if `m_On` yields nothing, the call is skipped.
        if (m_Operation.HasTarget()) {
            m_Operation.Invoke();
        } else if (const Ref<SceneObject> object = m_On.Get(args)) {
            m_Operation.InvokeOn(*object);
        }
        return {};
    }
};

class InstructionLoadScene final : public Instruction {
public:
    TextGetterField m_Scene;

    static void Describe(TypeBuilder<InstructionLoadScene>& type) {
        type.Title("Load Scene")
            .Category("Scenes/Load Scene")
            .Description("Loads a scene at the end of the frame; without a name, the current one again")
            .Field("m_Scene", &InstructionLoadScene::m_Scene);
    }
    std::string Title() const override { return Format("Load scene {0}", m_Scene); }
    Task<> Run(Args args) override {
        const std::string name = m_Scene.Get(args);
        // This only makes a request, so the instruction finishes at once, and those after it can
        // still run in this frame.
        Scene::RequestLoad(name.empty() ? Scene::Name() : name, args.Self.Get());
        return {};
    }
};

/// For scripts in assets, which cannot refer to the objects of a scene.
class GetSceneObjectFind final : public SceneObjectGetter {
public:
    TextGetterField m_Path;

    static void Describe(TypeBuilder<GetSceneObjectFind>& type) {
        type.Title("Find by Name").Field("m_Path", &GetSceneObjectFind::m_Path);
    }
    std::string String() const override { return m_Path.ToString(); }
    Ref<SceneObject> Get(const Args& args) const override {
        // A fixed path is used where it is stored, without evaluating the getter. A computed one
        // is a temporary string that lives until Find returns, so the view that Find takes must
        // not be kept.
        if (const std::string* path = m_Path.Constant()) return Find(*path, args);
        return Find(m_Path.Get(args), args);
    }

private:
    static Ref<SceneObject> Find(std::string_view path, const Args& args) {
        // "Door" is looked up in the whole scene, inactive objects included. A path that begins
        // with a dot, such as "./Door", goes to Self with the dot still on it, and yields null
        // when there is no Self.
        if (!path.starts_with('.')) return Scene::Find(path, Search::IncludeInactive);
        return args.Self ? args.Self->Find(path) : nullptr;
    }
};

/// Reads a value that a class has described, such as "CarController.EngineRPM".
class GetComponentValue final : public ValueGetter<Value> {
public:
    std::string m_Value;
    SceneObjectGetterField m_Of = Role::Self;

    static void Describe(TypeBuilder<GetComponentValue>& type) {
        type.Title("Component Value")
            .Field("m_Value", &GetComponentValue::m_Value)
            .Field("m_Of", &GetComponentValue::m_Of);
    }
    // Resolves the text once, so that Get need not parse it each time, and an unknown name fails
    // here and not during play. For "CarController.EngineRPM" the type is CarController and the
    // member EngineRPM. The path comes first, since the member is looked up in its type.
    void OnAfterDeserialize() {
        m_Path = MemberPath::Parse(m_Value, Reader("m_Value"));
        m_Member = m_Path.Type->FindValue(m_Path.Member);
        if (!m_Member) throw ContentError(Format("{0} has no value \"{1}\"", m_Path.Type->Name, m_Path.Member));
    }

    std::string String() const override { return Format("{0}[{1}]", m_Of, m_Value); }
    Value Get(const Args& args) const override {
        const Ref<SceneObject> object = m_Of.Get(args);
        // No object, no resolved member or no holder on the object all lead to an empty Value, not
        // to a failure.
        const Ref<Object> holder = object && m_Member ? m_Path.HolderOn(*object) : nullptr;
        Value value;
        // The member is read through the type that declares it, which need not be the type named
        // in the path. The result passes through its content form, so that a member of any
        // described type can become a Value.
        if (holder) FromJson(value, m_Member->Read(m_Member->DeclaringType->View(*holder)), m_Value);
        return value;
    }

private:
    MemberPath m_Path;
    // Not owned: it points to what the type in `m_Path` has described, and is null until
    // OnAfterDeserialize has run.
    const ValueInfo* m_Member = nullptr;
};

// Both node tables below take this function for the object their nodes act on.
SceneObjectGetterField Self() {
    return Role::Self;
}

}  // namespace

void RegisterSceneNodes(TypeRegistry& types) {
    types.Add<InstructionInstantiate, InstructionPlace, InstructionCall, InstructionLoadScene>();
    types.Add<GetSceneObjectFind, GetComponentValue>();

    // In the patterns, {0} stands for the object and {1} for the value. For Set Active the value's
    // field is `m_Active`, which starts as true.
    NodeTable<SceneObject> objects(types, "m_SceneObject", Self);
    objects.AddInstruction("InstructionSetActive", "Set {0} active = {1}", "m_Active", true, &SceneObject::SetActive)
        .Title("Set Active")
        .Category("Objects/Set Active");
    // Destroy is a free function and not a method of SceneObject, so a lambda adapts it.
    objects.AddInstruction("InstructionDestroy", "Destroy {0}", [](SceneObject& object) { Destroy(object); })
        .Title("Destroy")
        .Category("Objects/Destroy");
    objects.AddCondition("ConditionIsActive", "{0} is active", &SceneObject::IsActiveInHierarchy)
        .Title("Is Active")
        .Category("Objects/Is Active");

    // These nodes act on a TextLabel, and their object field is `m_Label`, not `m_SceneObject`;
    // content must use that name.
    NodeTable<TextLabel> labels(types, "m_Label", Self);
    labels.AddInstruction("InstructionSetText", "Set text of {0} = {1}", "m_Text", "", &TextLabel::SetText)
        .Title("Set Text")
        .Category("UI/Set Text");
}

}  // namespace platform
