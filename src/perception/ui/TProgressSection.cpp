/*
 * Writes one ratio into each display reference that is set, so a section can drive a bar, a fade,
 * a scale and a text at once. ProgressNoise adds an object that is switched on while the noise is
 * audible.
 */
#include "perception/ui/TProgressSection.h"

#include "perception/senses/TSensor.h"

namespace perception {

void TProgressSection::Describe(TypeBuilder<TProgressSection>& type) {
    type.Field("m_Fill", &TProgressSection::m_Fill)
        .Field("m_Alpha", &TProgressSection::m_Alpha)
        .Field("m_Scale", &TProgressSection::m_Scale)
        .Field("m_Right", &TProgressSection::m_Right)
        .Field("m_Left", &TProgressSection::m_Left)
        .Field("m_Top", &TProgressSection::m_Top)
        .Field("m_Bottom", &TProgressSection::m_Bottom)
        .Field("m_Percent", &TProgressSection::m_Percent);
}

void TProgressSection::Refresh(float ratio, bool) const {
    if (m_Fill) m_Fill->SetFillAmount(ratio);
    if (m_Alpha) m_Alpha->SetAlpha(ratio);
    if (m_Scale) m_Scale->Owner().SetLocalScale(Vector3::One * ratio);
    // At 0.25 m_Right ends a quarter of the way across its parent, while m_Left begins there and
    // so shrinks as the ratio grows. The other axis is written as well, to the parent's far or
    // near edge.
    if (m_Right) m_Right->SetAnchorMax({ratio, 1});
    if (m_Left) m_Left->SetAnchorMin({ratio, 0});
    if (m_Top) m_Top->SetAnchorMax({1, ratio});
    if (m_Bottom) m_Bottom->SetAnchorMin({0, ratio});
    // A whole number without a sign: 0.256 becomes "26".
    if (m_Percent) m_Percent->SetText(std::to_string(RoundToInt(ratio * 100)));
}

void ProgressNoise::Describe(TypeBuilder<ProgressNoise>& type) {
    type.Base<TProgressSection>().Field("m_ActiveIfAudible", &ProgressNoise::m_ActiveIfAudible);
}

void ProgressNoise::Refresh(float ratio, bool above) const {
    TProgressSection::Refresh(ratio, above);
    // In full silence a noise of 0 still ties with a din of 0, so `above` alone would switch the
    // object on.
    if (m_ActiveIfAudible) m_ActiveIfAudible->SetActive(above && ratio > kSmallestPositive);
}

}  // namespace perception
