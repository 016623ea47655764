#pragma once

#include "perception/Cortex.h"
#include "perception/senses/TSensor.h"
#include "platform/scripting/support/TimeMode.h"

namespace platform {
class Character;
}

namespace perception {

/// Makes its object a perceiver. Its senses raise its awareness of the targets that it has been told to track, and time
/// lowers it again. Senses never start tracking by themselves. A missing target counts as one that is not tracked.
class Perception final : public SceneComponent {
public:
    /// After `EventTrack`, `EventUntrack` and `EventChangeAwarenessLevel`.
    Signal<> EventAwarenessChange;
    Signal<Ref<SceneObject>> EventNoticeEvidence;
    /// The two relay events carry the perceiver that passed its knowledge on.
    Signal<Ref<SceneObject>> EventRelayedEvidence;
    Signal<Ref<SceneObject>, float> EventChangeAwarenessLevel;
    Signal<Ref<SceneObject>, AwareStage> EventChangeAwarenessStage;
    Signal<Ref<SceneObject>> EventRelayedAwareness;
    Signal<Ref<SceneObject>> EventTrack;
    Signal<Ref<SceneObject>> EventUntrack;

    static void Describe(TypeBuilder<Perception>& type);

    /// After the behavior graphs, ahead of the indicators.
    int ExecutionOrder() const override { return 50; }

    void Track(Ref<SceneObject> target) { m_Cortex.Track(target); }
    void Untrack(Ref<SceneObject> target) { m_Cortex.Untrack(target); }
    bool IsTracking(Ref<SceneObject> target) const { return m_Cortex.IsTracking(target); }
    /// Good until the target is untracked.
    Tracker* GetTracker(Ref<SceneObject> target) const { return m_Cortex.GetAwareness(target); }
    /// 0 for a target that is not tracked.
    float AwarenessOf(Ref<SceneObject> target) const;
    std::vector<std::shared_ptr<Tracker>> TrackerList() const { return m_Cortex.TrackerList(); }
    /// Calls `visit(SceneObject&)` for each tracked target that still exists.
    template <class Visit>
    void ForEachTarget(Visit visit) const {
        m_Cortex.ForEachTracker([&](const Tracker& tracker) {
            if (tracker.Target()) visit(*tracker.Target());
        });
    }

    /// These three are false for a target that is not tracked.
    bool SetAwareness(Ref<SceneObject> target, float awareness);
    /// Never rises past `maxAwareness`, and is false when already there.
    bool AddAwareness(Ref<SceneObject> target, float value, float maxAwareness = 1);
    bool SubtractAwareness(Ref<SceneObject> target, float value);
    /// Brings the other's awareness up to this one's, for the targets that both track.
    void RelayAwareness(Ref<Perception> other);

    /// Whether evidence with that tag is known as tampered.
    bool GetEvidence(const std::string& evidenceTag) const { return m_Cortex.KnowsAsTampered(evidenceTag); }
    /// Learns of a tampering without any event.
    void SetEvidence(const std::string& evidenceTag) { m_Cortex.Evidences[evidenceTag] = true; }
    /// With those that are known as restored.
    std::vector<std::string> EvidenceTags() const;
    void InvestigateEvidence(Ref<Evidence> evidence) { m_Cortex.InvestigateEvidence(evidence); }
    void RelayEvidence(Ref<Perception> other);
    Ref<SceneObject> LastNoticedEvidence() const { return m_LastNoticedEvidence; }

    /// The first enabled sensor of that kind, or null.
    template <class Sensor>
    Sensor* GetSensor() const {
        return m_Sensors.Get<Sensor>();
    }

    /// The context of the getters of the perceiver and of its sensors.
    const Args& GetArgs() const { return m_Args; }
    /// By its character's clock, or else by game time.
    float Time() const { return static_cast<float>(TimeOf(m_Clock)); }
    float DeltaTime() const { return DeltaTimeOf(m_Clock); }
    float ForgetDelay() const { return static_cast<float>(m_ForgetDelay.Get(m_Args)); }
    float ForgetSpeed() const { return static_cast<float>(m_ForgetSpeed.Get(m_Args)); }
    float AwareDuration() const;

private:
    void OnCreate() override { m_Args = Args(Owner()); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override { m_Sensors.FixedUpdate(); }

    void FollowCharacterClock();
    void ListenToCortex();
    void StopListeningToCortex();

    bool m_CanForget = false;               // whether a target in the `Aware` stage is ever forgotten
    NumberGetterField m_Duration = 30;      // s before that may begin
    NumberGetterField m_ForgetSpeed = 0.5;  // awareness a second
    NumberGetterField m_ForgetDelay = 1;    // s after the last increase
    SensorList m_Sensors;

    Cortex m_Cortex{*this};
    Args m_Args;
    TimeMode m_Clock = TimeMode::GameTime;
    Ref<Character> m_Character;  // whose clock it keeps
    Ref<SceneObject> m_LastNoticedEvidence;
};

}  // namespace perception
