/*
 * Starts graphs when a perceiver senses or learns something. The triggers built on
 * `TEventPerception` resolve their perceiver once, on enabling, and subscribe to a signal of it or
 * of one of its sensors. Smell is polled each frame instead, and the tamper trigger listens to a
 * piece of evidence with no perceiver involved. Self and Target in the fired `Args` differ between
 * these groups, so what a graph does with those roles depends on its trigger.
 */
#include <algorithm>

#include "perception/nodes/PerceptionNode.h"
#include "perception/senses/SensorHear.h"
#include "perception/senses/SensorSee.h"
#include "perception/senses/SensorSmell.h"
#include "platform/scripting/Event.h"
#include "platform/scripting/values/Comparisons.h"

namespace perception {
namespace {

/// Listens to the perceiver that its field yields as the trigger is enabled.
class TEventPerception : public PerceiverNode<Event> {
protected:
    // Called on each enabling with `m_Source` already set, so handlers may use `AsPerceiver` and
    // `AboutPerceiver`.
    virtual void ListenTo(Perception& perceiver) = 0;

    /// The awareness and evidence events run as the perceiver, about someone else.
    Args AsPerceiver(Ref<SceneObject> target) const { return {m_Source, target}; }
    /// The events of the senses run as the trigger, about the perceiver.
    Args AboutPerceiver() const { return {Self(), m_Source}; }

    template <class Filter, class Candidate>
    void FireIfMatches(const Filter& filter, const Candidate& candidate, const Args& args) const {
        // The filter gets the same `args` as the graph, so getters inside it see the same Self and
        // Target.
        if (filter.Match(candidate, args)) Fire(args);
    }

private:
    void OnEnable() final {
        if (const Ref<Perception> perceiver = Perceiver(Self())) {
            // Must precede `ListenTo`, as the handlers put it in their `Args`. If the field later
            // yields another perceiver, that has no effect until the trigger is enabled again.
            m_Source = perceiver->Owner();
            ListenTo(*perceiver);
        }
    }

    Ref<SceneObject> m_Source;
};

struct EventPerceptionOnAwarenessLevel final : TEventPerception {
    CompareSceneObjectOrAny m_Target = CompareSceneObjectOrAny::Any(Role::Player);

    void ListenTo(Perception& perceiver) override {
        Listen(perceiver.EventChangeAwarenessLevel,
               [this](Ref<SceneObject> target, float) { FireIfMatches(m_Target, target, AsPerceiver(target)); });
    }
};

class EventPerceptionOnAwarenessStage final : public TEventPerception {
public:
    // The values are separate bits, so Always is 1 | 16 = 17 and passes the `&` test for either
    // direction.
    enum class When { OnIncrease = 1, OnDecrease = 16, Always = OnIncrease | OnDecrease };

    CompareSceneObjectOrAny m_Target = CompareSceneObjectOrAny::Any(Role::Player);
    AwareMask m_Stage = AwareMask::Suspicious;
    When m_When = When::Always;

private:
    void ListenTo(Perception& perceiver) override {
        // Each enabling starts again from None, so the first stage above it counts as an increase.
        m_PreviousStage = AwareStage::None;
        Listen(perceiver.EventChangeAwarenessStage, &EventPerceptionOnAwarenessStage::OnStage);
    }

    void OnStage(Ref<SceneObject> target, AwareStage stage) {
        const Args args = AsPerceiver(target);
        // Rejected targets leave before `m_PreviousStage` is touched, so they cannot change the
        // direction worked out for a wanted one.
        if (!m_Target.Match(target, args)) return;

        // Stored before the stage filter, so stages outside `m_Stage` still set the direction.
        // With Suspicious and OnDecrease, None to Suspicious is a rise and stays silent, Alert is
        // only remembered, and the return to Suspicious has 2 < 4 and fires.
        const AwareStage previous = std::exchange(m_PreviousStage, stage);
        const When direction = stage > previous ? When::OnIncrease : When::OnDecrease;
        // A repeated stage has no direction and passes under any `m_When`.
        const bool isWanted = stage == previous || (static_cast<int>(m_When) & static_cast<int>(direction));
        if (isWanted && Contains(m_Stage, stage)) Fire(args);
    }

    AwareStage m_PreviousStage = AwareStage::None;  // one for all targets
};

/// The Target is the perceiver that passed its knowledge on.
class TEventPerceptionRelayed final : public TEventPerception {
public:
    using Relay = Signal<Ref<SceneObject>> Perception::*;

    // The pointer to member picks the signal, which lets one class serve both relay rows of
    // `RegisterEvents`.
    explicit TEventPerceptionRelayed(Relay relay) : m_Relay(relay) {}

private:
    void ListenTo(Perception& perceiver) override {
        Listen(perceiver.*m_Relay, [this](Ref<SceneObject> sender) { Fire(AsPerceiver(sender)); });
    }

    Relay m_Relay;
};

struct EventPerceptionNoticeEvidence final : TEventPerception {
    CompareStringOrAny m_Tag = CompareStringOrAny::Any("my-evidence-tag");

