/*
 * Supplies instructions that act on scene objects: moving them, setting up their physics,
 * materials and sound, keeping them across scene loads, and gathering or pushing what lies in a
 * sphere. Each fetches its object or component when it runs, and those that look up a single one
 * do nothing to the scene if it is missing. Only the extended move takes time, as a coroutine that
 * waits for its transition; the other Run methods finish their work before they return. The
 * overlap node is one class registered under two names, so its texts are given at registration.
 */
#include <stdexcept>

#include "game/Registration.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scripting/AssetGetters.h"
#include "platform/scripting/Overlap.h"
#include "platform/scripting/support/Tween.h"
#include "platform/scripting/values/Choices.h"

namespace game {
namespace {

// Moves an object from where it stands to an end point that is worked out once, at the start. The
// space chosen in m_Space holds for the whole run: the start is read in it and the positions are
// written in it.
class InstructionTransformChangePositionExtended final : public TInstructionTransform {
public:
    enum class SpaceMode { GlobalPosition, LocalPosition };

    SpaceMode m_Space = SpaceMode::GlobalPosition;
    ChangePosition m_Position{.m_Value = Vector3::Up};
    Transition m_Transition;                   // its own duration is not used
    NumberGetterField m_ExtendedDuration = 1;  // s

    static void Describe(TypeBuilder<InstructionTransformChangePositionExtended>& type) {
        using Node = InstructionTransformChangePositionExtended;
        type.Title("Change Position Extended")
            .Category("Transforms/Change Position Extended")
            .Description(
                "Changes the position of a game object over time. Extended Duration property has been added and used "
                "instead of constant Duration value")
            .Field("m_Space", &Node::m_Space)
            .Field("m_Position", &Node::m_Position)
            .Field("m_Transition", &Node::m_Transition)
            .Field("m_ExtendedDuration", &Node::m_ExtendedDuration);
    }
    std::string Title() const override { return Format("Move {0} {1}", m_Transform, m_Position); }

    Task<> Run(Args args) override {
        const Ref<SceneObject> object = m_Transform.Get(args);
        if (!object) co_return;
        const bool isLocal = IsLocal();
        // Must be read in the same space that the callback writes, or a child of a displaced
        // parent would jump at the first step.
        const Vector3 start = isLocal ? object->LocalPosition() : object->Position();
        const Vector3 end = m_Position.Apply(start, args);
        // Captures by value, so it needs neither this frame nor the node's fields. From (0, 1, 0)
        // to (0, 3, 0), a progress of 0.25 gives (0, 1.5, 0). Nothing is clamped here: a progress
        // of 1.1 would give a height of 3.2.
        const auto place = [=](float progress) {
            const Vector3 position = start + (end - start) * progress;
            isLocal ? object->SetLocalPosition(position) : object->SetPosition(position);
        };
        // The duration is read once, as the move begins. Both spaces use the same "position" hash.
        const Task<> move = m_Transition.Play(args, object, Tween::GetHash<SceneObject>("position"),
                                              m_ExtendedDuration.Get(args), place);
        // The task ends only when the move does, so whoever awaits this instruction waits for the
        // whole transition.
        co_await move;
    }

private:
    bool IsLocal() const {
        // Without a default case, a compiler that checks enum switches can point out a new space
        // that is not handled here.
        switch (m_Space) {
            case SpaceMode::GlobalPosition: return false;
            case SpaceMode::LocalPosition: return true;
        }
        // Reached only by a value that is none of the enumerators, such as one made by a cast from
        // a number.
        throw std::out_of_range(Format("there is no space {0}", m_Space));
    }
};

// Places the object in a single step, relative to its parent. The vector is a plain field and not
// a getter, so it is the same in each run unless the field itself is changed.
class InstructionTransformSetLocalPosition final : public Instruction {
public:
    SceneObjectGetterField m_Source;
    Vector3 m_Vector3;

    static void Describe(TypeBuilder<InstructionTransformSetLocalPosition>& type) {
        using Node = InstructionTransformSetLocalPosition;
        type.Title("Set Local Position")
            .Category("Transforms/Set Local Position")
            .Description(
                "Simple instruction to Set the Local Position of a Transform, does not have any tweening or animation, "
                "but can be more accurate")
            .Field("m_Source", &Node::m_Source)
            .Field("m_Vector3", &Node::m_Vector3);
    }
    std::string Title() const override { return Format("Set {0}'s Position to: {1}", m_Source, Value(m_Vector3)); }

