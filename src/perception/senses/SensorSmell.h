#pragma once

#include "perception/senses/Stimulus.h"
#include "perception/senses/TSensor.h"
#include "perception/world/Scent.h"
#include "platform/scripting/values/EnablerLayerMask.h"

namespace perception {

/// The best node of one tag, as of the last scan. The node may have dispelled since.
struct Trace {
    std::int32_t ScentId = Scent::SCENT_ID_NONE;
    float Score = 0;
    std::string Tag;
};

/// Scans the trail nodes around the perceiver. It raises no awareness.
class SensorSmell final : public TSensorPeriodic {
public:
    static void Describe(TypeBuilder<SensorSmell>& type);

    /// What is left of the scent here must reach both the sensor's minimum and the global dissipation.
    bool CanSmell(const StimulusScent& stimulus) const;
    /// As a node ages its reach grows from nothing to `radius`, and its strength fades from full to nothing.
    float CalculateScore(float radius, const Scent& node) const;
    float MinIntensity() const { return Read(m_MinIntensity); }

    /// One for each tag, the tag of the nearest node first.
    std::span<const Trace> Traces() const { return std::span(m_Scents).first(m_TraceCount); }
    /// All four give zero or the empty text when there is no such trace.
    float GetIntensity() const { return Strongest().Score; }
    float GetIntensity(std::string_view scentTag) const { return TraceOf(scentTag).Score; }
    std::int32_t GetScentId(std::string_view scentTag) const { return TraceOf(scentTag).ScentId; }
    std::string GetMostIntenseScent() const { return Strongest().Tag; }

    /// The traced node, while it runs.
    Ref<Scent> CurrentNode(const std::string& scentTag) const;
    /// Where the trail leads from there: none at its newest node, the current one when the next has dispelled.
    Ref<Scent> NextNode(const std::string& scentTag) const;

private:
    void OnUpdate() override { RunIfDue(); }
    void RunUpdate(float deltaTime) override;

    float DampingFrom(Vector3 position) const;
    const Trace& TraceOf(std::string_view scentTag) const;
    const Trace& Strongest() const;
    Trace& RequireTrace(const std::string& scentTag);

    NumberGetterField m_Radius = 5;  // m
    EnablerLayerMask m_UseObstruction;
    NumberGetterField m_MinIntensity = 0;

    std::vector<Trace> m_Scents;  // those past the count are kept for the memory of their tags
    std::size_t m_TraceCount = 0;
};

}  // namespace perception
