#pragma once

#include "perception/Module.h"
#include "platform/scene/SceneObject.h"

namespace perception {

class Perception;

enum class AwareStage { None = 1, Suspicious = 2, Alert = 4, Aware = 8 };
/// A set of stages. Content writes a name or a list of names.
enum class AwareMask { None = 1, Suspicious = 2, Alert = 4, Aware = 8 };

constexpr bool Contains(AwareMask mask, AwareStage stage) {
    return (static_cast<int>(mask) & static_cast<int>(stage)) != 0;
}
/// "Suspicious, Alert"
std::string StageNames(AwareMask mask);

/// How aware one perceiver is of one target.
class Tracker : public std::enable_shared_from_this<Tracker> {
public:
    Signal<Ref<SceneObject>, float> EventChangeAwareness;
    /// Follows `EventChangeAwareness`.
    Signal<Ref<SceneObject>, AwareStage> EventChangeStage;

    Tracker(const Perception& perception, Ref<SceneObject> target);

    /// A bound belongs to the stage below it.
    static constexpr AwareStage GetStage(float awareness) {
        if (awareness <= 0.05f) return AwareStage::None;
        if (awareness <= 0.5f) return AwareStage::Suspicious;
        return awareness <= 0.95f ? AwareStage::Alert : AwareStage::Aware;
    }

    /// None once it has been destroyed; the tracker then only fades.
    Ref<SceneObject> Target() const { return m_Target; }
    /// 0..1
    float Awareness() const { return m_Awareness; }
    void SetAwareness(float awareness);
    AwareStage Stage() const { return GetStage(m_Awareness); }

    /// One frame of forgetting.
    void Update();

private:
    Ref<const Perception> m_Perception;
    Ref<SceneObject> m_Target;
    float m_Awareness = 0;
    float m_LastIncreaseTime;  // on the perceiver's clock
};

}  // namespace perception
