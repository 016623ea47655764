/*
 * Defines the script instructions that act on perception and registers them under their menu
 * paths. A node reads its getter fields from the run's Args, finds the component concerned and
 * calls it. The classes here finish within Run, except that a change of a global level hands back
 * the task of its transition. A noise goes to the hearing sensors nearby, whose signals may set
 * off further noises, so the turns of such an exchange share one service object.
 * RegisterInstructions is the way in from outside, as the rest sits in an unnamed namespace.
 */
#include <algorithm>

#include "perception/SpatialRegistry.h"
#include "perception/nodes/PerceptionNode.h"
#include "perception/senses/SensorHear.h"
#include "perception/world/Din.h"
#include "perception/world/Luminance.h"
#include "perception/world/SmellManager.h"
#include "platform/scripting/support/Tween.h"

namespace perception {
namespace {

// Serves both tracking and untracking: the member function pointer given at registration decides
// which. Without a perceiver nothing happens, and the target is not even read.
class TInstructionPerceptionTracking final : public PerceiverNode<Instruction> {
public:
    using Change = void (Perception::*)(Ref<SceneObject> target);

    SceneObjectGetterField m_Target = Role::Player;

    TInstructionPerceptionTracking(const char* title, Change change) : m_Title(title), m_Change(change) {}

    std::string Title() const override { return Format(m_Title, m_Perception, m_Target); }
    Task<> Run(Args args) override {
        if (const Ref<Perception> perceiver = Perceiver(args)) std::invoke(m_Change, *perceiver, m_Target.Get(args));
        return {};
    }

private:
    // Kept as a bare pointer, so the text must outlive the node; both registrations pass string
    // literals, which do.
    const char* m_Title;
    Change m_Change;
};

// The shared frame for nodes that change what one perceiver knows of one target. Run is final and
// calls Apply only when both objects were found, so an Apply gets references and need not test
// them.
class TInstructionPerceptionAwareness : public TargetNode<Instruction> {
public:
    Task<> Run(Args args) final {
        const Ref<Perception> perceiver = Perceiver(args);
        const Ref<SceneObject> target = m_Target.Get(args);
        if (perceiver && target) Apply(*perceiver, *target, args);
        return {};
    }

private:
    virtual void Apply(Perception& perceiver, SceneObject& target, const Args& args) const = 0;
};

struct InstructionPerceptionAwarenessAdd final : TInstructionPerceptionAwareness {
    NumberGetterField m_Increment = 0.1;
    NumberGetterField m_MaxLevel = 1;

    std::string Title() const override { return Format("Awareness on {0} + {1}", m_Perception, m_Increment); }
    void Apply(Perception& perceiver, SceneObject& target, const Args& args) const override {
        // Read into a local so that the increment comes before the maximum: C++ leaves the order
        // open among the arguments of one call, which would show if a getter had side effects.
        const float increment = ReadFloat(m_Increment, args);
        perceiver.AddAwareness(target, increment, ReadFloat(m_MaxLevel, args));
    }
};

struct InstructionPerceptionAwarenessSubtract final : TInstructionPerceptionAwareness {
    NumberGetterField m_Decrement = 0.1;

    std::string Title() const override { return Format("Awareness on {0} - {1}", m_Perception, m_Decrement); }
    void Apply(Perception& perceiver, SceneObject& target, const Args& args) const override {
        perceiver.SubtractAwareness(target, ReadFloat(m_Decrement, args));
    }
};

/// Here the target is the perceiver who is told.
struct InstructionPerceptionAwarenessRelay final : TInstructionPerceptionAwareness {
    std::string Title() const override { return Format("Relay Awareness {0} -> {1}", m_Perception, m_Target); }
    void Apply(Perception& perceiver, SceneObject& target, const Args&) const override {
        perceiver.RelayAwareness(target.GetComponent<Perception>());
    }
};

// Both ends are read as Perception components. The default getters hold no component and give
// null, so a node whose source was never set does nothing.
struct InstructionPerceptionEvidenceRelay final : Instruction {
    SceneObjectGetterField m_Source = GetSceneObjectPerception::Create();
    SceneObjectGetterField m_Target = GetSceneObjectPerception::Create();

    std::string Title() const override { return Format("Relay Evidences {0} -> {1}", m_Source, m_Target); }
    Task<> Run(Args args) override {
        if (const auto source = m_Source.Get<Perception>(args)) source->RelayEvidence(m_Target.Get<Perception>(args));
        return {};
    }
};

/// A turn in the exchange that one noise sets off, in which listeners answer at once with noises of their own. Each
/// answer is given once: otherwise a crowd would answer each other in every possible order, and the frame never end.
class ExchangeTurn {
public:
    // Emitter, exact position and tag identify an answer; radius and intensity do not count, so a
    // noise that differs only in those is still a repeat. Say node A emits, a listener's node B
    // answers, and that makes A emit again from the same spot with the same tag: the third turn
    // finds the entry of the first and is a repeat.
    ExchangeTurn(const Instruction& emitter, const StimulusNoise& noise) {
        m_IsRepeat = std::ranges::any_of(m_Exchange.Turns, [&](const Turn& turn) {
            return turn.Emitter == &emitter && turn.Position == noise.Position && turn.Tag == noise.Tag;
        });
        if (!m_IsRepeat) m_Exchange.Turns.push_back({&emitter, noise.Position, noise.Tag});
        // Repeats count towards the depth too, because the destructor takes one off for every
        // turn. With A, B and A again it rises to 3 and returns to 0.
        ++m_Exchange.Depth;
    }
    // A copy would take one off the depth without having added one, and could clear the list while
    // the exchange still runs.
    ExchangeTurn(const ExchangeTurn&) = delete;
    ~ExchangeTurn() {
        // The depth reaches 0 only when the outermost turn ends. Until then the entries must stay;
        // after that the same node may sound again from the same spot.
        if (--m_Exchange.Depth == 0) m_Exchange.Turns.clear();
    }

