#pragma once

#include "perception/Module.h"
#include "platform/scene/SceneComponent.h"

namespace perception {

/// One node of a trail. It is running while its object is active, and is reused afterwards.
class Scent final : public SceneComponent {
public:
    static constexpr float DISPEL_MIN_DURATION = 0.01f;  // s
    static constexpr std::int32_t SCENT_ID_NONE = 0;

    using OnComplete = std::function<void(Scent&)>;

    float StartTime = 0;                       // game time
    std::int32_t NextScentId = SCENT_ID_NONE;  // the instance id of the same source's next node

    /// An idle node.
    static Ref<Scent> Create(std::string scentTag, Ref<SceneObject> parent);

    /// Marks where the source is now. `onComplete` runs when the node dispels.
    void Run(SceneObject& source, float duration, float level, OnComplete onComplete);

    const std::string& ScentTag() const { return m_ScentTag; }
    Ref<SceneObject> Source() const { return m_Source; }
    /// As emitted; no score depends on it.
    float Level() const { return m_Level; }
    /// The age: 0 at emission, and 1 after its duration as the present dissipation shortens it.
    float Ratio() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    std::string m_ScentTag;
    Ref<SceneObject> m_Source;
    float m_Duration = DISPEL_MIN_DURATION;
    float m_Level = 0;
    OnComplete m_OnCompleteCallback;
};

}  // namespace perception
