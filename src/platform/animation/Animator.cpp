/*
 * Keeps an animator's true flags as a list of parameter ids and describes the rig's weight.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

namespace platform {

void Animator::SetBool(AnimatorParameterId parameter, bool value) {
    // Erasing first keeps each id in the list at most once, however often it is set.
    std::erase(m_Raised, parameter);
    if (value) m_Raised.push_back(parameter);
}

bool Animator::GetBool(AnimatorParameterId parameter) const {
    return std::ranges::count(m_Raised, parameter) > 0;
}

void AnimationRig::Describe(TypeBuilder<AnimationRig>& type) {
    type.Field("Weight", &AnimationRig::Weight);
}

}  // namespace platform