    bool IsRepeat() const { return m_IsRepeat; }

private:
    struct Turn {
        const Instruction* Emitter;
        Vector3 Position;
        std::string Tag;
    };
    struct Exchange {
        std::vector<Turn> Turns;
        int Depth = 0;
    };

    Exchange& m_Exchange = Service<Exchange>();
    bool m_IsRepeat;
};

struct InstructionPerceptionEmitNoise final : Instruction {
    PositionGetterField m_Position = Role::Player;
    NumberGetterField m_Radius = 10;  // m
    TextGetterField m_Tag = kDefaultNoiseTag;
    NumberGetterField m_Intensity = 0.5;

    std::string Title() const override { return Format("Noise {0} of {1}", m_Tag, m_Intensity); }
    Task<> Run(Args args) override {
        const Vector3 position = m_Position.Get(args);
        const float radius = ReadFloat(m_Radius, args);
        const StimulusNoise noise{{m_Tag.Get(args), position, radius, ReadFloat(m_Intensity, args)}};
        // Must be a named local that outlives the loop below: listeners answer from within
        // OnReceiveNoise, and their turns have to find this one still listed.
        const ExchangeTurn turn(*this, noise);
        if (turn.IsRepeat()) return {};

        // Distance only settles who is told. Each sensor gets the same noise at its full intensity
        // and does its own damping.
        SpatialHashPerception::ForEachNear(position, radius, [&](const Perception& perceiver) {
            if (auto* hearing = perceiver.GetSensor<SensorHear>()) hearing->OnReceiveNoise(noise);
        });
        return {};
    }
};

struct InstructionPerceptionEmitScent final : Instruction {
    SceneObjectGetterField m_Source = Role::Player;
    TextGetterField m_Tag = kDefaultScentTag;
    NumberGetterField m_Duration = 5;  // s
    NumberGetterField m_Intensity = 1;

    std::string Title() const override { return Format("Scent {0} of {1}", m_Tag, m_Intensity); }
    Task<> Run(Args args) override {
        const Ref<SceneObject> source = m_Source.Get(args);
        const std::string tag = m_Tag.Get(args);
        const float duration = ReadFloat(m_Duration, args);
        SmellManager::Instance()->Emit(source, tag, duration, ReadFloat(m_Intensity, args));
        return {};
    }
};

/// One of the three levels that hold everywhere, and the instruction that changes it.
template <class Manager>
struct GlobalLevel {
    const char* Title;
    // The name under which m_Goal is registered; it differs from level to level although the
    // member is the same.
    const char* Field;
    double Default;
    const char* TweenId;
    float (*Get)(const Manager& manager);
    void (*Set)(Manager& manager, float level);
};

template <class Manager>
class TInstructionGlobalLevel final : public Instruction {
public:
    NumberGetterField m_Goal;
    Transition m_Transition;

    explicit TInstructionGlobalLevel(GlobalLevel<Manager> level) : m_Goal(level.Default), m_Level(level) {}

