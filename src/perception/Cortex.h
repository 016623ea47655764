#pragma once

#include "perception/Scratch.h"
#include "perception/Tracker.h"
#include "platform/core/OrderedMap.h"

namespace perception {

class Evidence;

/// What one perceiver knows: its trackers, and which evidence has been tampered with.
class Cortex : public Object {
public:
    /// By tag. True is known as tampered; false was learned to be restored, which is as good as never known.
    OrderedMap<std::string, bool> Evidences;

    Signal<Ref<SceneObject>> EventAwarenessTrack;
    Signal<Ref<SceneObject>> EventAwarenessUntrack;
    Signal<Ref<SceneObject>, float> EventAwarenessChangeLevel;
    Signal<Ref<SceneObject>, AwareStage> EventAwarenessChangeStage;
    Signal<Ref<SceneObject>> EventNoticeEvidence;

    explicit Cortex(const Perception& perception) : m_Perception(perception) {}

    void Track(Ref<SceneObject> target);
    void Untrack(Ref<SceneObject> target);
    bool IsTracking(Ref<SceneObject> target) const { return GetAwareness(target); }
    /// Null for a target that is missing or not tracked.
    Tracker* GetAwareness(Ref<SceneObject> target) const;
    std::vector<std::shared_ptr<Tracker>> TrackerList() const;

    /// Calls `visit(Tracker&)` in the order of tracking. Handlers may track and untrack meanwhile: a tracker that is
    /// added waits for the next pass, and one that is removed is skipped.
    template <class Visit>
    void ForEachTracker(Visit visit) const {
        Scratch<std::shared_ptr<Tracker>> snapshot;
        for (const auto& [id, tracker] : m_Trackers) snapshot.push_back(tracker);
        for (const auto& tracker : snapshot) {
            const auto* current = m_Trackers.Find(tracker->Target().InstanceId());
            if (current && *current == tracker) visit(*tracker);
        }
    }

    /// The forgetting pass.
    void Update();
    void ZeroAwareness();

    bool KnowsAsTampered(const std::string& tag) const;
    /// Learns the evidence's present state. Only a new tampering is announced.
    void InvestigateEvidence(Ref<Evidence> evidence);

private:
    const Perception& m_Perception;
    OrderedMap<std::int32_t, std::shared_ptr<Tracker>> m_Trackers;  // by the target's instance id
};

}  // namespace perception
