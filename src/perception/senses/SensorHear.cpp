/*
 * Takes in noises as they are emitted, damps them by what stands in the way, and records them by
 * tag before deciding whether they are audible. The records fade with each update, while the last
 * audible noise is kept undamped.
 */
#include "perception/senses/SensorHear.h"

#include "perception/Perception.h"
#include "perception/world/Din.h"
#include "perception/world/Obstruction.h"

namespace perception {

void SensorHear::Describe(TypeBuilder<SensorHear>& type) {
    type.Title("Hear")
        .Field("m_UseObstruction", &SensorHear::m_UseObstruction)
        .Field("m_MinIntensity", &SensorHear::m_MinIntensity)
        .Field("m_MaxIntensity", &SensorHear::m_MaxIntensity)
        .Field("m_DecayTime", &SensorHear::m_DecayTime);
}

void SensorHear::OnReceiveNoise(const StimulusNoise& stimulus) {
    const float intensity = GetStimulusIntensity(stimulus);
    Record& record = m_Noises[stimulus.Tag];
    // The louder intensity wins, but the position is always that of the newest noise: 0.2 arriving
    // on a record of 0.6 leaves 0.6 at the new place. A new record starts at 0, so a negative
    // intensity is stored as 0.
    record = {Max(intensity, record.Intensity), stimulus.Position};
    EventReceiveNoise.Raise(stimulus.Tag, intensity);

    if (!CanHearStimulusIntensity(intensity)) return;
    m_LastNoiseReceived = stimulus;
    EventHearNoise.Raise(stimulus.Tag);
}

float SensorHear::GetStimulusIntensity(StimulusNoise stimulus) const {
    if (m_UseObstruction.m_IsEnabled && m_Perception) {
        stimulus.DecreaseIntensity(
            Obstruction::GetNoiseDamp(stimulus.Position, m_Perception->Owner(), m_UseObstruction.m_Value));
    }
    return stimulus.Intensity;
}

bool SensorHear::CanHearStimulusIntensity(float intensity) const {
    if (!m_Perception || intensity < HearManager::Instance()->DinFor(m_Perception)) return false;
    return Read(m_MinIntensity) <= intensity && intensity <= Read(m_MaxIntensity);
}

float SensorHear::HighestIntensity() const {
    float highest = 0;
    for (const auto& [tag, record] : m_Noises) highest = Max(highest, record.Intensity);
    return highest;
}

SensorHear::Record SensorHear::RecordOf(const std::string& noiseTag) const {
    const auto record = m_Noises.find(noiseTag);
    return record == m_Noises.end() ? Record() : record->second;
}

void SensorHear::OnUpdate() {
    const float decayTime = DecayTime();
    for (auto& [tag, record] : m_Noises) {
        // With a decay time of 2 s, an update of 0.5 s takes off 0.25. A decay time of zero or
        // less wipes the record at once instead of dividing by it.
        record.Intensity = decayTime > 0 ? Max(record.Intensity - m_Perception->DeltaTime() / decayTime, 0) : 0;
    }
}

}  // namespace perception