    std::string Title() const override { return Format(m_Level.Title, m_Goal); }
    Task<> Run(Args args) override {
        const Ref<Manager> manager = Manager::Instance();
        // Start and goal are read once, when the instruction runs, so the level moves on from
        // wherever it stands then. From 0.25 to a goal of 0.75, a progress of 0.5 sets 0.5.
        const float start = m_Level.Get(*manager);
        const float goal = ReadFloat(m_Goal, args);
        // The callback holds copies of the manager reference, both ends and the setter, but
        // nothing of this node. Naming m_Level inside it would capture this and tie the running
        // transition to the node's lifetime.
        return m_Transition.Play(
            args, manager->Owner(), Tween::GetHash<Manager>(m_Level.TweenId),
            [=, set = m_Level.Set](float progress) { set(*manager, Lerp(start, goal, progress)); });
    }

private:
    GlobalLevel<Manager> m_Level;
};

constexpr GlobalLevel<HearManager> kDin{
    .Title = "Global Din = {0}",
    .Field = "m_Din",
    .Default = 0.75,
    .TweenId = "global-din",
    .Get = [](const HearManager& manager) { return manager.GlobalDin(); },
    .Set = [](HearManager& manager, float level) { manager.SetGlobalDin(level); },
};

constexpr GlobalLevel<LuminanceManager> kAmbientLuminance{
    .Title = "Global Luminance = {0}",
    .Field = "m_Luminance",
    .Default = 1,
    .TweenId = "global-ambient-luminance",
    .Get = [](const LuminanceManager& manager) { return manager.AmbientIntensity; },
    .Set = [](LuminanceManager& manager, float level) { manager.AmbientIntensity = level; },
};

constexpr GlobalLevel<SmellManager> kDissipation{
    .Title = "Dissipation = {0}",
    .Field = "m_Dissipation",
    .Default = 0.75,
    .TweenId = "dissipation",
    .Get = [](const SmellManager& manager) { return manager.Dissipation(); },
    .Set = [](SmellManager& manager, float level) { manager.SetDissipation(level); },
};

template <class Manager>
auto AddGlobalLevel(TypeRegistry& types, std::string_view name, GlobalLevel<Manager> level) {
    using Row = TInstructionGlobalLevel<Manager>;
    return types.AddRow<Row>(name, level).Field(level.Field, &Row::m_Goal).Field("m_Transition", &Row::m_Transition);
}

void AddAwarenessInstructions(TypeRegistry& types) {
    using Tracking = TInstructionPerceptionTracking;
    // Two entries come from one class, so each needs a name of its own; AddNode would name both
    // after the type. The same m_Target is registered as m_Track here and as m_Untrack below.
    FileUnder("Perception/Track Awareness",
              types.AddRow<Tracking>("InstructionPerceptionTrack", "{0} track {1}", &Perception::Track))
        .Field("m_Track", &Tracking::m_Target);
    FileUnder("Perception/Untrack Awareness",
              types.AddRow<Tracking>("InstructionPerceptionUntrack", "{0} untrack {1}", &Perception::Untrack))
        .Field("m_Untrack", &Tracking::m_Target);

    AddNode<InstructionPerceptionAwarenessAdd>(types, "Perception/Awareness/Increase Awareness")
        .Field("m_Increment", &InstructionPerceptionAwarenessAdd::m_Increment)
        .Field("m_MaxLevel", &InstructionPerceptionAwarenessAdd::m_MaxLevel);
    AddNode<InstructionPerceptionAwarenessSubtract>(types, "Perception/Awareness/Decrease Awareness")
        .Field("m_Decrement", &InstructionPerceptionAwarenessSubtract::m_Decrement);
    AddNode<InstructionPerceptionAwarenessRelay>(types, "Perception/Awareness/Relay Awareness Knowledge");
}

void AddEvidenceInstructions(TypeRegistry& types) {
    AddNode<InstructionPerceptionEvidenceRelay>(types, "Perception/Evidence/Relay Evidence Knowledge")
        .Field("m_Source", &InstructionPerceptionEvidenceRelay::m_Source)
        .Field("m_Target", &InstructionPerceptionEvidenceRelay::m_Target);

    // These nodes need no class: the table brings the m_Evidence field, and each lambda says what
    // happens to the evidence. SensorSee compares the tampered state with what a perceiver has on
    // record, so restoring can be news just as tampering can.
    auto evidences = EvidenceTable(types);
    FileUnder("Perception/Evidence/Tamper Evidence",
              evidences.AddInstruction("InstructionPerceptionEvidenceTamper", "Tamper {0}",
                                       [](Evidence& evidence) { evidence.SetTampered(true); }));
    FileUnder("Perception/Evidence/Restore Evidence",
              evidences.AddInstruction("InstructionPerceptionEvidenceRestore", "Restore {0}",
                                       [](Evidence& evidence) { evidence.SetTampered(false); }));
}

}  // namespace

void RegisterInstructions(TypeRegistry& types) {
    AddAwarenessInstructions(types);
    AddEvidenceInstructions(types);

    AddNode<InstructionPerceptionEmitNoise>(types, "Perception/Hear/Emit Noise")
        .Field("m_Position", &InstructionPerceptionEmitNoise::m_Position)
        .Field("m_Radius", &InstructionPerceptionEmitNoise::m_Radius)
        .Field("m_Tag", &InstructionPerceptionEmitNoise::m_Tag)
        .Field("m_Intensity", &InstructionPerceptionEmitNoise::m_Intensity);
    AddNode<InstructionPerceptionEmitScent>(types, "Perception/Smell/Emit Scent")
        .Field("m_Source", &InstructionPerceptionEmitScent::m_Source)
        .Field("m_Tag", &InstructionPerceptionEmitScent::m_Tag)
        .Field("m_Duration", &InstructionPerceptionEmitScent::m_Duration)
        .Field("m_Intensity", &InstructionPerceptionEmitScent::m_Intensity);

    FileUnder("Perception/Hear/Global Din", AddGlobalLevel(types, "InstructionPerceptionGlobalDin", kDin));
    FileUnder("Perception/See/Change Global Luminance",
              AddGlobalLevel(types, "InstructionPerceptionAmbientLuminance", kAmbientLuminance));
    FileUnder("Perception/Smell/Set Dissipation",
              AddGlobalLevel(types, "InstructionPerceptionDissipation", kDissipation));
}

}  // namespace perception
