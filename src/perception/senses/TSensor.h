#pragma once

#include <optional>

#include "perception/Module.h"
#include "platform/core/LayerMask.h"
#include "platform/scripting/Getter.h"
#include "platform/scripting/PolymorphicList.h"

namespace perception {

class Perception;

/// Anything at or below this counts as no score at all.
inline constexpr float kSmallestPositive = std::numeric_limits<float>::denorm_min();

enum class UpdateMode { EveryFrame, Interval, Manual };

/// One sense of a perceiver. Until that has first been enabled the sensor has no owner, and senses nothing.
class TSensor : public PolymorphicItem {
public:
    using Family = TSensor;

    /// Pauses the regular work. Unlike a disabled sensor, an inactive one is still found and still answers.
    bool Active = true;

    static void Describe(TypeBuilder<TSensor>& type);

    void Enable(Perception& perception);
    void Update();
    void FixedUpdate();

protected:
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}

    /// The field's value, with the owner as context.
    float Read(const NumberGetterField& field) const;

    Ref<Perception> m_Perception;
};

/// A sense that works in passes: at every opportunity, at an interval, or on request.
class TSensorPeriodic : public TSensor {
public:
    static void Describe(TypeBuilder<TSensorPeriodic>& type);

    /// One pass that stands for that many seconds, in `Manual` mode only.
    void Run(float deltaTime = 0);

protected:
    TSensorPeriodic();

    virtual void RunUpdate(float deltaTime) = 0;
    void RunIfDue();

private:
    void RunPass(float deltaTime);

    UpdateMode m_Update = UpdateMode::EveryFrame;
    NumberGetterField m_Interval;   // s; read anew at every opportunity
    float m_LastUpdateTime = -999;  // long enough ago for the first pass to be due
};

/// A sense that raises awareness of tracked targets, in the physics step.
class TSensorAwareness : public TSensorPeriodic {
public:
    static void Describe(TypeBuilder<TSensorAwareness>& type);

protected:
    TSensorAwareness();

    NumberGetterField m_DetectionSpeed = 1;  // awareness a second, at best
    LayerMask m_LayerMask;                   // what can get in the way

private:
    void OnFixedUpdate() final { RunIfDue(); }
};

/// By default sight, feel, hearing and smell, in that order.
class SensorList : public PolymorphicList<TSensor> {
public:
    SensorList();

    void Enable(Perception& perception) const;
    void Update() const;
    void FixedUpdate() const;

    template <class Sensor>
    Sensor* Get() const {
        for (const auto& sensor : m_List) {
            auto* match = dynamic_cast<Sensor*>(sensor.get());
            if (match && match->m_IsEnabled) return match;
        }
        return nullptr;
    }
};

}  // namespace perception
