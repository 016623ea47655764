/*
 * Keeps one awareness value: a real change raises the awareness event, then the stage event if a
 * bound was crossed, and `Update` lowers the value once the last increase is old enough.
 */
#include "perception/Tracker.h"

#include "perception/Perception.h"

namespace perception {

std::string StageNames(AwareMask mask) {
    std::string names;
    for (const Enumerator& stage : Enumerators<AwareStage>()) {
        if (Contains(mask, static_cast<AwareStage>(stage.Value))) names += (names.empty() ? "" : ", ") + stage.Name;
    }
    return names;
}

Tracker::Tracker(const Perception& perception, Ref<SceneObject> target)
    : m_Perception(perception), m_Target(target), m_LastIncreaseTime(perception.Time()) {}

void Tracker::SetAwareness(float awareness) {
    awareness = Clamp01(awareness);
    if (awareness == m_Awareness || std::isnan(awareness)) return;
    if (awareness > m_Awareness) m_LastIncreaseTime = m_Perception->Time();

    // Both are taken before the value is written, because `Stage()` reads it: going from 0.5 to
    // 0.6 gives Suspicious and Alert.
    const AwareStage before = Stage();
    const AwareStage after = GetStage(awareness);
    m_Awareness = awareness;

    const auto keepAlive = shared_from_this();  // a handler may untrack the target
    EventChangeAwareness.Raise(m_Target, awareness);
    if (after != before) EventChangeStage.Raise(m_Target, after);
}

void Tracker::Update() {
    const Perception& owner = *m_Perception;
    float delay = owner.ForgetDelay();
    // The longer delay wins, so an aware target never starts to fade sooner than `ForgetDelay`
    // allows.
    if (Stage() == AwareStage::Aware) delay = Max(delay, owner.AwareDuration());
    if (owner.Time() > m_LastIncreaseTime + delay) SetAwareness(m_Awareness - owner.DeltaTime() * owner.ForgetSpeed());
}

}  // namespace perception
