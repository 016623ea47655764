/*
 * Keeps one tracker for each tracked target and remembers which evidence is known as tampered.
 * Track subscribes to the new tracker and passes its changes on as the cortex's own signals, and
 * Untrack undoes this. Passes over the trackers go through ForEachTracker, so handlers may change
 * the set meanwhile.
 */
#include "perception/Cortex.h"

#include "perception/Perception.h"
#include "perception/world/Evidence.h"

namespace perception {

void Cortex::Track(Ref<SceneObject> target) {
    if (!target || IsTracking(target)) return;

    const auto tracker = std::make_shared<Tracker>(m_Perception, target);
    tracker->EventChangeAwareness.Subscribe(
        this, [this](Ref<SceneObject> of, float level) { EventAwarenessChangeLevel.Raise(of, level); });
    tracker->EventChangeStage.Subscribe(
        this, [this](Ref<SceneObject> of, AwareStage stage) { EventAwarenessChangeStage.Raise(of, stage); });
    // Stored before the event is raised, so that its handlers already find the tracker.
    m_Trackers[target.InstanceId()] = tracker;
    EventAwarenessTrack.Raise(target);
}

void Cortex::Untrack(Ref<SceneObject> target) {
    Tracker* tracker = GetAwareness(target);
    if (!tracker) return;

    // Copies from TrackerList can outlive the removal, and must no longer report here. The raw
    // pointer is not used after Remove, which may destroy the tracker.
    tracker->EventChangeAwareness.UnsubscribeAll(this);
    tracker->EventChangeStage.UnsubscribeAll(this);
    m_Trackers.Remove(target.InstanceId());
    EventAwarenessUntrack.Raise(target);
}

Tracker* Cortex::GetAwareness(Ref<SceneObject> target) const {
    const auto* tracker = target ? m_Trackers.Find(target.InstanceId()) : nullptr;
    return tracker ? tracker->get() : nullptr;
}

std::vector<std::shared_ptr<Tracker>> Cortex::TrackerList() const {
    std::vector<std::shared_ptr<Tracker>> trackers;
    for (const auto& [id, tracker] : m_Trackers) trackers.push_back(tracker);
    return trackers;
}

void Cortex::Update() {
    ForEachTracker([](Tracker& tracker) { tracker.Update(); });
}

void Cortex::ZeroAwareness() {
    ForEachTracker([](Tracker& tracker) { tracker.SetAwareness(0); });
}

bool Cortex::KnowsAsTampered(const std::string& tag) const {
    const bool* isTampered = Evidences.Find(tag);
    return isTampered && *isTampered;
}

void Cortex::InvestigateEvidence(Ref<Evidence> evidence) {
    if (!evidence) return;
    const std::string tag = evidence->GetTag(m_Perception.Owner());
    const bool isTampered = evidence->IsTampered();
    // An unknown tag counts as not tampered, so intact evidence met for the first time is not even
    // recorded.
    if (isTampered == KnowsAsTampered(tag)) return;

    Evidences[tag] = isTampered;
    if (isTampered) EventNoticeEvidence.Raise(evidence->Owner());
}

}  // namespace perception
