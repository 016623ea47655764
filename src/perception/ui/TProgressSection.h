#pragma once

#include "perception/Module.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace perception {

/// Everything that shows a ratio runs after the perceivers.
inline constexpr int kDisplayOrder = 51;

/// Shows a ratio in 0..1 through whichever of its references are set.
class TProgressSection {
public:
    static void Describe(TypeBuilder<TProgressSection>& type);

    virtual ~TProgressSection() = default;
    /// `above` tells a kind that cares whether the value has reached what it is measured against.
    virtual void Refresh(float ratio, bool above = false) const;

private:
    Ref<Image> m_Fill;
    Ref<Graphic> m_Alpha;
    Ref<RectTransform> m_Scale;
    // Each of these four moves that edge of its rectangle.
    Ref<RectTransform> m_Right;
    Ref<RectTransform> m_Left;
    Ref<RectTransform> m_Top;
    Ref<RectTransform> m_Bottom;
    Ref<TextLabel> m_Percent;
};

using ProgressAmbient = TProgressSection;
using ProgressAwareness = TProgressSection;
using ProgressLuminance = TProgressSection;
using ProgressSmell = TProgressSection;

class ProgressNoise final : public TProgressSection {
public:
    static void Describe(TypeBuilder<ProgressNoise>& type);

    void Refresh(float ratio, bool above) const override;

private:
    Ref<SceneObject> m_ActiveIfAudible;
};

}  // namespace perception