    void ListenTo(Perception& perceiver) override {
        Listen(perceiver.EventNoticeEvidence, [this](Ref<SceneObject> object) {
            const Args args = AsPerceiver(object);
            const Ref<Evidence> evidence = ComponentCache::Get<Evidence>(object);
            // An object without an `Evidence` component fires nothing. The tag is read with the
            // perceiver as context.
            if (evidence) FireIfMatches(m_Tag, evidence->GetTag(args.Self), args);
        });
    }
};

struct EventPerceptionOnHear final : TEventPerception {
    CompareStringOrAny m_Noise = CompareStringOrAny::Any("my-noise-id");

    void ListenTo(Perception& perceiver) override {
        // The sensor is looked up only here, so if none is enabled at this moment the trigger
        // stays silent until it is next enabled.
        if (auto* hearing = perceiver.GetSensor<SensorHear>()) {
            Listen(hearing->EventHearNoise,
                   [this](const std::string& tag) { FireIfMatches(m_Noise, tag, AboutPerceiver()); });
        }
    }
};

struct EventPerceptionOnSee final : TEventPerception {
    CompareSceneObjectOrAny m_Target = CompareSceneObjectOrAny::Any(Role::Player);

    void ListenTo(Perception& perceiver) override {
        if (auto* sight = perceiver.GetSensor<SensorSee>()) {
            // The seen object serves the match alone; the graph gets the perceiver as its Target.
            Listen(sight->EventSee, [this](Ref<SceneObject> seen) { FireIfMatches(m_Target, seen, AboutPerceiver()); });
        }
    }
};

/// Fires in every frame in which there is a matching trace. It alone looks its perceiver up each time.
struct EventPerceptionOnSmell final : PerceiverNode<Event> {
    CompareStringOrAny m_Scent = CompareStringOrAny::Any("my-scent-id");

    void OnFrame() override {
        const Ref<Perception> perceiver = Perceiver(Self());
        const auto* smell = perceiver ? perceiver->GetSensor<SensorSmell>() : nullptr;
        if (!smell) return;

        const Args args(Self(), perceiver->Owner());
        const auto matches = [&](const Trace& trace) {
            // A single trace must pass both tests, and a score equal to the minimum counts.
            return trace.Score >= smell->MinIntensity() && m_Scent.Match(trace.Tag, args);
        };
        // However many traces match, the trigger fires once a frame.
        if (std::ranges::any_of(smell->Traces(), matches)) Fire(args);
    }
};

struct EventPerceptionEvidenceTamper final : Event {
    enum class Detection { Any, OnTamper, OnRestore };

    SceneObjectGetterField m_Evidence = GetSceneObjectEvidence::Create();
    Detection m_Detection = Detection::Any;

    void OnEnable() override {
        const Ref<Evidence> evidence = m_Evidence.Get<Evidence>(Self());
        if (!evidence) return;
        Listen(evidence->EventChange, [this, evidence] {
            // The signal carries no direction, so the state at this moment supplies it.
            const Detection change = evidence->IsTampered() ? Detection::OnTamper : Detection::OnRestore;
            if (m_Detection == Detection::Any || m_Detection == change) Fire(Args(evidence->Owner()));
        });
    }
};

}  // namespace

void RegisterEvents(TypeRegistry& types) {
    AddNode<EventPerceptionOnAwarenessLevel>(types, "Perception/On Change Awareness Level")
        .Field("m_Target", &EventPerceptionOnAwarenessLevel::m_Target);
    AddNode<EventPerceptionOnAwarenessStage>(types, "Perception/On Change Awareness Stage")
        .Field("m_Target", &EventPerceptionOnAwarenessStage::m_Target)
        .Field("m_Stage", &EventPerceptionOnAwarenessStage::m_Stage)
        .Field("m_When", &EventPerceptionOnAwarenessStage::m_When);
    FileUnder(
        "Perception/Awareness/On Relayed Awareness",
        types.AddRow<TEventPerceptionRelayed>("EventPerceptionRelayedAwareness", &Perception::EventRelayedAwareness));

    AddNode<EventPerceptionEvidenceTamper>(types, "Perception/Evidence/On Tamper Evidence")
        .Field("m_Evidence", &EventPerceptionEvidenceTamper::m_Evidence)
        .Field("m_Detection", &EventPerceptionEvidenceTamper::m_Detection);
    AddNode<EventPerceptionNoticeEvidence>(types, "Perception/Evidence/On Notice Evidence")
        .Field("m_Tag", &EventPerceptionNoticeEvidence::m_Tag);
    FileUnder(
        "Perception/Evidence/On Relayed Evidence",
        types.AddRow<TEventPerceptionRelayed>("EventPerceptionRelayedEvidence", &Perception::EventRelayedEvidence));

    AddNode<EventPerceptionOnHear>(types, "Perception/Hear/On Hear").Field("m_Noise", &EventPerceptionOnHear::m_Noise);
    AddNode<EventPerceptionOnSee>(types, "Perception/See/On See").Field("m_Target", &EventPerceptionOnSee::m_Target);
    AddNode<EventPerceptionOnSmell>(types, "Perception/Smell/On Smell")
        .Field("m_Scent", &EventPerceptionOnSmell::m_Scent);
}

}  // namespace perception