    Task<> Run(Args args) override {
        if (const Ref<SceneObject> object = m_Source.Get(args)) object->SetLocalPosition(m_Vector3);
        return {};
    }
};

// Sets the interpolation mode of the body on the target object itself; parents and children are
// not searched. A missing object and a missing body are logged with different messages, and
// neither throws.
class InstructionSetRigidbodyInterpolation final : public Instruction {
public:
    SceneObjectGetterField m_TargetSceneObject = Role::Self;
    InterpolateMode m_InterpolateMode = InterpolateMode::None;

    static void Describe(TypeBuilder<InstructionSetRigidbodyInterpolation>& type) {
        using Node = InstructionSetRigidbodyInterpolation;
        type.Title("Set Rigidbody Interpolation")
            .Category("Physics 3D/Set Interpolation")
            .Description("Set the assigned sceneobjects rigidbody component's interpolate value.")
            .Field("m_TargetSceneObject", &Node::m_TargetSceneObject)
            .Field("m_InterpolateMode", &Node::m_InterpolateMode);
    }
    std::string Title() const override {
        return Format("Set {0} to {1} interpolation", m_TargetSceneObject, m_InterpolateMode);
    }

    Task<> Run(Args args) override {
        const Ref<SceneObject> object = m_TargetSceneObject.Get(args);
        if (!object) {
            Log::Error("SceneObject is null");
        } else if (const Ref<Rigidbody> body = object->GetComponent<Rigidbody>()) {
            body->Interpolation = m_InterpolateMode;
        } else {
            Log::Error("Rigidbody component not found on the SceneObject");
        }
        return {};
    }
};

/// Registered twice, under names that differ only in their texts.
class OverlapSphereInstruction final : public TInstructionPhysics3DOverlap {
public:
    PositionGetterField m_Center = Role::Player;
    NumberGetterField m_Radius = 5;  // m
    QueryTriggerInteraction m_QueryTriggerInteraction = QueryTriggerInteraction::UseGlobal;

    // Keeps the pointer and does not copy the text, so the caller has to pass something that lives
    // as long as the node, such as a string literal.
    explicit OverlapSphereInstruction(const char* listTitle) : m_ListTitle(listTitle) {}
    static void Describe(TypeBuilder<OverlapSphereInstruction>& type) {
        type.Field("m_Center", &OverlapSphereInstruction::m_Center)
            .Field("m_Radius", &OverlapSphereInstruction::m_Radius)
            .Field("m_QueryTriggerInteraction", &OverlapSphereInstruction::m_QueryTriggerInteraction);
    }
    // Both values are offered to the format, but the registered text decides which appear: one
    // with only {0} shows just the centre.
    std::string Title() const override { return Format(m_ListTitle, m_Center, m_QueryTriggerInteraction); }

private:
    // Writes the colliders into the caller's buffer and returns how many there are; entries beyond
    // that number are not part of the result.
    int GetColliders(std::span<Ref<Collider>> buffer, const Args& args) const override {
        const Vector3 center = m_Center.Get(args);
        const float radius = m_Radius.Get(args);
        // The layer mask is not among this class's own fields; it comes from the base class.
        return Physics::OverlapSphere(center, radius, buffer, {m_LayerMask, m_QueryTriggerInteraction}).size();
    }

    const char* m_ListTitle;
};

/// Pushes the bodies in a sphere away from its centre, once for each collider on a body's own object.
class TestAction final : public Instruction {
public:
    // A fixed reference and not a getter, so the node does not depend on the arguments of a run.
    // The object only supplies the centre; the size of the sphere comes from the radius field.
    Ref<SceneObject> sphere;
    float radius = 0;   // m
    float exForce = 0;  // N at the centre

    static void Describe(TypeBuilder<TestAction>& type) {
        type.Field("sphere", &TestAction::sphere)
            .Field("radius", &TestAction::radius)
            .Field("exForce", &TestAction::exForce);
    }

    Task<> Run(Args) override {
        if (!sphere) return {};
        // Taken once, so the query and all the pushes use the same point, even if the sphere
        // object itself is among the bodies pushed.
        const Vector3 center = sphere->Position();
        for (const Ref<Collider>& collider : Physics::OverlapSphere(center, radius, {LayerMask::All()})) {
            // A collider whose own object has no body is passed over; its parents are not
            // searched.
            if (const auto body = collider->GetComponent<Rigidbody>()) body->AddExplosionForce(exForce, center, radius);
        }
        return {};
    }
};

// Marks an object to be kept when another scene is loaded. The mark has to be set before that load
// begins, since it cannot bring back an object that is already gone.
class InstructionDontDestroySceneObject final : public TInstructionSceneObject {
public:
    static void Describe(TypeBuilder<InstructionDontDestroySceneObject>& type) {
        type.Title("Don't Destroy")
            .Category("Game Objects/Don't Destroy")
            .Description("Don't Destroy a game object on Load Scene.Action before Loading");
    }
    std::string Title() const override { return Format("Don't Destroy {0}", m_SceneObject); }

