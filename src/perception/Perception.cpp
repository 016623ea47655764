/*
 * Joins sensors and a cortex into one perceiver and offers its awareness and evidence to others.
 * Each frame it settles the clock, updates the sensors and then runs the cortex's forgetting pass.
 * While it is enabled, the cortex's signals are raised again as its own. Awareness is changed
 * through the trackers, so an untracked target reads as 0 and cannot be set. The relay methods
 * copy knowledge to another perceiver and announce it there once.
 */
#include "perception/Perception.h"

#include "perception/SpatialRegistry.h"
#include "platform/actors/Character.h"

namespace perception {

void Perception::Describe(TypeBuilder<Perception>& type) {
    type.Field("m_CanForget", &Perception::m_CanForget)
        .Field("m_Duration", &Perception::m_Duration)
        .Field("m_ForgetSpeed", &Perception::m_ForgetSpeed)
        .Field("m_ForgetDelay", &Perception::m_ForgetDelay)
        .Field("m_Sensors", &Perception::m_Sensors)
        .Value("AwarenessOfPlayer", [](const Perception& perception) { return perception.AwarenessOf(FindPlayer()); });
}

void Perception::OnEnable() {
    FollowCharacterClock();
    SpatialHashPerception::Insert(*this);
    // Zeroed before the cortex is listened to, so this reset is not announced through the
    // component's events. OnDisable stops listening first for the same effect.
    m_Cortex.ZeroAwareness();
    m_Sensors.Enable(*this);
    ListenToCortex();
}

void Perception::OnDisable() {
    StopListeningToCortex();
    m_Cortex.ZeroAwareness();
    SpatialHashPerception::Remove(*this);
}

void Perception::OnFrame() {
    FollowCharacterClock();
    m_Sensors.Update();
    m_Cortex.Update();
}

void Perception::FollowCharacterClock() {
    // Components only join the end of an object's list, so the first living character stays the first until it is
    // destroyed; only without one is there anything to look for.
    if (!m_Character || m_Character->IsDoomed()) m_Character = GetComponent<Character>();
    m_Clock = m_Character ? m_Character->Clock : TimeMode::GameTime;
}

void Perception::ListenToCortex() {
    m_Cortex.EventNoticeEvidence.Subscribe(this, [this](Ref<SceneObject> evidence) {
        // Stored before the event is raised, so that handlers can read it.
        m_LastNoticedEvidence = evidence;
        EventNoticeEvidence.Raise(evidence);
    });
    m_Cortex.EventAwarenessChangeLevel.Subscribe(this, [this](Ref<SceneObject> target, float level) {
        EventChangeAwarenessLevel.Raise(target, level);
        EventAwarenessChange.Raise();
    });
    // Unlike the other awareness signals, a change of stage does not raise EventAwarenessChange.
    m_Cortex.EventAwarenessChangeStage.Subscribe(
        this, [this](Ref<SceneObject> target, AwareStage stage) { EventChangeAwarenessStage.Raise(target, stage); });
    m_Cortex.EventAwarenessTrack.Subscribe(this, [this](Ref<SceneObject> target) {
        EventTrack.Raise(target);
        EventAwarenessChange.Raise();
    });
    m_Cortex.EventAwarenessUntrack.Subscribe(this, [this](Ref<SceneObject> target) {
        EventUntrack.Raise(target);
        EventAwarenessChange.Raise();
    });
}

void Perception::StopListeningToCortex() {
    // This list must match the subscriptions in ListenToCortex. One left out would be added again
    // at the next enabling, and its event would then be raised twice.
    m_Cortex.EventNoticeEvidence.UnsubscribeAll(this);
    m_Cortex.EventAwarenessChangeLevel.UnsubscribeAll(this);
    m_Cortex.EventAwarenessChangeStage.UnsubscribeAll(this);
    m_Cortex.EventAwarenessTrack.UnsubscribeAll(this);
    m_Cortex.EventAwarenessUntrack.UnsubscribeAll(this);
}

float Perception::AwarenessOf(Ref<SceneObject> target) const {
    const Tracker* tracker = GetTracker(target);
    return tracker ? tracker->Awareness() : 0;
}

bool Perception::SetAwareness(Ref<SceneObject> target, float awareness) {
    Tracker* tracker = GetTracker(target);
    if (!tracker) return false;
    tracker->SetAwareness(awareness);
    return true;
}

bool Perception::AddAwareness(Ref<SceneObject> target, float value, float maxAwareness) {
    const float current = AwarenessOf(target);
    // The limit caps a rise but does not lower a higher level: with a limit of 0.8, adding 0.5 to
    // 0.6 gives 0.8, while 0.9 stays and the result is false.
    return current < maxAwareness && SetAwareness(target, Min(maxAwareness, current + value));
}

bool Perception::SubtractAwareness(Ref<SceneObject> target, float value) {
    return SetAwareness(target, AwarenessOf(target) - value);
}

void Perception::RelayAwareness(Ref<Perception> other) {
    if (!other || other == this) return;

    bool wasRelayed = false;
    ForEachTarget([&](SceneObject& target) {
        const float awareness = AwarenessOf(target);
        // A higher level in the other is kept: 0.6 replaces 0.4 but not 0.8. An equal level still
        // counts as relayed. A target the other does not track is refused by SetAwareness and does
        // not count.
        if (other->AwarenessOf(target) <= awareness) wasRelayed |= other->SetAwareness(target, awareness);
    });
    if (wasRelayed) other->EventRelayedAwareness.Raise(Owner());
}

std::vector<std::string> Perception::EvidenceTags() const {
    std::vector<std::string> tags;
    // Tags of evidence known to be restored are listed too.
    for (const auto& [tag, isTampered] : m_Cortex.Evidences) tags.push_back(tag);
    return tags;
}

void Perception::RelayEvidence(Ref<Perception> other) {
    if (!other || other == this) return;

    bool wasNews = false;
    for (const auto& [tag, isTampered] : m_Cortex.Evidences) {
        // Only tampering is passed on, and only where the other does not have it yet, so a second
        // relay of the same knowledge raises no event.
        if (!isTampered || other->GetEvidence(tag)) continue;
        other->SetEvidence(tag);
        wasNews = true;
    }
    if (wasNews) other->EventRelayedEvidence.Raise(Owner());
}

float Perception::AwareDuration() const {
    // The largest float stands for a duration that does not run out.
    return m_CanForget ? static_cast<float>(m_Duration.Get(m_Args)) : std::numeric_limits<float>::max();
}

}  // namespace perception
