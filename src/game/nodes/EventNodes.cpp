/*
 * Holds the events that start instructions on outside signals: input actions, trigger colliders,
 * button clicks, destruction and particles; beside them stands a component that only logs. An
 * event subscribes when enabled or overrides a callback, filters what arrives where it has a
 * filter, and then calls Fire. Those that need an input action, a button or a particle system look
 * it up when enabled and do not fire if there is none.
 */
#include "game/Registration.h"
#include "platform/input/InputActionAsset.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scripting/Trigger.h"
#include "platform/scripting/values/Choices.h"
#include "platform/ui/Button.h"

namespace game {
namespace {

// The choices for typeInput. A notification fires the event only if EventsOf maps it to the chosen
// value.
enum class InputEvent { OnPress, OnHold, OnHoldRelease, OnRelease, OnTap, OnMultiTap, OnSlowTap };

/// What an interaction's two notifications count as. The kinds of tap do not tell success from failure.
struct InputEvents {
    InputEvent Performed;
    InputEvent Canceled;
};

// Goes by the kind of interaction alone: with Hold, a canceled notification counts as
// OnHoldRelease whether or not a performed one came before it. Kinds without a case of their own
// count as a plain press and release.
InputEvents EventsOf(InteractionKind interaction) {
    using enum InputEvent;
    switch (interaction) {
        case InteractionKind::Hold: return {OnHold, OnHoldRelease};
        case InteractionKind::Tap: return {OnTap, OnTap};
        case InteractionKind::SlowTap: return {OnSlowTap, OnSlowTap};
        case InteractionKind::MultiTap: return {OnMultiTap, OnMultiTap};
        default: return {OnPress, OnRelease};
    }
}

/// Never fires without an action.
class EventOnInputSystemInteraction final : public Event {
public:
    InputActionFromAsset m_Input;
    InputEvent typeInput = InputEvent::OnPress;

    static void Describe(TypeBuilder<EventOnInputSystemInteraction>& type) {
        using Node = EventOnInputSystemInteraction;
        type.Title("On Input System Interaction")
            .Category("Input/On Input System Interaction")
            .Description(
                "Detects an interaction by the action's performed and canceled notifications. An action without an "
                "interaction counts as a press, so press and release still work. OnHoldRelease works only with the "
                "hold interaction.")
            .Field("m_Input", &Node::m_Input)
            .Field("typeInput", &Node::typeInput);
    }

private:
    void OnEnable() override {
        const Ref<InputAction> action = m_Input.Get();
        if (!action) return;
        Listen(action->Performed, &EventOnInputSystemInteraction::OnPerformed);
        Listen(action->Canceled, &EventOnInputSystemInteraction::OnCanceled);
        // The first enabling comes before OnStart, which then switches the action on. OnStart does
        // not run again, so on later enablings the action, switched off by OnDisable, has to be
        // switched on here.
        if (m_HasStarted) action->Enable();
    }
    void OnStart() override {
        m_HasStarted = true;
        if (const Ref<InputAction> action = m_Input.Get()) action->Enable();
    }
    void OnDisable() override {
        if (const Ref<InputAction> action = m_Input.Get()) action->Disable();
    }

    // The kind comes from the notification and not from the action, so an action with several
    // interactions is judged by the one that drove it this time. With a Tap and typeInput at
    // OnPress nothing fires, because Tap maps to OnTap.
    void OnPerformed(const InputContext& context) {
        if (EventsOf(context.DrivenBy).Performed == typeInput) Fire();
    }
    void OnCanceled(const InputContext& context) {
        if (EventsOf(context.DrivenBy).Canceled == typeInput) Fire();
    }

    bool m_HasStarted = false;
};

class EventTriggerEnterLayer final : public Event {
public:
    LayerMask m_LayerMask = kDefaultRayLayers;

    static void Describe(TypeBuilder<EventTriggerEnterLayer>& type) {
        type.Title("On Trigger Enter Layer")
            .Category("Physics/On Trigger Enter Layer")
            .Description(
                "Executed when a game object belongs to any of the layer mask values and enters the Trigger collider")
            .Field("m_LayerMask", &EventTriggerEnterLayer::m_LayerMask);
    }

private:
    void OnCreate() override { m_Trigger->RequireRigidbody(); }
    void OnTriggerEnter(Collider& other) override {
        SceneObject& visitor = other.Owner();
        // An inactive event leaves before the shared last-entered value is written, so this class
        // records only the entries it fires for.
        if (!IsActive() || !CheckLayerMask(visitor)) return;
        // Set before firing, so that the instructions can already read the visitor from it.
        GetSceneObjectLastTriggerEnter::Instance() = visitor;
        Fire(visitor);
    }