    Task<> Run(Args args) override {
        if (const Ref<SceneObject> object = m_SceneObject.Get(args)) Scene::KeepAcrossLoads(object);
        return {};
    }
};

// Gives the same material to the mesh renderers of a fixed list of objects. Entries without such a
// renderer are skipped, and the rest are still changed.
class InstructionRendererChangeListMaterial final : public Instruction {
public:
    std::vector<Ref<SceneObject>> m_SceneObjects;
    Ref<Material> m_Material;

    static void Describe(TypeBuilder<InstructionRendererChangeListMaterial>& type) {
        using Node = InstructionRendererChangeListMaterial;
        type.Title("Change of List Objects Material")
            .Category("Renderer/Change of List Objects Material")
            .Description("Changes instantiated material of a Renderer components")
            .Field("m_SceneObjects", &Node::m_SceneObjects)
            .Field("m_Material", &Node::m_Material);
    }
    std::string Title() const override { return Format("Change Materials on Objects to {0}", Value(m_Material)); }

    Task<> Run(Args) override {
        for (const Ref<SceneObject>& object : m_SceneObjects) {
            const auto renderer = ComponentCache::Get<MeshRenderer>(object);
            if (!renderer) continue;
            // Has to come before OwnMaterial, which makes the copy from the material assigned at
            // that time. In the reverse order the shared material would replace the fresh copy.
            // With no material set, the renderer's material is cleared and there is nothing to
            // copy.
            renderer->SetMaterial(m_Material);
            // Each draws a copy of its own, which can then be changed without changing the others.
            if (m_Material) renderer->OwnMaterial();
        }
        return {};
    }
};

// Starts a sound on the audio source of an object, unless that source is already busy.
class InstructionCommonAudioSourcePlay final : public Instruction {
public:
    SceneObjectGetterField m_AudioSource;
    SoundGetterField m_AudioClip;

    static void Describe(TypeBuilder<InstructionCommonAudioSourcePlay>& type) {
        using Node = InstructionCommonAudioSourcePlay;
        type.Title("Play Audio Source")
            .Category("Audio/Play Audio Source")
            .Description("Plays Audio Source")
            .Field("m_AudioSource", &Node::m_AudioSource)
            .Field("m_AudioClip", &Node::m_AudioClip);
    }
    std::string Title() const override { return Format("Play SFX: {0} on {1}", m_AudioClip, m_AudioSource); }

    Task<> Run(Args args) override {
        const Ref<AudioSource> source = m_AudioSource.Get<AudioSource>(args);
        const Ref<AudioClip> clip = m_AudioClip.Get(args);
        // A source that is playing keeps both its clip and its place in it: a second run during
        // the sound neither restarts it nor queues another.
        if (!source || source->IsPlaying()) return {};
        // Set before Play, which plays whatever clip the source holds at that moment.
        source->Clip = clip;
        source->Play();
        return {};
    }
};

// Registers one more name for OverlapSphereInstruction, whose Describe lists only the fields. The
// title also forms the last part of the category path, while listTitle goes on to the constructor,
// which keeps the pointer.
void AddOverlapNode(TypeRegistry& types, std::string_view name, const std::string& title, const char* listTitle) {
    types.AddRow<OverlapSphereInstruction>(name, listTitle)
        .Title(title)
        .Category("Physics 3D/" + title)
        .Description("Captures all colliders caught inside a sphere defined by a point and radius");
}

}  // namespace

void RegisterSceneObjectNodes(TypeRegistry& types) {
    types.Add<InstructionTransformChangePositionExtended, InstructionTransformSetLocalPosition>();
    types.Add<InstructionSetRigidbodyInterpolation, TestAction>();
    types.Add<InstructionDontDestroySceneObject, InstructionRendererChangeListMaterial,
              InstructionCommonAudioSourcePlay>();
    // The two rows run the same code with the same fields and defaults, so a change to the class
    // affects both. This one also obeys m_QueryTriggerInteraction, though its list title does not
    // show it.
    AddOverlapNode(types, "InstructionPhysics3DOverlapSphereCanHitTigger", "Overlap Sphere 3D Can Hit Tigger",
                   "Overlap Sphere at {0}");
    AddOverlapNode(types, "InstructionPhysics3DOverlapSphereUseQueryTriggerInteraction",
                   "Overlap Sphere 3D Use Query Trigger Interaction", "Overlap Sphere at {0} use {1}");
}

}  // namespace game
