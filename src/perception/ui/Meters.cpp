/*
 * The meters share one pattern: TakeTurn says when to read again, the reading becomes the target
 * of a smoothed value, and that value, stepped frame by frame, is shown as a ratio between the
 * minimum and maximum intensity. The noise and smell meters look up their perceiver only on being
 * enabled, while the luminance meter asks for its target at each reading.
 */
#include "perception/ui/Meters.h"

#include "perception/senses/SensorHear.h"
#include "perception/senses/SensorSmell.h"
#include "perception/world/Din.h"
#include "perception/world/Luminance.h"

namespace perception {
namespace {

constexpr float kDinSmoothTime = 0.25f;  // s

template <class Sensor>
const Sensor* SensorOf(Ref<Perception> perception) {
    // Null stands both for no perceiver and for no such sensor, so callers need one check.
    return perception ? perception->GetSensor<Sensor>() : nullptr;
}

}  // namespace

void TMeterUI::Describe(TypeBuilder<TMeterUI>& type) {
    type.Field("m_MinIntensity", &TMeterUI::m_MinIntensity)
        .Field("m_MaxIntensity", &TMeterUI::m_MaxIntensity)
        .Field("m_Update", &TMeterUI::m_Update)
        .Field("m_Interval", &TMeterUI::m_Interval);
}

bool TMeterUI::TakeTurn(TimeMode clock) {
    if (m_Update == UpdateInterval::EveryFrame) return true;
    if (m_Update != UpdateInterval::Interval) throw std::out_of_range("m_Update");

    const auto now = static_cast<float>(TimeOf(clock));
    // With a last turn at 10 and an interval of 1, a call at 10.9 is refused and one at 11.3
    // accepted, after which the next is due at 12.3. Callers have to keep to one clock, since the
    // stored time means nothing on another.
    if (now < m_LastTimeUpdate + static_cast<float>(m_Interval.Get(Owner()))) return false;
    m_LastTimeUpdate = now;
    return true;
}

void LuminanceUI::Describe(TypeBuilder<LuminanceUI>& type) {
    type.Base<TMeterUI>()
        .Field("m_Target", &LuminanceUI::m_Target)
        .Field("m_SmoothTime", &LuminanceUI::m_SmoothTime)
        .Field("m_Lit", &LuminanceUI::m_Lit)
        .Field("m_Dim", &LuminanceUI::m_Dim);
}

void LuminanceUI::OnEnable() {
    // Sets the current value along with the target, so the meter opens at the true level instead
    // of sliding there.
    m_LuminanceValue.Current = m_LuminanceValue.Target = Reading();
}

void LuminanceUI::OnAfterFrame() {
    // Reading and smoothing both run on real time, so the meter keeps its pace when game time is
    // slowed.
    if (TakeTurn(TimeMode::UnscaledTime)) m_LuminanceValue.Target = Reading();
    m_LuminanceValue.Step(m_SmoothTime, Time::RealDelta());

    const float ratio = RatioOf(m_LuminanceValue.Current);
    m_Lit.Refresh(ratio);
    m_Dim.Refresh(1 - ratio);
}

float LuminanceUI::Reading() const {
    const Ref<SceneObject> target = m_Target.Get(Owner());
    return target ? LuminanceManager::Instance()->LuminanceAt(*target) : 0;
}

void NoiseUI::Describe(TypeBuilder<NoiseUI>& type) {
    type.Base<TMeterUI>()
        .Field("m_Perception", &NoiseUI::m_Perception)
        .Field("m_Time", &NoiseUI::m_Time)
        .Field("m_Din", &NoiseUI::m_Din)
        .Field("m_Noise", &NoiseUI::m_Noise);
}

void NoiseUI::OnEnable() {
    m_PerceptionCache = m_Perception.Get<Perception>(Owner());
    m_DinValue = {};
}

void NoiseUI::OnAfterFrame() {
    // The turn is used up even without a perceiver, in which case the target becomes 0.
    if (TakeTurn(m_Time))
        m_DinValue.Target = m_PerceptionCache ? HearManager::Instance()->DinFor(m_PerceptionCache) : 0;
    const auto* hearing = SensorOf<SensorHear>(m_PerceptionCache);
    // Without hearing nothing is stepped or refreshed, so the display keeps what it last showed.
    if (!hearing) return;
    m_DinValue.Step(kDinSmoothTime, DeltaTimeOf(m_Time));

    const float din = RatioOf(m_DinValue.Current);
    const float noise = RatioOf(hearing->HighestIntensity());
    m_Din.Refresh(din);
    // The noise is shown unsmoothed but measured against the smoothed din. A tie counts as
    // reaching it.
    m_Noise.Refresh(noise, din <= noise);
}

void SmellUI::Describe(TypeBuilder<SmellUI>& type) {
    type.Base<TMeterUI>()
        .Field("m_Perception", &SmellUI::m_Perception)
        .Field("m_SmoothTime", &SmellUI::m_SmoothTime)
        .Field("m_Smell", &SmellUI::m_Smell)
        .Field("m_Scents", &SmellUI::m_Scents)
        .Field("m_Scent", &SmellUI::m_Scent);
}

void SmellUI::OnEnable() {
    m_PerceptionCache = m_Perception.Get<Perception>(Owner());
    // Without a smell sensor the old value is kept, and then sinks toward 0 because Reading
    // returns 0.
    if (SensorOf<SensorSmell>(m_PerceptionCache)) m_ScentValue = {};
}

void SmellUI::OnAfterFrame() {
    if (TakeTurn(TimeMode::UnscaledTime)) m_ScentValue.Target = Reading();
    m_ScentValue.Step(m_SmoothTime, Time::RealDelta());
    m_Smell.Refresh(RatioOf(m_ScentValue.Current));
}

float SmellUI::Reading() const {
    const auto* smell = SensorOf<SensorSmell>(m_PerceptionCache);
    if (!smell) return 0;
    switch (m_Scents) {
        // The strongest single trace, not a sum over the tags.
        case ScentChoice::All: return smell->GetIntensity();
        case ScentChoice::Specific: return smell->GetIntensity(m_Scent.Get(Owner()));
    }
    throw std::out_of_range("m_Scents");
}

}  // namespace perception
