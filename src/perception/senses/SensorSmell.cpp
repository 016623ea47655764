/*
 * Each pass scores the scent nodes near the owner and keeps the best one for each tag in the first
 * m_TraceCount entries of m_Scents. The lookups by tag and for the strongest scent read only those
 * entries, so their answers are as old as the last pass. CanSmell stands apart: it judges one
 * stimulus on the spot and leaves the traces alone. Both ways subtract the same obstruction
 * damping.
 */
#include "perception/senses/SensorSmell.h"

#include <algorithm>

#include "perception/Perception.h"
#include "perception/SpatialRegistry.h"
#include "perception/world/Obstruction.h"
#include "perception/world/SmellManager.h"

namespace perception {
namespace {

// TraceOf and Strongest return references, so their answer for a missing trace has to outlive the
// call.
const Trace kNoTrace;

}  // namespace

void SensorSmell::Describe(TypeBuilder<SensorSmell>& type) {
    type.Base<TSensorPeriodic>()
        .Title("Smell")
        .Description("Allows characters to use their olfactory sense to detect changes in the scene")
        .Field("m_Radius", &SensorSmell::m_Radius)
        .Field("m_UseObstruction", &SensorSmell::m_UseObstruction)
        .Formerly("m_UseOccluders")
        .Field("m_MinIntensity", &SensorSmell::m_MinIntensity);
}

bool SensorSmell::CanSmell(const StimulusScent& stimulus) const {
    if (!m_Perception) return false;
    const float distance = Distance(m_Perception->Owner().Position(), stimulus.Position);
    if (distance > stimulus.Radius) return false;

    // With Radius 10, Intensity 1, distance 4 and damping 0.1 this leaves 0.6 - 0.1 = 0.5. Radius
    // 0 at distance 0 gives NaN, which fails both comparisons below.
    const float value = (1 - distance / stimulus.Radius) * stimulus.Intensity - DampingFrom(stimulus.Position);
    return value >= SmellManager::Instance()->Dissipation() && value >= MinIntensity();
}

float SensorSmell::CalculateScore(float radius, const Scent& node) const {
    const Vector3 position = node.Owner().Position();
    const float distance = Distance(m_Perception->Owner().Position(), position);
    const float age = node.Ratio();
    const float reach = age * radius;
    // Also keeps the division below away from a zero reach. With radius 5 and age 0.5 the reach is
    // 2.5, and a node at distance 1 scores (1 - 0.4) * 0.5 = 0.3 before damping.
    if (reach <= 0 || distance > reach) return 0;
    return Max((1 - distance / reach) * (1 - age) - DampingFrom(position), 0);
}

float SensorSmell::DampingFrom(Vector3 position) const {
    if (!m_UseObstruction.m_IsEnabled) return 0;
    return Obstruction::GetScentDamp(position, m_Perception->Owner(), m_UseObstruction.m_Value);
}

void SensorSmell::RunUpdate(float) {
    const float radius = Read(m_Radius);
    const float minimum = MinIntensity();
    m_TraceCount = 0;

    SpatialHashScent::ForEachNear(m_Perception->Owner().Position(), radius, [&](const Scent& node) {
        const float score = CalculateScore(radius, node);
        // Tested before RequireTrace, so that a tag too faint to smell gets no entry.
        if (score <= kSmallestPositive || score < minimum) return;
        Trace& trace = RequireTrace(node.ScentTag());
        // On a tie the node visited first stays. A new trace starts at 0 and the score is positive
        // here, so its first node is always taken.
        if (score <= trace.Score) return;
        trace.ScentId = node.InstanceId();
        trace.Score = score;
    });
}

// The reference holds only until the next call, which may grow the vector and move its entries.
Trace& SensorSmell::RequireTrace(const std::string& scentTag) {
    const auto traces = std::span(m_Scents).first(m_TraceCount);
    if (const auto known = std::ranges::find(traces, scentTag, &Trace::Tag); known != traces.end()) return *known;

    if (m_TraceCount == m_Scents.size()) m_Scents.emplace_back();
    Trace& trace = m_Scents[m_TraceCount++];
    // A reused entry still carries an old score, which could turn away this pass's nodes. Its old
    // ScentId needs no reset, because RunUpdate overwrites it at once.
    trace.Score = 0;
    trace.Tag = scentTag;
    return trace;
}

const Trace& SensorSmell::TraceOf(std::string_view scentTag) const {
    const auto traces = Traces();
    const auto trace = std::ranges::find(traces, scentTag, &Trace::Tag);
    return trace == traces.end() ? kNoTrace : *trace;
}

const Trace& SensorSmell::Strongest() const {
    return Traces().empty() ? kNoTrace : *std::ranges::max_element(Traces(), {}, &Trace::Score);
}

Ref<Scent> SensorSmell::CurrentNode(const std::string& scentTag) const {
    return SmellManager::Instance()->GetScent(scentTag, GetScentId(scentTag));
}

Ref<Scent> SensorSmell::NextNode(const std::string& scentTag) const {
    const Ref<Scent> current = CurrentNode(scentTag);
    if (!current || current->NextScentId == Scent::SCENT_ID_NONE) return {};

    // Nodes are reused, so the id may by now stand for part of someone else's trail.
    const Ref<Scent> next = SmellManager::Instance()->GetScent(scentTag, current->NextScentId);
    return next && next->Source().InstanceId() == current->Source().InstanceId() ? next : current;
}

}  // namespace perception
