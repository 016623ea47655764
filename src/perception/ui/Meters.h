#pragma once

#include "perception/Perception.h"
#include "perception/ui/TProgressSection.h"
#include "platform/scripting/support/AnimFloat.h"
#include "platform/scripting/support/TimeMode.h"

namespace perception {

enum class UpdateInterval { EveryFrame, Interval };

/// Takes a reading now and then, and moves its display toward it in every frame.
class TMeterUI : public SceneComponent {
public:
    static void Describe(TypeBuilder<TMeterUI>& type);

    int ExecutionOrder() const final { return kDisplayOrder; }

protected:
    /// Saying yes starts the next interval.
    bool TakeTurn(TimeMode clock);
    float RatioOf(float intensity) const { return InverseLerp(m_MinIntensity, m_MaxIntensity, intensity); }

private:
    float m_MinIntensity = 0;  // shown as empty
    float m_MaxIntensity = 1;  // shown as full
    UpdateInterval m_Update = UpdateInterval::EveryFrame;
    NumberGetterField m_Interval = 1;  // s

    float m_LastTimeUpdate = -999;  // long enough ago for the first reading to be due
};

/// How well lit a target is.
class LuminanceUI final : public TMeterUI {
public:
    static void Describe(TypeBuilder<LuminanceUI>& type);

private:
    void OnEnable() override;
    void OnAfterFrame() override;
    float Reading() const;

    SceneObjectGetterField m_Target = Role::Player;
    float m_SmoothTime = 1;  // s for a change of 1
    ProgressLuminance m_Lit;
    ProgressLuminance m_Dim;

    AnimFloat m_LuminanceValue;
};

/// The din around a perceiver, and the loudest noise that it has received.
class NoiseUI final : public TMeterUI {
public:
    static void Describe(TypeBuilder<NoiseUI>& type);

private:
    void OnEnable() override;
    void OnAfterFrame() override;

    SceneObjectGetterField m_Perception = Role::Player;
    TimeMode m_Time = TimeMode::GameTime;
    ProgressAmbient m_Din;
    ProgressNoise m_Noise;

    Ref<Perception> m_PerceptionCache;
    AnimFloat m_DinValue;
};

/// How strongly a perceiver smells.
class SmellUI final : public TMeterUI {
public:
    enum class ScentChoice { All, Specific };

    static void Describe(TypeBuilder<SmellUI>& type);

private:
    void OnEnable() override;
    void OnAfterFrame() override;
    float Reading() const;

    SceneObjectGetterField m_Perception = Role::Player;
    float m_SmoothTime = 1;  // s for a change of 1
    ProgressSmell m_Smell;
    ScentChoice m_Scents = ScentChoice::All;
    TextGetterField m_Scent = "my-scent-tag";

    Ref<Perception> m_PerceptionCache;
    AnimFloat m_ScentValue;
};

}  // namespace perception
