/*
 * SensorList forwards enabling and both kinds of update to its sensors, TSensor holds the updates
 * back while a sensor is inactive or disabled, and TSensorPeriodic decides whether a pass is due.
 * A pass runs the subclass's RunUpdate and then notes the time from which the next interval
 * counts. Enable has to come before regular updates, since the timed modes use m_Perception
 * without a check.
 */
#include "perception/senses/TSensor.h"

#include "perception/Perception.h"
#include "perception/senses/SensorFeel.h"
#include "perception/senses/SensorHear.h"
#include "perception/senses/SensorSee.h"
#include "perception/senses/SensorSmell.h"
#include "platform/scripting/values/Choices.h"

namespace perception {

void TSensor::Describe(TypeBuilder<TSensor>& type) {
    type.Base<PolymorphicItem>().Title("Sensor");
}

void TSensor::Enable(Perception& perception) {
    m_Perception = perception;
}

void TSensor::Update() {
    if (Active && m_IsEnabled) OnUpdate();
}

void TSensor::FixedUpdate() {
    if (Active && m_IsEnabled) OnFixedUpdate();
}

float TSensor::Read(const NumberGetterField& field) const {
    // Before the first Enable there is no owner, so the field is evaluated with empty arguments.
    return static_cast<float>(m_Perception ? field.Get(m_Perception->GetArgs()) : field.Get({}));
}

TSensorPeriodic::TSensorPeriodic() : m_Interval(New<GetDecimalRandom>(0, 2)) {}

void TSensorPeriodic::Describe(TypeBuilder<TSensorPeriodic>& type) {
    type.Field("m_Update", &TSensorPeriodic::m_Update).Field("m_Interval", &TSensorPeriodic::m_Interval);
}

void TSensorPeriodic::Run(float deltaTime) {
    if (m_Update == UpdateMode::Manual && m_Perception) RunPass(deltaTime);
}

void TSensorPeriodic::RunIfDue() {
    switch (m_Update) {
        case UpdateMode::EveryFrame: return RunPass(m_Perception->DeltaTime());
        case UpdateMode::Interval:
            // After a pass at 10 with an interval of 0.5, a frame at 10.7 is due. The pass is told
            // 0.5, not the 0.7 that went by, and the next wait counts from 10.7.
            if (const float interval = Read(m_Interval); m_Perception->Time() >= m_LastUpdateTime + interval) {
                RunPass(interval);
            }
            return;
        case UpdateMode::Manual: return;
    }
    // Reached only if m_Update holds a value outside the enum.
    throw std::out_of_range("m_Update");
}

void TSensorPeriodic::RunPass(float deltaTime) {
    RunUpdate(deltaTime);
    m_LastUpdateTime = m_Perception->Time();
}

TSensorAwareness::TSensorAwareness() : m_LayerMask(kDefaultRayLayers) {}

void TSensorAwareness::Describe(TypeBuilder<TSensorAwareness>& type) {
    type.Base<TSensorPeriodic>()
        .Field("m_DetectionSpeed", &TSensorAwareness::m_DetectionSpeed)
        .Field("m_LayerMask", &TSensorAwareness::m_LayerMask);
}

SensorList::SensorList()
    : PolymorphicList{New<SensorSee>(), New<SensorFeel>(), New<SensorHear>(), New<SensorSmell>()} {}

void SensorList::Enable(Perception& perception) const {
    for (const auto& sensor : m_List) sensor->Enable(perception);
}

void SensorList::Update() const {
    for (const auto& sensor : m_List) sensor->Update();
}

void SensorList::FixedUpdate() const {
    for (const auto& sensor : m_List) sensor->FixedUpdate();
}

}  // namespace perception