    // Uses the layer of the object that owns the collider; its parents are not looked at.
    bool CheckLayerMask(const SceneObject& object) const { return m_LayerMask.Contains(object.Layer()); }
};

class EventUIOnButtonClick final : public Event {
public:
    static void Describe(TypeBuilder<EventUIOnButtonClick>& type) {
        type.Title("On Button Click")
            .Category("UI/On Button Click")
            .Description("Executed when the UI Button is Clicked/Submit");
    }
    const TypeInfo* RequiresComponent() const override { return &TypeOf<Button>(); }

private:
    void OnEnable() override {
        // Without a button nothing is listened to, and the event never fires.
        if (const auto button = Self().GetComponent<Button>())
            Listen(button->OnClick, &EventUIOnButtonClick::OnButtonClick);
    }
    void OnButtonClick() { Fire(); }
};

/// Its list still has its Self, and runs up to its first wait.
class EventOnDestroy final : public Event {
public:
    static void Describe(TypeBuilder<EventOnDestroy>& type) {
        type.Title("On Destroy")
            .Category("Lifecycle/On Destroy")
            .Description("Executed on the frame when the game object is destroyed");
    }

private:
    void OnDestroy() override { Fire(); }
};

/// Fires for each particle that enters the trigger colliders which the scene gave to its object's particle system.
class EventParticleCollisionTag final : public Event {
public:
    TagValue m_Tag;                        // shown to designers; the firing does not depend on it
    Ref<ParticleSystem> m_ParticleSystem;  // replaced by that of its object when enabled

    static void Describe(TypeBuilder<EventParticleCollisionTag>& type) {
        using Node = EventParticleCollisionTag;
        type.Title("On Particle Collision Tag")
            .Category("Physics/On Particle Collision Tag")
            .Description("Executed when the Particle System collides with a game object with a specific tag")
            .Field("m_Tag", &Node::m_Tag)
            .Field("m_ParticleSystem", &Node::m_ParticleSystem);
    }

private:
    void OnEnable() override { m_ParticleSystem = Self().GetComponent<ParticleSystem>(); }
    void OnDisable() override {
        if (m_ParticleSystem && !m_ParticleSystem->TriggerColliders.empty())
            m_ParticleSystem->TriggerColliders.front() = nullptr;
    }
    // Polls on every frame while the event is active. OnParticleTrigger is a plain method of this
    // class, called from here, and not an override as in the component below.
    void OnFrame() override {
        if (IsActive()) OnParticleTrigger();
    }

    // Fires once per particle: three that entered give three runs. Fire gets no argument, so the
    // instructions are not told which particle it was or what it met.
    void OnParticleTrigger() {
        Log::Info("{0}", m_Trigger->DebugName());
        if (!m_ParticleSystem) return;
        enter = m_ParticleSystem->Entered();
        for (std::size_t i = 0; i < enter.size(); ++i) {
            Log::Info("aasu");
            Fire();
        }
    }

    std::vector<Particle> enter;  // a copy: the list that fires may switch the system off
};

/// Reports in the log the particles that enter and leave the trigger colliders of its object's particle system.
class OnParticleEnterCollision final : public SceneComponent, public ParticleTriggerListener {
private:
    void OnEnable() override { ps = GetComponent<ParticleSystem>(); }
    // Writes one line for the call and one for each particle: two that enter and one that leaves
    // make four lines.
    void OnParticleTrigger() override {
        if (!ps) return;
        Log::Info("asu");
        for (std::size_t i = 0; i < ps->Entered().size(); ++i) Log::Info("aa");
        for (std::size_t i = 0; i < ps->Exited().size(); ++i) Log::Info("ii");
    }

    Ref<ParticleSystem> ps;
};

}  // namespace

void RegisterEventNodes(TypeRegistry& types) {
    types.Add<EventOnInputSystemInteraction, EventTriggerEnterLayer, EventUIOnButtonClick, EventOnDestroy>();
    types.Add<EventParticleCollisionTag, OnParticleEnterCollision>();
}

}  // namespace game
