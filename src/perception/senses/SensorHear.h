#pragma once

#include "perception/senses/Stimulus.h"
#include "perception/senses/TSensor.h"
#include "platform/scripting/values/EnablerLayerMask.h"

namespace perception {

/// Keeps a fading record of each kind of noise, and tells which noises rise above the din. It raises no awareness.
class SensorHear final : public TSensor {
public:
    /// For every noise, audible or not, with its intensity after damping.
    Signal<const std::string&, float> EventReceiveNoise;
    Signal<const std::string&> EventHearNoise;

    static void Describe(TypeBuilder<SensorHear>& type);

    void OnReceiveNoise(const StimulusNoise& stimulus);
    /// What is left of the noise when it gets here; it may be negative.
    float GetStimulusIntensity(StimulusNoise stimulus) const;
    /// At least as loud as the din, and within the sensor's window.
    bool CanHearStimulusIntensity(float intensity) const;
    bool CanHear(const StimulusNoise& stimulus) const {
        return CanHearStimulusIntensity(GetStimulusIntensity(stimulus));
    }

    /// These three go by the records, which inaudible noises enter too. Without a record they give zero.
    float GetIntensity(const std::string& noiseTag) const { return RecordOf(noiseTag).Intensity; }
    Vector3 GetPositionLastHeard(const std::string& noiseTag) const { return RecordOf(noiseTag).Position; }
    float HighestIntensity() const;
    /// The last one that was audible, as it was emitted.
    const StimulusNoise& LastNoiseReceived() const { return m_LastNoiseReceived; }
    float DecayTime() const { return Read(m_DecayTime); }

private:
    struct Record {
        float Intensity = 0;
        Vector3 Position;
    };

    void OnUpdate() override;
    Record RecordOf(const std::string& noiseTag) const;

    EnablerLayerMask m_UseObstruction;
    NumberGetterField m_MinIntensity = 0;
    NumberGetterField m_MaxIntensity = 1;
    NumberGetterField m_DecayTime = 2;  // s for a record to fade from 1 to 0

    std::unordered_map<std::string, Record> m_Noises;  // by tag; no result depends on their order
    StimulusNoise m_LastNoiseReceived;
};

}  // namespace perception
